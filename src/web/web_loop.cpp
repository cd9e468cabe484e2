#include "web/web_loop.h"

#include <algorithm>

#include "app/frame_pacing.h"
#include "app/late_wakeup.h"

namespace mv {

namespace {
// A pass may make more due at once (a held key); this many at one moment is already far more.
constexpr int kMaxPassesAtOnce = 64;
}  // namespace

void WebLoop::SkipTo(std::uint32_t wall) {
  if (onSkip) onSkip(wall - platform_.Tick());
  platform_.AdvanceTo(wall);
}

void WebLoop::BeforeEvent(std::uint32_t wall) {
  platform_.SetWall(wall);
  if (manual_ || suspended_ || running_) return;
  // Only a pass that fell due long ago makes the clock skip: a quiet spell changes nothing.
  const auto due = game_.DueIn();
  if (due && TooLate(platform_.Tick() + *due, wall)) SkipTo(wall);
  RunUpTo(wall);
}

void WebLoop::RunUpTo(std::uint32_t t) {
  if (suspended_ || running_) return;
  running_ = true;
  for (auto due = game_.DueIn(); due && !suspended_; due = game_.DueIn()) {
    const std::uint32_t at = platform_.Tick() + *due;
    if (static_cast<std::int32_t>(at - t) > 0) break;
    platform_.AdvanceTo(at);
    game_.RunDue();
  }
  running_ = false;
  platform_.AdvanceTo(t);
}

int WebLoop::Poke() {
  if (suspended_ || running_) return -1;
  RunDueNow();
  return Plan();
}

int WebLoop::Wake(std::uint32_t wall) {
  platform_.SetWall(wall);
  if (suspended_ || running_ || manual_) return -1;
  // The pass runs at the tick it was due, not at the moment the timer came round to it.
  if (TooLate(target_, wall))
    SkipTo(wall);
  else
    platform_.AdvanceTo(target_);
  RunDueNow();
  // The timer came at the end of the display frame: what fell due since runs now, at its own ticks.
  RunUpTo(wall);
  return Plan();
}

void WebLoop::Suspend(bool on) {
  suspended_ = on;
  if (!on && !manual_) platform_.AdvanceTo(platform_.Wall());
}

void WebLoop::RunDueNow() {
  running_ = true;
  for (int ran = 0; ran < kMaxPassesAtOnce && !suspended_; ++ran) {
    const auto due = game_.DueIn();
    if (!due || *due > 0) break;
    game_.RunDue();
  }
  running_ = false;
}

int WebLoop::Plan() {
  if (suspended_ || manual_) return -1;
  const auto due = game_.DueIn();
  if (!due) return -1;
  target_ = platform_.Tick() + *due;
  // The game clock may stand ahead of the wall after a synchronous sound.
  const auto ahead = static_cast<std::int32_t>(platform_.Tick() - platform_.Wall());
  const std::int64_t wait = static_cast<std::int64_t>(*due) + std::max<std::int32_t>(ahead, 0);
  // Whatever else falls due before the frame ends shares the wakeup.
  const std::int64_t wall = platform_.Wall();
  return static_cast<int>(std::clamp<std::int64_t>(FrameEnd(wall + wait) - wall, 0, 1 << 30));
}

}  // namespace mv
