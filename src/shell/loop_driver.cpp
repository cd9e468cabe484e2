/*
 * Drives the game from a single-shot precise timer: each wakeup runs every pass the game reports
 * due now, then restarts the timer for the next due moment. Poke and Suspend start or halt this
 * cycle from outside.
 */
#include "shell/loop_driver.h"

namespace mv {

LoopDriver::LoopDriver(Game& game, QObject* parent) : QObject(parent), game_(game) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &LoopDriver::Wake);
}

void LoopDriver::Poke() {
  // A Poke made during a pass would run passes inside Wake again; Wake plans the next wakeup
  // itself when it finishes.
  if (suspended_ || running_) return;
  Wake();
}

void LoopDriver::Suspend(bool on) {
  suspended_ = on;
  if (on)
    timer_.stop();
  else
    Poke();
}

void LoopDriver::Wake() {
  if (suspended_) return;
  running_ = true;
  ++wakeups_;
  // Everything due at this moment runs now; the loop then sleeps until the next due moment.
  for (int guard = 0; guard < 64; ++guard) {
    auto due = game_.DueIn();
    if (!due || *due > 0) break;
    game_.RunDue();
    if (suspended_) break;
  }
  running_ = false;
  Plan();
}

void LoopDriver::Plan() {
  if (suspended_) return;
  auto due = game_.DueIn();
  if (!due) {
    timer_.stop();
    return;
  }
  // At least one millisecond: a due time of 0 still waits for the next timer tick instead of
  // running within this call.
  timer_.start(static_cast<int>(std::max<std::uint32_t>(*due, 1)));
}

}  // namespace mv
