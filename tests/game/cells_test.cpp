// Properties of the cell codes and where a cell lies on the well surfaces.
#include "game/cells.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

// Each case checks colour, plain code and slide together. For example, code 24 has colour 4, plain
// code 4 and slide 2, while code 3 has slide 0.
TEST(CellCodes, ColourPlainCodeAndSlide) {
  struct Case {
    std::int32_t code, colour, slide;
  };
  const Case cases[] = {{24, 4, 2}, {17, 2, -2}, {5, 0, -1}, {12, 2, 1}, {3, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ColourOf(c.code), c.colour);
    EXPECT_EQ(PlainCode(c.code), c.colour);
    EXPECT_EQ(SlideOf(c.code), c.slide);
    EXPECT_TRUE(IsBlock(c.code));
  }
}

// A wall counts as non-empty even though it is not a block.
TEST(CellCodes, WildcardNeitherSlidesNorCountsAsAColour) {
  EXPECT_EQ(SlideOf(kWild), 0);
  EXPECT_FALSE(IsBlock(kWild));
  EXPECT_FALSE(IsRunColour(kWild));
  EXPECT_FALSE(IsArrow(kWild));
  EXPECT_FALSE(IsNonEmpty(kEmpty));
  EXPECT_TRUE(IsNonEmpty(kWall));
}

// Codes above 4 are still blocks, as the first test shows for 12, 17 and 24, yet only 0..4 count
// as run colours.
TEST(CellCodes, OnlyPlainBlocksAreRunColours) {
  for (std::int32_t code = 0; code <= 24; ++code) EXPECT_EQ(IsRunColour(code), code <= 4) << code;
}

// X grows with the column and Y falls as the row rises. The values fit a 21-pixel step: (7 − 1) ×
// 21 = 126, and (10 − 5) × 21 = 105.
TEST(CellPixels, CornersOfTheWell) {
  EXPECT_EQ(CellX(1), 0);
  EXPECT_EQ(CellY(1), 189);
  EXPECT_EQ(CellX(7), 126);
  EXPECT_EQ(CellY(10), 0);
  EXPECT_EQ(CellY(5), 105);
}

}  // namespace
}  // namespace mv
