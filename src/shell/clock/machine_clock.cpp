/*
 * Counts wrapping milliseconds from the steady clock's reading at construction, unless override
 * replaces it. Arm drives the single timer, whose expiry calls onWake when set.
 */
#include "shell/clock/machine_clock.h"

#include <chrono>

namespace mv {

MachineClock::MachineClock()
    : base_(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now().time_since_epoch())
                                           .count())) {
  elapsed_.start();
  timer_.onTimeout = [this] {
    if (onWake) onWake();
  };
}

std::uint32_t MachineClock::Now() const {
  if (override) return override();
  // The 32-bit sum wraps past 2^32.
  return base_ + static_cast<std::uint32_t>(elapsed_.elapsed());
}

void MachineClock::Arm(int ms) {
  if (ms < 0)
    timer_.Stop();
  else
    timer_.Start(ms);
}

}  // namespace mv
