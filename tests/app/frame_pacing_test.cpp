// Wakeups are rounded up to the end of a display frame, never down, on either side of the origin.
#include "app/frame_pacing.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(FramePacingTest, AMomentBelongsToTheFrameThatEndsAtOrAfterIt) {
  struct Case {
    std::int64_t ms, end;
  };
  const Case cases[] = {{0, 0},   {1, 16},  {15, 16},  {16, 16},  {17, 32},
                        {-1, 0}, {-15, 0}, {-16, -16}, {-17, -16}, {4294967295, 4294967296}};
  for (const Case& c : cases) EXPECT_EQ(FrameEnd(c.ms), c.end) << c.ms;
}

}  // namespace
}  // namespace mv
