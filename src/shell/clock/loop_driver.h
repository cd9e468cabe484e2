// Runs the game's passes from Qt's event loop. Between passes the thread sleeps until the earliest
// moment something is due, or until an event arrives; it never spins.
#pragma once

#include <QObject>
#include <functional>

#include "game/game.h"
#include "shell/clock/qt_platform.h"
#include "shell/clock/wake_timer.h"

namespace mv {

class LoopDriver : public QObject {
  Q_OBJECT
 public:
  LoopDriver(Game& game, QtPlatform& platform, QObject* parent = nullptr);
  // An outside event (a key, a click, a menu command) is about to be handled: every pass due
  // before it runs first, then the game clock stands at the event's moment.
  void BeforeEvent();
  // Something may have changed: run what is due now and plan the next wakeup.
  void Poke();
  // While a modal box is open the game stands still; afterwards every slot whose period has passed
  // fires once, and missed periods are not made up. atResume runs once the clock has caught up,
  // before the first pass.
  void Suspend(bool on, const std::function<void()>& atResume = {});
  bool Suspended() const { return suspended_; }
  // Replays on a virtual clock drive the passes themselves: no timer runs.
  void SetManual(bool on);
  // Runs every pass due up to the game tick t, each at the tick it is due.
  void RunUpTo(std::uint32_t t);
  // How often the thread woke up and ran passes.
  int Wakeups() const { return wakeups_; }
  // The timer's wakeup for the pass it was planned for. Tests call it to stand in for a timer
  // that came round late.
  void Wake();
  // The clock is about to skip this many milliseconds ahead to a wakeup that came far too late:
  // the passes that fell due meanwhile are not made up. A recording keeps the skip, since the wall
  // clock decided it.
  std::function<void(std::uint32_t)> onSkip;

 private:
  void SkipTo(std::uint32_t wall);
  void RunDueNow();
  void Plan();

  Game& game_;
  QtPlatform& platform_;
  WakeTimer timer_;
  std::uint32_t target_ = 0;
  bool suspended_ = false;
  bool manual_ = false;
  bool running_ = false;
  int wakeups_ = 0;
};

}  // namespace mv
