#include "shell/clock/wake_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QEvent>

namespace mv {

// Takes the event loop's notification itself: no signal, no connection to look up.
class WakeTimer::Notifier : public QSocketNotifier {
 public:
  Notifier(int fd, WakeTimer& timer) : QSocketNotifier(fd, QSocketNotifier::Read), timer_(timer) {}

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::SockAct) return QSocketNotifier::event(e);
    timer_.Expired();
    return true;
  }

 private:
  WakeTimer& timer_;
};

WakeTimer::WakeTimer(QObject* parent) : QObject(parent) {
  fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ < 0) qFatal("no timerfd for the game's clock");
  notifier_ = std::make_unique<Notifier>(fd_, *this);
}

bool WakeTimer::IsWakeup(QObject* receiver, QEvent* event) {
  return event->type() == QEvent::SockAct && dynamic_cast<Notifier*>(receiver) != nullptr;
}

WakeTimer::~WakeTimer() {
  notifier_.reset();
  close(fd_);
}

void WakeTimer::Arm(long seconds, long nanoseconds) {
  itimerspec when{};
  when.it_value.tv_sec = seconds;
  when.it_value.tv_nsec = nanoseconds;
  timerfd_settime(fd_, 0, &when, nullptr);
}

void WakeTimer::Start(int ms) {
  active_ = true;
  // A zero time disarms a timerfd: "at once" is the shortest time there is.
  if (ms <= 0)
    Arm(0, 1);
  else
    Arm(ms / 1000, static_cast<long>(ms % 1000) * 1000000);
}

void WakeTimer::Stop() {
  if (!active_) return;
  active_ = false;
  Arm(0, 0);
}

void WakeTimer::Expired() {
  if (!active_) return;
  active_ = false;
  if (onTimeout) onTimeout();
  // Setting the timer clears its expiry, so that the event loop sleeps again: a wakeup that plans
  // the next one costs that one call, and only one left unplanned costs a call to disarm it.
  if (!active_) Arm(0, 0);
}

}  // namespace mv
