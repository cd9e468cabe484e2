// A wakeup this late means the machine stood still (suspended, far too busy, or a browser that
// throttled a hidden page): the game goes on from now instead of replaying what it missed, as a
// late pass of a polling loop would.
#pragma once

#include <cstdint>

namespace mv {

constexpr std::uint32_t kLateMs = 250;

// Whether a wakeup at the wall time comes too late for the pass due at `due`; both on a clock
// that wraps.
constexpr bool TooLate(std::uint32_t due, std::uint32_t wall) {
  return wall - due > kLateMs && wall - due < 0x80000000u;
}

}  // namespace mv
