// Slot 4: the slide of an arrow block's row, its timing, sounds and picture, and the resolution of
// every landing.
#include <gtest/gtest.h>

#include <vector>

#include "game/throw_driver.h"

namespace mv::test {
namespace {

// Codes of the blue arrow blocks.
constexpr i32 kLeftOnce = 7;
constexpr i32 kRightOnce = 12;
constexpr i32 kRightTwice = 22;

std::vector<std::uint32_t> SoundTicks(const Sim& s, Sound sound) {
  std::vector<std::uint32_t> ticks;
  for (const auto& r : s.os.requested)
    if (r.sound == sound) ticks.push_back(r.tick);
  return ticks;
}

struct SlideCase {
  i32 code;
  i32 col;
  const char* before;  // row 1 without the thrown block
  const char* after;
  i32 throwColAfter;
};

TEST(Slide, EachRowOfTheSlideTableThroughTheWholeSequence) {
  const SlideCase cases[] = {
      {kLeftOnce, 4, ".RG..Y.", "RGB..Y.", 3},  {kLeftOnce, 1, ".......", "......B", 7},
      {kLeftOnce, 1, ".....RG", "....RGB", 7},  {kRightOnce, 7, ".......", "B......", 1},
      {kRightOnce, 3, "RG.YRGY", "YRGBYRG", 4}, {kLeftOnce, 5, "R....GY", "R..B.GY", 4},
      {kRightOnce, 2, "R.G....", "R.BG...", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " thrown into column " + std::to_string(c.col));
    Sim s;
    s.Start();
    SetRow(s.game, 1, c.before);
    const std::uint32_t landed = ThrowInto(s, c.code, c.col);
    EXPECT_EQ(s.game.SlideStep, 1);
    ASSERT_TRUE(WaitForResolution(s));
    EXPECT_EQ(s.os.now, landed + 210) << "seven steps of 30 ms";
    EXPECT_EQ(RowText(s.game, 1), c.after);
    EXPECT_EQ(s.game.ThrowCol, c.throwColAfter);
    EXPECT_EQ(s.game.SlideStep, 0);
    EXPECT_EQ(s.game.SlidePass, 0);
    EXPECT_EQ(s.game.Chain, 1);
    EXPECT_EQ(s.game.SlotOn[slot::kPromote], -1);
    EXPECT_EQ(SoundTicks(s, Sound::Slide), std::vector<std::uint32_t>{landed + 30});
    EXPECT_TRUE(SoundTicks(s, Sound::Fall).empty());
  }
}

TEST(Slide, BlocksThatDoNotSlideAreResolvedOnTheFirstTickWithoutSound) {
  for (const i32 code : {2, kWild}) {
    Sim s;
    s.Start();
    const std::uint32_t landed = ThrowInto(s, code, 4);
    EXPECT_EQ(s.game.SlideDir, 0);
    EXPECT_EQ(s.game.SlideStep, 0);
    EXPECT_EQ(s.game.SlidePass, 1);
    ASSERT_TRUE(WaitForResolution(s));
    EXPECT_EQ(s.os.now, landed + 30) << code;
    EXPECT_TRUE(SoundTicks(s, Sound::Slide).empty());
    EXPECT_EQ(s.game.Board[1][4], code);
  }
}

// A double arrow thrown onto a green block: its first push leaves it over a gap, it falls into row
// 1 and pushes that row in its second pass.
TEST(Slide, DoubleArrowPushesAgainOnTheRowItFellTo) {
  for (const i32 powerUp : {0, 1}) {
    SCOPED_TRACE(powerUp ? "during a power-up" : "normal play");
    Sim s;
    s.Start();
    SetRow(s.game, 1, "RG.Y...");
    WaitForPromotion(s);
    s.game.Piece[1] = kRightTwice;
    s.game.CursorCol = 2;
    s.game.FindLandRow();
    s.Press(VK_SPACE);
    s.Advance(0);
    s.Release(VK_SPACE);
    s.game.PowerUpStep = powerUp;
    s.RunUntil([&] { return s.game.SlotOn[slot::kSlide] == -1; });
    const std::uint32_t landed = static_cast<std::uint32_t>(s.game.SlotLast[slot::kSlide]);
    EXPECT_EQ(s.game.ThrowRow, 2);

    s.RunUntil([&] { return s.game.SlidePass == 2; });
    EXPECT_EQ(s.os.now, landed + 210);
    EXPECT_EQ(s.game.ThrowRow, 1) << "fell after the first pass";
    EXPECT_EQ(s.game.ThrowCol, 3);
    EXPECT_EQ(s.game.SlideStep, 1);
    EXPECT_EQ(RowText(s.game, 1), "RGbY...") << "still an arrow block";

    ASSERT_TRUE(WaitForResolution(s));
    EXPECT_EQ(s.os.now, landed + 420);
    EXPECT_EQ(RowText(s.game, 1), "RG.BY..");
    EXPECT_EQ(RowText(s.game, 2), ".......");
    EXPECT_EQ(s.game.ThrowCol, 4);
    using Ticks = std::vector<std::uint32_t>;
    EXPECT_EQ(SoundTicks(s, Sound::Slide), powerUp ? Ticks{} : Ticks{landed + 30});
    EXPECT_EQ(SoundTicks(s, Sound::Fall), powerUp ? Ticks{} : Ticks{landed + 210});
    EXPECT_TRUE(SoundTicks(s, Sound::Fall2).empty());
    EXPECT_EQ(SoundTicks(s, Sound::Set).size(), powerUp ? 0u : 1u)
        << "the shrink's end is silent too";
  }
}

// The block with its arrow marks as a step draws it: white marks on odd steps, cyan on even.
Surface MarkedBlock(const Game& g, i32 code, int step, int mask) {
  Surface block = g.Picture2[code];
  const int image = step % 2 == 1 ? 63 : mask - 1;
  BitBlt(block, 0, 0, kCell, kCell, g.Picture2[mask], 0, 0, SRCERASE);
  BitBlt(block, 0, 0, kCell, kCell, g.Picture2[image], 0, 0, SRCINVERT);
  return block;
}

// A block leaving the well at one wall shows the part that has left entering at the other.
TEST(Slide, BlockCrossingTheWallIsDrawnInTwoPieces) {
  struct Case {
    i32 code, col, mask;
  };
  for (const Case c : {Case{kLeftOnce, 1, 75}, Case{kRightOnce, 7, 77}}) {
    const bool left = c.col == 1;
    SCOPED_TRACE(left ? "left from column 1" : "right from column 7");
    Sim s;
    s.Start();
    ThrowInto(s, c.code, c.col);
    for (const int step : {1, 6}) {
      s.RunUntil([&] { return s.game.SlideStep == step + 1; });
      const int d = 3 * step;
      const Surface block = MarkedBlock(s.game, c.code, step, c.mask);
      const Surface& layer = s.game.Picture1[layer::kBoard];
      for (int x = 0; x < 147; ++x) {
        int src = -1;  // the column of the block shown at x, if any
        if (left && x < 21 - d) src = x + d;
        if (left && x >= 147 - d) src = x - (147 - d);
        if (!left && x >= 126 + d) src = x - (126 + d);
        if (!left && x < d) src = x + 21 - d;
        for (int y = 0; y < kCell; ++y) {
          const Pixel want = src < 0 ? 0 : block.GetPixel(src, y);
          ASSERT_EQ(layer.GetPixel(x, 189 + y), want) << "step " << step << " x " << x;
        }
      }
    }
  }
}

// A left arrow with a gap beside it, at steps 1 to 4: the block moves 3 pixels a step and its marks
// alternate between the white tile and the cyan picture.
TEST(Slide, MovingBlockAdvancesThreePixelsAStepWithBlinkingMarks) {
  Sim s;
  s.Start();
  ThrowInto(s, kLeftOnce, 4);
  for (int step = 1; step <= 4; ++step) {
    s.RunUntil([&] { return s.game.SlideStep == step + 1; });
    const Surface block = MarkedBlock(s.game, kLeftOnce, step, 75);
    const int x0 = 63 - 3 * step;
    for (int i = 0; i < kCell; ++i)
      EXPECT_EQ(s.game.Picture1[layer::kBoard].GetPixel(x0 + i, 189 + 5), block.GetPixel(i, 5))
          << step;
    EXPECT_EQ(s.game.Picture1[layer::kBoard].GetPixel(x0 + 21, 189 + 5), 0u)
        << "the cell it leaves is black";
    const Pixel marks =
        step % 2 == 1 ? 0xFFFFFFu : s.game.Picture2[sprite::kLeftOverlay].GetPixel(10, 10);
    EXPECT_EQ(s.game.Picture1[layer::kBoard].GetPixel(x0 + 10, 189 + 10), marks) << step;
  }
}

// Seven columns of distinct colours with no four in a line anywhere.
void FillWithoutRuns(Game& g, int rows) {
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= kCols; ++c) g.Board[r][c] = (r + 2 * c) % 5;
}

TEST(Resolution, FullTopRowEndsTheGameOnlyAtPowerLevel0) {
  for (const i32 level : {0, 1}) {
    Sim s;
    s.Start();
    s.game.PowerLevel = level;
    FillWithoutRuns(s.game, kRows);
    s.game.Board[10][4] = kEmpty;
    ThrowInto(s, (10 + 8) % 5, 4);
    ASSERT_TRUE(WaitForResolution(s));
    EXPECT_EQ(s.game.GameOver, level == 0 ? 1 : 0) << level;
    EXPECT_EQ(s.game.SlotOn[slot::kOver], level == 0 ? -1 : 0) << level;
    EXPECT_EQ(s.game.SlotOn[slot::kPromote], level == 0 ? 0 : -1) << level;
  }
}

TEST(Resolution, RunsHandOverToTheEraseAndKeepTheSlideState) {
  Sim s;
  s.Start();
  SetRow(s.game, 1, "RRR....");
  ThrowInto(s, 5, 5);  // a red left arrow: it closes the gap and completes four
  ASSERT_TRUE(WaitForResolution(s));
  EXPECT_EQ(s.game.Matched, 1);
  EXPECT_EQ(s.game.Chain, 2);
  EXPECT_EQ(s.game.EraseStep, 1);
  EXPECT_EQ(s.game.SlotOn[slot::kErase], -1);
  EXPECT_EQ(s.game.SlotOn[slot::kPopups], -1);
  EXPECT_EQ(static_cast<std::uint32_t>(s.game.SlotLast[slot::kErase]), s.os.now);
  EXPECT_EQ(static_cast<std::uint32_t>(s.game.SlotLast[slot::kPopups]), s.os.now);
  EXPECT_EQ(s.game.SlotOn[slot::kPromote], 0);
  EXPECT_EQ(s.game.SlideStep, 7);
  EXPECT_EQ(s.game.SlidePass, 1);
}

}  // namespace
}  // namespace mv::test
