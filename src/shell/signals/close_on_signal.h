// A request to end the program (SIGTERM at logout, SIGINT, SIGHUP) closes the window as its close
// box does, so the settings and the best score are written first.
#pragma once

#include <QObject>

class QWidget;
class QSocketNotifier;

namespace mv {

// Whether a signal has asked the program to end since the window started listening: whatever
// waits without the event loop (a synchronous sound) stops waiting then.
bool CloseRequested();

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
