// Gravity with its count of falling blocks, the landing row of the cursor column and the test of
// a full top row.
#include <gtest/gtest.h>

#include "board_text.h"
#include "support/fake_platform.h"

namespace mv::test {
namespace {

// Tests gravity on a started game, with the board set from text. CompactBoard drops blocks, counts
// each moving block once in FallCount, and moves ThrowRow with the thrown block; DrawBoardLayer
// redraws every cell. FindLandRow sets the cursor column's landing row and the pulse bounds.
// CheckTopOut only sets GameOver, and Settle returns the fall count and finds the landing row. The
// fixture zeroes the thrown-block position and sets the slide state, which the cases then set for
// themselves.
struct GravityFixture : ::testing::Test {
  GravityFixture() {
    s.Start();
    g.ThrowCol = 0;
    g.ThrowRow = 0;
    g.SlideDir = 0;
    g.SlidePass = 1;
  }
  // The middle of a cell on the board layer, and the same point of a sprite.
  Pixel LayerAt(int c, int r) const {
    // The offset of 10 samples near the middle of a cell, the same point SpriteAt reads.
    return g.Picture1[layer::kBoard].GetPixel(CellX(c) + 10, CellY(r) + 10);
  }
  Pixel SpriteAt(int n) const { return g.Picture2[n].GetPixel(10, 10); }
  Sim s;
  Game& g = s.game;
};

struct FallCase {
  const char* name;
  std::vector<std::string> before, after;
  i32 fallCount;
};

TEST_F(GravityFixture, BlocksFallAndEachMovingBlockCountsOnce) {
  // Column text is bottom first, so "R.G.B" becomes "RGB..". A block counts once however far it
  // falls: in "R.G.B..YM." four blocks move, giving 4.
  const FallCase cases[] = {
      {"two gaps in a column", Column("R.G.B"), Column("RGB.."), 2},
      {"a whole column over an empty bottom", Column(".GBYMRGBYM"), Column("GBYMRGBYM."), 9},
      {"only the top is empty", Column("RGBYMRGBY."), Column("RGBYMRGBY."), 0},
      {"later gaps add nothing", Column("R.G.B..YM."), Column("RGBYM....."), 4},
      {"an empty column", Column(".........."), Column(".........."), 0},
      {"two columns", {"RG.....", "......."}, {".......", "RG....."}, 2},
  };
  for (const FallCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetPicture(g, c.before);
    g.CompactBoard();
    // The expected board is a second Game on the same fake platform, filled from the after text.
    Game expected(s.os);
    SetPicture(expected, c.after);
    for (int col = 1; col <= kCols; ++col) EXPECT_EQ(ColumnText(g, col), ColumnText(expected, col));
    EXPECT_EQ(g.FallCount, c.fallCount);
  }
}

TEST_F(GravityFixture, ThrownBlockIsFollowedWhereItFalls) {
  // Rows are given top first, so G sits at row 5 over R at rows 1 and 2. It falls two rows to row
  // 3, and ThrowRow follows it.
  SetPicture(g, {"..GY...", ".......", ".......", "..RB...", "..RB..."});
  g.ThrowCol = 3;
  g.ThrowRow = 5;
  g.CompactBoard();
  EXPECT_EQ(g.ThrowCol, 3);
  EXPECT_EQ(g.ThrowRow, 3);
  EXPECT_EQ(g.Board[3][3], CodeOf('G'));
  EXPECT_EQ(g.Board[3][4], CodeOf('Y'));
}

TEST_F(GravityFixture, ThrownBlockAtRestKeepsItsRow) {
  SetPicture(g, {"...G...", "..R....", "..R.Y.."});
  g.ThrowCol = 3;
  g.ThrowRow = 2;
  g.CompactBoard();
  EXPECT_EQ(g.ThrowRow, 2);
}

TEST_F(GravityFixture, WholeBoardLayerIsRedrawn) {
  SetPicture(g, {"R......", ".......", "..W....", "..G...M"});
  // An odd background colour makes any cell the redraw skipped fail the comparison.
  g.Picture1[layer::kBoard].SetBackColor(Rgb(1, 2, 3));
  g.CompactBoard();
  g.DrawBoardLayer();
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c)
      ASSERT_EQ(LayerAt(c, r), SpriteAt(g.Board[r][c])) << "cell " << c << "," << r;
}

TEST_F(GravityFixture, DoubleArrowMarksShowOnlyBetweenThePasses) {
  struct Case {
    i32 slideDir, slidePass, sprite;
  };
  const i32 block = 22;  // a blue double arrow to the right, between its passes
  // Sprite 80 shows for SlideDir 2 and sprite 78 for -2, both only on pass 1. Every other case
  // shows the block's own sprite.
  const Case cases[] = {{2, 1, 80}, {-2, 1, 78}, {2, 2, block}, {1, 1, block}, {0, 1, block}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "SlideDir " << c.slideDir << " SlidePass " << c.slidePass);
    SetPicture(g, {"..B....", ".......", "..R...."});
    g.Board[3][3] = block;
    g.ThrowCol = 3;
    g.ThrowRow = 3;
    g.SlideDir = c.slideDir;
    g.SlidePass = c.slidePass;
    g.CompactBoard();
    g.DrawBoardLayer();
    ASSERT_EQ(g.ThrowRow, 2);
    EXPECT_EQ(LayerAt(3, 2), SpriteAt(c.sprite));
    EXPECT_EQ(LayerAt(3, 1), SpriteAt(CodeOf('R')));
  }
}

TEST_F(GravityFixture, LandingRowOfTheCursorColumn) {
  g.CursorCol = 5;
  g.PulseLevel = 200;
  g.PulseStep = 15;
  g.PulseFloor = 0;

  // In an empty column the block lands on row 1 and PulseFloor becomes 90, with the pulse left
  // alone.
  g.FindLandRow();
  EXPECT_EQ(g.LandRow, 1);
  EXPECT_EQ(g.ColumnFull, 0);
  EXPECT_EQ(g.PulseFloor, 90);
  EXPECT_EQ(g.PulseLevel, 200) << "the pulse goes on undisturbed";
  EXPECT_EQ(g.PulseStep, 15);

  for (int r = 1; r <= 4; ++r) g.Board[r][5] = CodeOf('Y');
  g.FindLandRow();
  EXPECT_EQ(g.LandRow, 5);

  for (int r = 1; r <= kRows; ++r) g.Board[r][5] = CodeOf('Y');
  g.FindLandRow();
  // In a full column LandRow is 11, the wall row. ColumnFull is set and the pulse restarts at 255,
  // stepping -15 down to a floor of 135.
  EXPECT_EQ(g.LandRow, 11);
  EXPECT_EQ(g.ColumnFull, 1);
  EXPECT_EQ(g.PulseLevel, 255);
  EXPECT_EQ(g.PulseStep, -15);
  EXPECT_EQ(g.PulseFloor, 135);

  // One gap at row 10 makes it the landing row and clears the full state.
  g.Board[10][5] = kEmpty;
  g.FindLandRow();
  EXPECT_EQ(g.LandRow, 10);
  EXPECT_EQ(g.ColumnFull, 0);
  EXPECT_EQ(g.PulseFloor, 90);
}

TEST_F(GravityFixture, FullTopRowEndsTheGameOnlyWithoutPower) {
  struct Case {
    const char* top;
    i32 powerLevel, gameOver;
  };
  // A full top row ends the game at power 0 but not at power 1. A single gap never ends it, and a
  // row of W ends it too.
  const Case cases[] = {{"RGBYMRG", 0, 1}, {"RGBYMRG", 1, 0}, {"RGBYMR.", 0, 0}, {"WWWWWWW", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    ClearField(g);
    SetRow(g, kRows, c.top);
    g.PowerLevel = c.powerLevel;
    g.GameOver = 0;
    g.CheckTopOut();
    EXPECT_EQ(g.GameOver, c.gameOver);
  }
  ClearField(g);
  g.GameOver = 1;
  g.CheckTopOut();
  EXPECT_EQ(g.GameOver, 1) << "never set back here";
}

TEST_F(GravityFixture, SettleReturnsTheFallCountAndFindsTheLandingRow) {
  SetPicture(g, {"...R...", ".......", "...G..."});
  g.CursorCol = 4;
  // R at row 3 falls once onto row 2 above G, so Settle returns 1 and the cursor column lands at
  // row 3.
  EXPECT_EQ(g.Settle(), 1);
  EXPECT_EQ(g.LandRow, 3);
}

}  // namespace
}  // namespace mv::test
