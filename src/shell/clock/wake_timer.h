// A single-shot timer kept for the program's whole life and re-armed for each wakeup: a timerfd
// watched by the event loop. Re-arming it is one system call; a QTimer started anew at every
// wakeup is stopped, unregistered and registered again by the event loop each time.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace mv {

class WakeTimer : public QObject {
  Q_OBJECT
 public:
  explicit WakeTimer(QObject* parent = nullptr);
  ~WakeTimer() override;
  WakeTimer(const WakeTimer&) = delete;
  WakeTimer& operator=(const WakeTimer&) = delete;

  // Runs once, ms milliseconds from now (at once for 0 or less); replaces the wakeup planned.
  void Start(int ms);
  void Stop();
  bool IsActive() const { return active_; }

  std::function<void()> onTimeout;

  // Whether an event is this kind of timer's wakeup: the application hands it straight to the
  // timer, past the filters that watch the player's input, some fifty times a second in play.
  static bool IsWakeup(QObject* receiver, QEvent* event);

 private:
  class Notifier;

  void Expired();
  void Arm(long seconds, long nanoseconds);

  int fd_ = -1;
  bool active_ = false;
  std::unique_ptr<Notifier> notifier_;
};

}  // namespace mv
