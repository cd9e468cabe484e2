// The program's application object. It differs from Qt's in one thing: the wakeups of the game's
// clock, which come some fifty times a second while a game plays, go straight to their timer.
// Everything else is delivered as Qt delivers it, through every filter the windows have set.
#pragma once

#include <QApplication>

namespace mv {

class GameApplication : public QApplication {
  Q_OBJECT
 public:
  GameApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace mv
