// The push of an arrow block: which cells of its row move, where they go, how the row is
// committed, and how the thrown block is followed and turned plain.
#include <gtest/gtest.h>

#include <random>

#include "board_text.h"
#include "support/fake_platform.h"

namespace mv::test {
namespace {

constexpr i32 kBlueLeft = 7;
constexpr i32 kBlueRight = 12;
constexpr i32 kBlueDoubleLeft = 17;
constexpr i32 kBlue = 2;

struct SlideFixture : ::testing::Test {
  SlideFixture() { s.Start(); }

  // The row is written from column 1 to 7; '*' is the thrown arrow block.
  void Land(int row, std::string_view text, i32 arrow) {
    const size_t at = text.find('*');
    std::string plain(text);
    plain[at] = '.';
    SetRow(g, row, plain);
    g.ThrowCol = static_cast<i32>(at) + 1;
    g.ThrowRow = row;
    g.Board[row][g.ThrowCol] = arrow;
    g.SlideDir = SlideOf(arrow);
    g.SlidePass = 1;
  }
  // One pass as the slide sequence runs it: snapshot and mask, seven built steps, the commit and
  // the thrown block's cell drawn again.
  void Pass() {
    g.SnapBoard();
    g.MarkSlideCells();
    for (int step = 1; step <= 7; ++step) g.BuildSlideRow();
    g.CommitSlide();
    if (g.SlideDir == -1 || g.SlideDir == 1 || g.SlidePass == 2)
      g.DrawBoardCell(g.ThrowRow, g.ThrowCol);
  }
  Pixel LayerAt(int c, int r) const {
    return g.Picture1[layer::kBoard].GetPixel(CellX(c) + 10, CellY(r) + 10);
  }

  Sim s;
  Game& g = s.game;
};

struct SlideCase {
  i32 arrow;
  const char* before;
  const char* after;
  i32 throwColAfter;
};

TEST_F(SlideFixture, SingleArrowPassesOfTheTable) {
  const SlideCase cases[] = {
      {kBlueLeft, ".RG*.Y.", "RGB..Y.", 3},  {kBlueLeft, "*......", "......B", 7},
      {kBlueLeft, "*....RG", "....RGB", 7},  {kBlueRight, "......*", "B......", 1},
      {kBlueRight, "RG*YRGY", "YRGBYRG", 4}, {kBlueLeft, "R...*GY", "R..B.GY", 4},
      {kBlueRight, "R*G....", "R.BG...", 3},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.before);
    ClearField(g);
    Land(1, c.before, c.arrow);
    Pass();
    EXPECT_EQ(RowText(g, 1), c.after);
    EXPECT_EQ(g.ThrowCol, c.throwColAfter);
    EXPECT_EQ(g.ThrowRow, 1);
    EXPECT_EQ(g.Board[1][g.ThrowCol], kBlue) << "plain after its last pass";
    EXPECT_EQ(LayerAt(g.ThrowCol, 1), g.Picture2[kBlue].GetPixel(10, 10));
  }
}

TEST_F(SlideFixture, DuringThePassMovedBlocksAlreadyStandInTheirNewCells) {
  Land(1, ".RG*.Y.", kBlueLeft);
  g.SnapBoard();
  g.MarkSlideCells();
  EXPECT_EQ(std::vector<i32>(g.SlideMask + 1, g.SlideMask + 8),
            (std::vector<i32>{0, 1, 1, 1, 0, 0, 0}));
  g.BuildSlideRow();
  const i32 R = CodeOf('R'), G = CodeOf('G'), Y = CodeOf('Y'), _ = kEmpty;
  EXPECT_EQ(std::vector<i32>(g.SlideRow + 1, g.SlideRow + 8),
            (std::vector<i32>{R, G, kBlueLeft, _, _, Y, _}));
  EXPECT_EQ(std::vector<i32>(&g.Board[1][1], &g.Board[1][8]),
            (std::vector<i32>{R, G, kBlueLeft, kBlueLeft, _, Y, _}))
      << "the old cell still holds the block until the commit";
}

// The row read from the thrown block onward in the slide's direction, around the edge: the
// blocks up to the first gap each move one place along it, so the gap is filled and the thrown
// block's place is left empty; a full row turns by one.
std::string Pushed(const std::string& row, int throwCol, int dir) {
  std::vector<int> order;
  for (int k = 0; k < kCols; ++k) order.push_back((throwCol - 1 + dir * k + 2 * kCols) % kCols);
  int gap = -1;
  for (int k = 0; k < kCols && gap < 0; ++k)
    if (row[order[k]] == '.') gap = k;
  std::string out = row;
  if (gap < 0) {
    for (int k = 0; k < kCols; ++k) out[order[(k + 1) % kCols]] = row[order[k]];
  } else {
    for (int k = gap; k >= 1; --k) out[order[k]] = row[order[k - 1]];
    out[order[0]] = '.';
  }
  return out;
}

TEST_F(SlideFixture, EveryRowAndColumnMovesOnlyTheGroupInFront) {
  std::mt19937 rng(7);
  for (int occupied = 1; occupied < 1 << kCols; ++occupied)
    for (int throwCol = 1; throwCol <= kCols; ++throwCol) {
      if (!(occupied & 1 << (throwCol - 1))) continue;
      for (i32 arrow : {kBlueLeft, kBlueRight}) {
        std::string row(kCols, '.');
        for (int c = 0; c < kCols; ++c)
          if (occupied & 1 << c) row[c] = "RGYM"[rng() % 4];
        row[throwCol - 1] = '*';
        std::string expected = row;
        expected[throwCol - 1] = 'B';
        expected = Pushed(expected, throwCol, SlideOf(arrow));
        SCOPED_TRACE(row + (arrow == kBlueLeft ? " left" : " right"));
        ClearField(g);
        Land(1, row, arrow);
        Pass();
        ASSERT_EQ(RowText(g, 1), expected);
        ASSERT_EQ(g.Board[1][g.ThrowCol], kBlue);
        ASSERT_EQ(expected.find('B') + 1, static_cast<size_t>(g.ThrowCol));
      }
    }
}

TEST_F(SlideFixture, BlocksBehindTheArrowAndInOtherRowsStay) {
  SetPicture(g, {"RGYM*G.", "MYGRYGM"});
  g.Board[2][5] = kBlueRight;
  g.ThrowCol = 5;
  g.ThrowRow = 2;
  g.SlideDir = 1;
  g.SlidePass = 1;
  Pass();
  EXPECT_EQ(RowText(g, 2), "RGYM.BG");
  EXPECT_EQ(RowText(g, 1), "MYGRYGM");
}

TEST_F(SlideFixture, DoubleArrowPushesAgainFromWhereItFell) {
  SetPicture(g, {"..*....", "R.RGGG."});
  Land(2, "..*....", kBlueDoubleLeft);

  Pass();
  EXPECT_EQ(g.Board[2][2], kBlueDoubleLeft) << "keeps its arrows after the first pass";
  EXPECT_EQ(g.ThrowCol, 2);

  // What the slide sequence does between the passes.
  EXPECT_EQ(g.Settle(), 1);
  EXPECT_EQ(g.ThrowRow, 1);
  g.SlidePass = 2;

  Pass();
  EXPECT_EQ(RowText(g, 1), "B.RGGGR");
  EXPECT_EQ(RowText(g, 2), ".......");
  EXPECT_EQ(g.ThrowCol, 1);
}

TEST_F(SlideFixture, NoSlideMovesNothing) {
  ClearField(g);
  SetRow(g, 1, "RGB.YRG");
  g.ThrowCol = 2;
  g.ThrowRow = 1;
  g.SlideDir = 0;
  g.MarkSlideCells();
  for (int c = 1; c <= kCols; ++c) EXPECT_EQ(g.SlideMask[c], 0);
  EXPECT_EQ(g.SlideDestination(4), 4);
}

}  // namespace
}  // namespace mv::test
