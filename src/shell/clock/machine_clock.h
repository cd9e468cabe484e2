// The machine's clock and the one timer the session's wake-ups arm, for the window.
#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <functional>

#include "shell/clock/wake_timer.h"

namespace mv {

class MachineClock {
 public:
  MachineClock();
  // Milliseconds since boot, like the system tick, wrapping after 2^32: the value itself carries
  // no meaning.
  std::uint32_t Now() const;
  // Replaces the real clock (tests that make the machine stand still).
  std::function<std::uint32_t()> override;

  // Calls onWake in ms milliseconds; a negative ms disarms the timer.
  void Arm(int ms);
  std::function<void()> onWake;

 private:
  QElapsedTimer elapsed_;
  std::uint32_t base_;
  WakeTimer timer_;
};

}  // namespace mv
