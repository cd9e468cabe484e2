// Runs the game's passes from the page's timers. Between passes the page sleeps until the earliest
// moment something is due (one timer, never a loop on animation frames); between games nothing is
// due but the end banner's blink. Each call returns how long the page may sleep, or -1 when
// nothing is due at all.
#pragma once

#include <cstdint>
#include <functional>

#include "game/game.h"
#include "web/web_platform.h"

namespace mv {

class WebLoop {
 public:
  WebLoop(Game& game, WebPlatform& platform) : game_(game), platform_(platform) {}

  // An outside event is about to be handled at the wall time: every pass due before it runs
  // first, then the game clock stands at the event's moment.
  void BeforeEvent(std::uint32_t wall);
  // Something may have changed: run what is due now and plan the next wakeup.
  int Poke();
  // The page's timer came round.
  int Wake(std::uint32_t wall);
  // While the version box is open the game stands still; afterwards every slot whose period has
  // passed fires once, and missed periods are not made up.
  void Suspend(bool on);
  bool Suspended() const { return suspended_; }
  // A replay moves the clock itself and asks for no wakeups.
  void SetManual(bool on) { manual_ = on; }
  // The page's timer stood still for this many milliseconds (a throttled or sleeping tab): the
  // passes that fell due meanwhile are not made up.
  std::function<void(std::uint32_t)> onSkip;

 private:
  void SkipTo(std::uint32_t wall);
  void RunUpTo(std::uint32_t t);
  void RunDueNow();
  int Plan();

  Game& game_;
  WebPlatform& platform_;
  std::uint32_t target_ = 0;
  bool suspended_ = false;
  bool manual_ = false;
  bool running_ = false;
};

}  // namespace mv
