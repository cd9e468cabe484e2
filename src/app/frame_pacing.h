// Moments that fall due within one display frame are run together when the frame ends, each at
// its own tick: one wakeup and one repaint serve them all, and the game sees the same ticks as it
// would if each had woken the program by itself.
#pragma once

#include <cstdint>

namespace mv {

// A display frame at 60 Hz, rounded down so that no frame is ever skipped.
constexpr std::int64_t kFrameMs = 16;

// The end of the frame that holds the moment ms (counted from any fixed origin): ms itself when
// it falls on a frame's edge.
constexpr std::int64_t FrameEnd(std::int64_t ms) {
  const std::int64_t rest = ms % kFrameMs;
  return rest == 0 ? ms : ms + (rest > 0 ? kFrameMs - rest : -rest);
}

}  // namespace mv
