// The throw: promotion, the creeping preview, the shrink, warp and grow, and the pace of the game.
#include <gtest/gtest.h>

#include <vector>

#include "game/throw_driver.h"
#include "view/palette.h"

namespace mv::test {
namespace {

constexpr Pixel kDim = 0xC0C0C0;  // sprite 47 in light grey, ANDed over the next block

Pixel Centre(const Surface& sprite) {
  return sprite.GetPixel(10, 10);
}
Pixel PanelAt(Sim& s, int x, int y) {
  return s.game.Picture3[panel::kNext].GetPixel(x, y);
}
Pixel ShownAt(Sim& s, const Surface& panel, int x, int y) {
  return s.game.Client.GetPixel(panel.Left + x, panel.Top + y);
}

// Runs until slot 3 has fired once more.
void NextThrowTick(Sim& s) {
  const i32 last = s.game.SlotLast[slot::kThrow];
  s.RunUntil([&] { return s.game.SlotLast[slot::kThrow] != last; });
}

TEST(Promotion, FirstBlockComesWithTheFirstNewTickAndPreviewsOnePeriodLater) {
  Sim s;
  const std::uint32_t start = s.os.now;
  s.Start();
  ASSERT_TRUE(WaitForPromotion(s));
  EXPECT_EQ(s.os.now, start + 1);
  // Slot 2 armed slot 3 in this very pass; slot 3 was tested after it and did not fire.
  EXPECT_EQ(s.game.PreviewX, 30);
  EXPECT_EQ(s.game.ThrowLock, 0);
  EXPECT_EQ(s.game.SlotOn[slot::kPromote], 0);

  s.RunUntil([&] { return s.game.PreviewX == 29; });
  EXPECT_EQ(s.os.now, start + 1 + 300);
}

TEST(Preview, WithoutSpaceTheBlockIsThrownOnItsTwentyEighthStep) {
  Sim s;
  s.Start();
  WaitForPromotion(s);
  const std::uint32_t promoted = s.os.now;
  s.game.Piece[1] = 3;
  s.game.Piece[2] = 7;
  s.RunUntil([&] { return s.game.ThrowStage == 1; });
  EXPECT_EQ(s.os.now - promoted, 28u * 300u);
  EXPECT_EQ(s.game.PreviewX, 2);
  EXPECT_EQ(s.game.ThrowLock, 1);
  EXPECT_EQ(s.game.Ready, 0);
  EXPECT_EQ(s.game.SlotInterval[slot::kThrow], 20);
  // The last step drew the block at the left place; the next block stays dimmed behind.
  EXPECT_EQ(PanelAt(s, 3 + 10, 3 + 10), Centre(s.game.Picture2[3]));
  EXPECT_EQ(PanelAt(s, 30 + 10, 3 + 10), Centre(s.game.Picture2[7]) & kDim);
}

// The dark edge along the right side of the creeping block goes into the panel after its refresh:
// a preview step never shows its own line, but the line of the last step, at x 24 beside the left
// place, survives into the first shrink picture.
TEST(Preview, EdgeLineIsDrawnAfterTheRefreshAndShowsWithTheNextOne) {
  Sim s;
  s.game.Picture2[sprite::kNextFrame].SetBackColor(
      Palette[7]);  // a panel that a black line shows on
  s.Start();
  WaitForPromotion(s);
  s.game.Piece[2] = 7;
  s.RunUntil([&] { return s.game.PreviewX == 19; });  // the step just drew the block at x 20
  const Surface& panel = s.game.Picture3[panel::kNext];
  for (int y = 3; y <= 23; ++y) EXPECT_EQ(PanelAt(s, 41, y), 0u) << y;
  EXPECT_EQ(PanelAt(s, 41, 24), Palette[7]) << "the last point of a line is not painted";
  EXPECT_EQ(ShownAt(s, panel, 41, 10), Centre(s.game.Picture2[7]) & kDim);

  s.RunUntil([&] { return s.game.ThrowStage == 1; });
  EXPECT_EQ(ShownAt(s, panel, 24, 10), Palette[7]);
  NextThrowTick(s);
  EXPECT_EQ(ShownAt(s, panel, 24, 10), 0u);
}

TEST(Throw, ElevenShrinkFiveWarpAndTwelveGrowTicksOf20Ms) {
  Sim s;
  s.Start();
  WaitForPromotion(s);
  s.RunUntil([&] { return s.game.ThrowStage == 1; });
  const std::uint32_t thrown = s.os.now;
  struct Tick {
    i32 stage, step;
  };
  std::vector<Tick> ticks;
  std::vector<Pixel> warpFrames;
  while (s.game.SlotOn[slot::kSlide] != -1) {
    NextThrowTick(s);
    ticks.push_back({s.game.ThrowStage, s.game.StageStep});
    EXPECT_EQ(s.os.now, thrown + 20u * ticks.size());
    if (s.game.ThrowStage == 2 && s.game.StageStep > 43) warpFrames.push_back(PanelAt(s, 13, 13));
  }
  std::vector<Tick> expected;
  for (i32 size = 19; size >= 1; size -= 2) expected.push_back({1, size});
  expected.push_back({2, 43});
  for (i32 frame = 44; frame <= 47; ++frame) expected.push_back({2, frame});
  expected.push_back({3, -1});
  for (i32 size = 1; size <= 21; size += 2) expected.push_back({3, size});
  expected.push_back({0, 21});
  ASSERT_EQ(ticks.size(), 28u);
  for (size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_EQ(ticks[i].stage, expected[i].stage) << "tick " << i + 1;
    EXPECT_EQ(ticks[i].step, expected[i].step) << "tick " << i + 1;
  }
  ASSERT_EQ(warpFrames.size(), 4u);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(warpFrames[k], Centre(s.game.Picture2[sprite::kFirstWarp + k]));

  std::vector<std::uint32_t> sets;
  for (const auto& r : s.os.requested)
    if (r.sound == Sound::Set) sets.push_back(r.tick);
  EXPECT_EQ(sets, std::vector<std::uint32_t>{thrown + 11 * 20});
  EXPECT_EQ(s.game.SlotOn[slot::kThrow], 0);
  EXPECT_EQ(s.game.SlotInterval[slot::kThrow], s.game.DropInterval);
}

TEST(Throw, SpaceRightAfterThePromotionShrinksTheBlockAtTheLeftPlace) {
  Sim s;
  s.Start();
  WaitForPromotion(s);
  const std::uint32_t promoted = s.os.now;
  s.game.Piece[1] = 3;
  s.game.Piece[2] = 7;
  s.Press(VK_SPACE);
  s.Advance(0);
  EXPECT_EQ(s.game.ThrowStage, 1) << "the throw starts in the pass that sees Space";
  NextThrowTick(s);
  EXPECT_EQ(s.os.now, promoted + 20);
  const Surface& panel = s.game.Picture3[panel::kNext];
  EXPECT_EQ(ShownAt(s, panel, 3, 3), 0u) << "size 19 leaves a black frame of one pixel";
  EXPECT_EQ(ShownAt(s, panel, 13, 13), Centre(s.game.Picture2[3]));
  EXPECT_EQ(ShownAt(s, panel, 40, 13), Centre(s.game.Picture2[7])) << "next block undimmed";
}

// Space does not restart slot 3's clock: the first shrink step is due 20 ms after the last preview
// step, which has long passed here, so it comes in the very pass that reads Space.
TEST(Throw, SpaceLateInAPreviewPeriodShrinksInTheSamePass) {
  Sim s;
  s.Start();
  WaitForPromotion(s);
  s.Advance(150);
  s.Press(VK_SPACE);
  s.Advance(0);
  EXPECT_EQ(s.game.ThrowStage, 1);
  EXPECT_EQ(s.game.StageStep, 19);
}

TEST(Throw, NextBlockStaysDimmedAfterAnAutomaticThrowUntilTheWarpEnds) {
  Sim s;
  s.Start();
  WaitForPromotion(s);
  s.game.Piece[2] = 7;
  s.RunUntil([&] { return s.game.ThrowStage == 2 && s.game.StageStep == 47; });
  const Surface& panel = s.game.Picture3[panel::kNext];
  EXPECT_EQ(ShownAt(s, panel, 40, 13), Centre(s.game.Picture2[7]) & kDim);
  NextThrowTick(s);
  EXPECT_EQ(ShownAt(s, panel, 40, 13), Centre(s.game.Picture2[7]));
  EXPECT_EQ(ShownAt(s, panel, 13, 13), 0u) << "the left place is empty again";
}

TEST(Throw, TargetIsFixedAtTheThrowEvenWhenTheCursorMoves) {
  Sim s;
  s.Start();
  WaitForPromotion(s);
  s.game.Piece[1] = 2;
  s.Press(VK_SPACE);
  s.RunUntil([&] { return s.game.ThrowStage == 1; });
  s.Release(VK_SPACE);
  s.Press(VK_RIGHT);
  s.Advance(100);
  s.Release(VK_RIGHT);
  EXPECT_EQ(s.game.CursorCol, 5);
  s.RunUntil([&] { return s.game.SlotOn[slot::kSlide] == -1; });
  EXPECT_EQ(s.game.Board[1][4], 2);
  EXPECT_EQ(s.game.Board[1][5], kEmpty);
}

TEST(Throw, IntoAFullColumnEndsTheGameWithoutTouchingTheWell) {
  Sim s;
  s.Start();
  for (int r = 1; r <= kRows; ++r) s.game.Board[r][4] = r % 5;
  s.game.FindLandRow();
  ASSERT_EQ(s.game.LandRow, 11);
  i32 before[12][9];
  std::copy(&s.game.Board[0][0], &s.game.Board[0][0] + 12 * 9, &before[0][0]);
  WaitForPromotion(s);
  s.Press(VK_SPACE);
  s.RunUntil([&] { return s.game.ThrowStage == 1; });
  s.Release(VK_SPACE);
  const std::uint32_t thrown = s.os.now;
  ASSERT_TRUE(s.RunUntil([&] { return s.game.GameOver == 1; }));
  EXPECT_EQ(s.os.now, thrown + 16 * 20) << "shrink and warp, then the end";
  EXPECT_EQ(s.game.ThrowStage, 2) << "no grow";
  EXPECT_TRUE(std::equal(&before[0][0], &before[0][0] + 12 * 9, &s.game.Board[0][0]));
  EXPECT_EQ(s.game.SlotOn[slot::kThrow], 0);
  EXPECT_EQ(s.game.SlotOn[slot::kOver], -1) << "the ending animation runs";
}

TEST(SlotOrder, SlotArmedByAHigherSlotWaitsForTheNextPass) {
  Sim s;
  s.Start();
  const std::uint32_t landed = ThrowInto(s, 1, 4);
  // Slot 4 resolves the plain block and arms slot 2, which this pass has already passed.
  ASSERT_TRUE(WaitForResolution(s));
  EXPECT_EQ(s.os.now, landed + 30);
  EXPECT_EQ(s.game.SlotOn[slot::kPromote], -1);
  EXPECT_EQ(s.game.Ready, 0);
  ASSERT_TRUE(WaitForPromotion(s));
  EXPECT_EQ(s.os.now, landed + 31);
}

// ---- The pace ----------------------------------------------------------------------------------

// A search in normal play that finds a run, on an otherwise empty well: the run finder relieves
// the pace.
void Hit(Game& g) {
  for (int r = 1; r <= 4; ++r) g.Board[r][1] = 0;
  g.Chain = 2;
  g.FindRuns();
  ASSERT_EQ(g.Matched, 1);
  g.Chain = 1;
  for (int r = 1; r <= 4; ++r) g.Board[r][1] = kEmpty;
}

// The period of the next block's first preview step; the block is then thrown by Space, and the
// well emptied once it has been resolved.
std::uint32_t PreviewPeriodOfNextBlock(Sim& s) {
  WaitForPromotion(s);
  const std::uint32_t promoted = s.os.now;
  s.RunUntil([&] { return s.game.PreviewX == 29; });
  const std::uint32_t period = s.os.now - promoted;
  s.Press(VK_SPACE);
  s.RunUntil([&] { return s.game.ThrowStage != 0; });
  s.Release(VK_SPACE);
  s.RunUntil([&] { return s.game.SlotOn[slot::kPromote] == -1; });
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) s.game.Board[r][c] = kEmpty;
  return period;
}

struct PaceCase {
  const char* name;
  i32 base;
  std::vector<int> hitsBefore;  // blocks (from 1) before whose promotion a hit comes
  std::vector<std::uint32_t> periods;
};

TEST(Pace, PreviewPeriodsOfTheBlocksThatFollow) {
  const PaceCase cases[] = {
      {"speed-up", 300, {}, {300, 300, 300, 299, 299, 299, 298, 298, 298}},
      {"relief from 250", 250, {1}, {290, 290, 290, 290, 290, 250}},
      {"second hit at 270", 230, {1, 2}, {270, 270, 300, 300, 300, 300, 230}},
      {"relief above 260", 280, {1}, {280, 300, 300, 300, 300, 280}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sim s;
    s.Start();
    s.game.DropInterval = s.game.BaseInterval = s.game.SlotInterval[slot::kThrow] = c.base;
    s.game.ReliefLeft = 0;
    std::vector<std::uint32_t> periods;
    for (size_t block = 1; block <= c.periods.size(); ++block) {
      for (int h : c.hitsBefore)
        if (static_cast<size_t>(h) == block) Hit(s.game);
      periods.push_back(PreviewPeriodOfNextBlock(s));
    }
    EXPECT_EQ(periods, c.periods);
    if (!c.hitsBefore.empty()) {
      EXPECT_EQ(s.game.ThrowCount, 1) << "relieved throws do not count";
    }
  }
}

TEST(Pace, NeverBelowTheFloorOf10Ms) {
  Sim s;
  s.game.DropInterval = s.game.BaseInterval = 11;
  s.game.ThrowCount = 2;
  s.game.ReliefLeft = 0;
  s.game.CountThrow();
  EXPECT_EQ(s.game.DropInterval, 10);
  EXPECT_EQ(s.game.BaseInterval, 10);
  for (int i = 0; i < 9; ++i) s.game.CountThrow();
  EXPECT_EQ(s.game.DropInterval, 10);
  EXPECT_EQ(s.game.ThrowCount, 3) << "throws at the floor are not counted";
}

}  // namespace
}  // namespace mv::test
