// A request to end the program (SIGTERM at logout, SIGINT, SIGHUP) closes the window as its close
// box does, so the settings and the best score are written first.
#pragma once

#include <QObject>

class QWidget;
class QSocketNotifier;

namespace mv {

class CloseOnSignal : public QObject {
  Q_OBJECT
 public:
  explicit CloseOnSignal(QWidget* window);
  ~CloseOnSignal() override;

 private:
  QWidget* window_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace mv
