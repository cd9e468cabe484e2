#include "shell/clock/loop_driver.h"

#include <algorithm>

#include "app/frame_pacing.h"
#include "app/late_wakeup.h"

namespace mv {

LoopDriver::LoopDriver(Game& game, QtPlatform& platform, QObject* parent)
    : QObject(parent), game_(game), platform_(platform) {
  timer_.onTimeout = [this] { Wake(); };
}

void LoopDriver::BeforeEvent() {
  // A clock set from outside (a replay, a test) is moved by whoever set it.
  if (manual_ || suspended_ || running_ || platform_.ClockFromOutside()) return;
  const std::uint32_t wall = platform_.Wall();
  // Only a pass that fell due long ago makes the clock skip: a quiet spell with nothing due
  // changes nothing and is not worth a line in a recording.
  const auto due = game_.DueIn();
  if (due && TooLate(platform_.Tick() + *due, wall)) SkipTo(wall);
  RunUpTo(wall);
}

void LoopDriver::SkipTo(std::uint32_t wall) {
  if (onSkip) onSkip(wall - platform_.Tick());
  platform_.AdvanceTo(wall);
}

void LoopDriver::RunUpTo(std::uint32_t t) {
  if (suspended_ || running_) return;
  running_ = true;
  for (;;) {
    const auto due = game_.DueIn();
    if (!due) break;
    const std::uint32_t at = game_.Os.Tick() + *due;
    if (static_cast<std::int32_t>(at - t) > 0) break;
    platform_.AdvanceTo(at);
    if (game_.Os.Tick() != at) break;  // a clock set from outside does not move here
    game_.RunDue();
    if (suspended_) break;
  }
  running_ = false;
  if (!manual_) platform_.AdvanceTo(t);
}

void LoopDriver::Poke() {
  if (suspended_ || running_) return;
  RunDueNow();
  Plan();
}

void LoopDriver::Suspend(bool on, const std::function<void()>& atResume) {
  suspended_ = on;
  if (on) {
    timer_.Stop();
    return;
  }
  if (!manual_) platform_.CatchUpWithWall();
  if (atResume) atResume();
  Poke();
}

void LoopDriver::SetManual(bool on) {
  manual_ = on;
  if (on) timer_.Stop();
}

void LoopDriver::Wake() {
  if (suspended_ || running_) return;
  const std::uint32_t wall = platform_.Wall();
  // The pass runs at the tick it was due, not at the moment the timer came round to it.
  if (TooLate(target_, wall))
    SkipTo(wall);
  else
    platform_.AdvanceTo(target_);
  RunDueNow();
  // The timer came at the end of the display frame: what fell due since runs now, at its own ticks.
  RunUpTo(platform_.Wall());
  Plan();
}

void LoopDriver::RunDueNow() {
  running_ = true;
  // Everything due at this moment runs now; a pass may make more due at once (a held key).
  int ran = 0;
  for (; ran < 64; ++ran) {
    const auto due = game_.DueIn();
    if (!due || *due > 0) break;
    game_.RunDue();
    if (suspended_) break;
  }
  if (ran > 0) ++wakeups_;
  running_ = false;
}

void LoopDriver::Plan() {
  if (suspended_ || manual_) return;
  const auto due = game_.DueIn();
  if (!due) {
    timer_.Stop();
    return;
  }
  target_ = game_.Os.Tick() + *due;
  // Sleep until the game clock reaches the target; the game clock may stand ahead of the real one
  // after a synchronous sound that no device played, or that the device cut short.
  const std::int32_t ahead = static_cast<std::int32_t>(game_.Os.Tick() - platform_.Wall());
  const std::int64_t wait = static_cast<std::int64_t>(*due) + std::max<std::int32_t>(ahead, 0);
  // Whatever else falls due before the frame ends shares the wakeup.
  const std::int64_t wall = platform_.Wall();
  const std::int64_t toFrameEnd = FrameEnd(wall + wait) - wall;
  timer_.Start(static_cast<int>(std::clamp<std::int64_t>(toFrameEnd, 0, 1 << 30)));
}

}  // namespace mv
