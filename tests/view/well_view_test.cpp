// The cursor in the board layer and the composition of the visible well view.
#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "view/palette.h"
#include "view_fixture.h"

namespace mv::test {
namespace {

constexpr Pixel kCyan = Rgb(0, 255, 255);
constexpr Pixel kWhite = 0xFFFFFF;
constexpr Pixel kBoardColour = Rgb(0xC3, 0x5A, 0xE7);

// A game standing still with an empty well and a cursor frame as the artwork has it: black with
// a cyan disc in the middle, a white highlight and a white mark in a corner.
struct WellView : Sim {
  WellView() {
    EmptyWell(game);
    Surface& frame = game.Picture2[sprite::kFirstCursor];
    frame.SetBackColor(0);
    for (int y = 8; y <= 12; ++y)
      for (int x = 8; x <= 12; ++x)
        if ((x - 10) * (x - 10) + (y - 10) * (y - 10) <= 5) frame.SetPixel(x, y, kCyan);
    frame.SetPixel(9, 9, kWhite);
    for (int x = 1; x <= 4; ++x) frame.SetPixel(x, 1, kWhite);
    game.CursorFrame = 25;
    game.CursorCol = 3;
    game.LandRow = 1;
    game.PulseLevel = 200;
    game.Picture1[layer::kBoard].SetBackColor(kBoardColour);
  }
  Pixel Board(int x, int y) const { return game.Picture1[layer::kBoard].GetPixel(x, y); }
  Pixel View(int x, int y) const { return game.Picture1[layer::kView].GetPixel(x, y); }
  // Fills the cursor column with blocks of code 7 and makes it the full column.
  void FullColumn() {
    for (int r = 1; r <= 10; ++r) game.Board[r][3] = 7;
    game.ColumnFull = 1;
    game.LandRow = 11;
  }
  Pixel BlockPixel(int x, int y) const { return game.Picture2[7].GetPixel(x, y); }
};

TEST(Cursor, FreeColumnShowsTheDiscInCyanOrRedWhileAThrowRuns) {
  struct Case {
    i32 throwing;
    Pixel disc;
    Pixel edge;
  } cases[] = {{0, Rgb(0, 200, 200), Palette[3]}, {1, Rgb(200, 0, 0), Palette[4]}};
  for (const Case& c : cases) {
    WellView s;
    s.game.ThrowActive = c.throwing;
    s.game.DrawCursor();
    // Cell (3, 1) starts at (42, 189).
    const int x0 = 42, y0 = 189;
    EXPECT_EQ(s.Board(x0 + 10, y0 + 10), c.disc);
    EXPECT_EQ(s.Board(x0 + 8, y0 + 10), c.disc);
    EXPECT_EQ(s.Board(x0 + 9, y0 + 9), kWhite);
    EXPECT_EQ(s.Board(x0 + 11, y0 + 12), c.edge);
    EXPECT_EQ(s.Board(x0 + 12, y0 + 11), c.edge);
    // The fill stops at black: the marks and the black around the disc stay.
    EXPECT_EQ(s.Board(x0 + 2, y0 + 1), kWhite);
    EXPECT_EQ(s.Board(x0 + 8, y0 + 8), 0u);
    EXPECT_EQ(s.Board(x0 + 0, y0 + 0), 0u);
    // Only the landing cell is drawn.
    EXPECT_EQ(s.Board(x0 - 1, y0 + 10), kBoardColour);
    EXPECT_EQ(s.Board(x0 + 10, y0 - 1), kBoardColour);
  }
}

TEST(Cursor, DiscFollowsThePulseFromFrameToFrame) {
  WellView s;
  s.game.DrawCursor();
  s.game.PulseLevel = 90;
  s.game.DrawCursor();
  EXPECT_EQ(s.Board(42 + 10, 189 + 10), Rgb(0, 90, 90));
  EXPECT_EQ(s.Board(42 + 11, 189 + 12), Palette[3]);
}

TEST(Cursor, FullColumnIsShadedByTheLevel) {
  WellView s;
  s.FullColumn();
  s.game.PulseLevel = 135;
  s.game.DrawCursor();
  const Pixel shade = Rgb(135, 135, 135);
  for (int r : {1, 5, 10}) {
    const int y = 210 - 21 * r;
    EXPECT_EQ(s.Board(42 + 5, y + 5), s.BlockPixel(5, 5) & shade) << r;
    EXPECT_EQ(s.Board(42, y), s.BlockPixel(0, 0) & shade) << r;
  }
  EXPECT_EQ(s.Board(41, 100), kBoardColour);
  EXPECT_EQ(s.Board(63, 100), kBoardColour);
}

TEST(Cursor, NoShadeRestoresTheFullColumnPlain) {
  WellView s;
  s.FullColumn();
  s.game.NoShade = 1;
  s.game.DrawCursor();
  EXPECT_EQ(s.Board(42 + 5, 5), s.BlockPixel(5, 5));
  EXPECT_EQ(s.Board(42 + 5, 189 + 5), s.BlockPixel(5, 5));
}

TEST(Cursor, FullColumnIsLeftAloneDuringAThrowOrTheBomb) {
  struct Case {
    i32 throwLock;
    i32 eraseStep;
    i32 bomb;
    bool drawn;
  } cases[] = {
      {1, 0, 0, false}, {0, 0, 1, false}, {1, 3, 1, false}, {1, 3, 0, true}, {0, 0, 0, true}};
  for (const Case& c : cases) {
    WellView s;
    s.FullColumn();
    s.game.ThrowLock = c.throwLock;
    s.game.EraseStep = c.eraseStep;
    s.game.BombActive = c.bomb;
    s.game.DrawCursor();
    EXPECT_EQ(s.Board(42 + 5, 105 + 5) != kBoardColour, c.drawn)
        << c.throwLock << " " << c.eraseStep << " " << c.bomb;
  }
}

TEST(Cursor, CellsBeingErasedAreNeitherRestoredNorShaded) {
  WellView s;
  s.FullColumn();
  s.game.EraseStep = 2;
  s.game.EraseMark[4][3] = 1;
  s.game.DrawCursor();
  EXPECT_EQ(s.Board(42 + 5, 126 + 5), kBoardColour);  // row 4
  EXPECT_NE(s.Board(42 + 5, 105 + 5), kBoardColour);  // row 5

  s.game.Picture1[layer::kBoard].SetBackColor(kBoardColour);
  s.game.RedrawCursorColumn();
  EXPECT_EQ(s.Board(42 + 5, 126 + 5), kBoardColour);
  EXPECT_EQ(s.Board(42 + 5, 105 + 5), s.BlockPixel(5, 5));
}

TEST(Cursor, RedrawOfAFullColumnSkipsTheGrowingBlock) {
  WellView s;
  s.FullColumn();
  s.game.ThrowStage = 3;
  s.game.ThrowRow = 10;
  s.game.RedrawCursorColumn();
  EXPECT_EQ(s.Board(42 + 5, 0 + 5), kBoardColour);
  EXPECT_EQ(s.Board(42 + 5, 21 + 5), s.BlockPixel(5, 5));
  s.game.ThrowStage = 2;
  s.game.RedrawCursorColumn();
  EXPECT_EQ(s.Board(42 + 5, 0 + 5), s.BlockPixel(5, 5));
}

TEST(Cursor, EraseCursorClearsOnlyAnEmptyLandingCell) {
  WellView s;
  s.game.DrawCursor();
  s.game.Board[1][3] = 2;  // a block has just landed in the cell
  s.game.EraseCursor();
  EXPECT_EQ(s.Board(42 + 10, 189 + 10), Rgb(0, 200, 200));

  s.game.Board[1][3] = kEmpty;
  s.game.RedrawCursorColumn();  // the free column: the same as EraseCursor
  EXPECT_EQ(s.Board(42 + 10, 189 + 10), s.game.Picture2[kEmpty].GetPixel(10, 10));

  WellView full;
  full.FullColumn();
  full.game.EraseCursor();
  EXPECT_EQ(full.Board(42 + 5, 5), kBoardColour);
}

TEST(ComposeView, CopiesTheBoardLayerAndShowsIt) {
  WellView s;
  const int before = s.os.refreshes;
  s.game.ComposeView();
  EXPECT_EQ(Differences(s.game.Picture1[layer::kView], s.game.Picture1[layer::kBoard]), "");
  EXPECT_EQ(s.os.refreshes, before + 1);
  EXPECT_EQ(s.game.Client.GetPixel(7, 58), kBoardColour);
  EXPECT_EQ(s.game.Client.GetPixel(7 + 146, 58 + 209), kBoardColour);
}

// The PAUSE picture lies at (42, 94): its first row inside the mask's white edge is row 95.
TEST(ComposeView, PauseDimsAndBlinksTheText) {
  WellView s;
  const Pixel dim = kBoardColour & Rgb(127, 127, 127);
  const Surface& text = s.game.Picture2[sprite::kPauseWord];
  s.game.Paused = 1;
  s.game.ComposeView();
  EXPECT_EQ(s.View(0, 0), dim);
  EXPECT_EQ(s.View(42, 94), dim);
  EXPECT_EQ(s.View(43, 95), text.GetPixel(1, 1));
  EXPECT_EQ(s.View(42 + 61, 94 + 19), text.GetPixel(61, 19));
  EXPECT_EQ(s.View(43, 94 + 20), dim);
  EXPECT_EQ(s.View(42 + 62, 100), dim);

  s.game.PauseBlink = 1;
  s.game.ComposeView();
  EXPECT_EQ(s.View(43, 95), dim);
}

TEST(ComposeView, BombBoxIsTintedAndFramedOverTheDimmedView) {
  WellView s;
  const Pixel dim = kBoardColour & Rgb(127, 127, 127);
  const Pixel tinted = dim ^ Palette[1];
  s.game.BombActive = 1;
  s.game.ComposeView();
  EXPECT_EQ(s.View(0, 0), dim);
  EXPECT_EQ(s.View(15, 100), dim);
  EXPECT_EQ(s.View(16 + 50, 58 + 50), tinted);
  EXPECT_EQ(s.View(16 + 1, 58 + 1), Palette[11]);
  EXPECT_EQ(s.View(16 + 50, 58), Palette[11]);
  EXPECT_EQ(s.View(16 + 114, 58 + 50), Palette[11]);
  for (auto [x, y] : {std::pair{16, 58}, {130, 58}, {130, 151}, {16, 151}})
    EXPECT_EQ(s.View(x, y), tinted) << x << "," << y;
  EXPECT_EQ(s.View(131, 100), dim);
  EXPECT_EQ(s.View(66, 152), dim);
}

TEST(ComposeView, PauseDuringTheBombDimsTwiceWithTheTextOnTop) {
  WellView s;
  const Pixel grey = Rgb(127, 127, 127);
  const Pixel tinted = (kBoardColour & grey) ^ Palette[1];
  s.game.BombActive = 1;
  s.game.Paused = 1;
  s.game.ComposeView();
  EXPECT_EQ(s.View(16 + 50, 58 + 80), tinted & grey);
  EXPECT_EQ(s.View(16 + 50, 58 + 1), Palette[11] & grey);
  EXPECT_EQ(s.View(43, 95), s.game.Picture2[sprite::kPauseWord].GetPixel(1, 1));
}

TEST(ComposeView, ScorePopupsShowOnlyWhileTheRunsBlink) {
  for (i32 step : {0, 1, 8, 9}) {
    WellView s;
    PaintDistinctDigits(s.game);
    s.game.Popups[1] = {1, 5, 7};
    s.game.PopupCount = 1;
    s.game.EraseStep = step;
    s.game.ComposeView();
    const bool drawn = s.View(2, 105 + 4 + 2) != kBoardColour;  // wobble 4 at rise 0
    EXPECT_EQ(drawn, step >= 1 && step <= 8) << step;
  }
}

// A composition copies only what changed on the board while the view is the board alone; after
// an overlay, or a drawing on the view itself, it starts again from the whole board. Either way the
// view and the client picture end up as a full composition would leave them.
TEST(ComposeView, CopiesOnlyTheChangesWhileTheViewIsTheBoardAlone) {
  const Pixel mark = Rgb(1, 2, 3);
  struct Case {
    const char* what;
    void (*between)(Game&);
  } cases[] = {
      {"a cell drawn on the board",
       [](Game& g) { g.Picture1[layer::kBoard].SetPixel(70, 30, Rgb(1, 2, 3)); }},
      {"a pause and its end",
       [](Game& g) {
         g.Paused = 1;
         g.ComposeView();
         g.Paused = 0;
       }},
      {"words drawn on the view",
       [](Game& g) { g.Picture1[layer::kView].SetPixel(5, 100, Rgb(1, 2, 3)); }},
      {"the bomb over",
       [](Game& g) {
         g.BombActive = 1;
         g.ComposeView();
         g.BombActive = 0;
       }},
  };
  for (const Case& c : cases) {
    WellView s;
    s.game.ComposeView();
    s.game.ComposeView();  // nothing changed: nothing to show
    c.between(s.game);
    s.game.ComposeView();
    const Surface& view = s.game.Picture1[layer::kView];
    EXPECT_EQ(Differences(view, s.game.Picture1[layer::kBoard]), "") << c.what;
    Surface shown(view.Width(), view.Height());
    BitBlt(shown, 0, 0, view.Width(), view.Height(), s.game.Client, view.Left, view.Top, SRCCOPY);
    EXPECT_EQ(Differences(shown, view), "") << c.what;
  }
  WellView s;
  s.game.ComposeView();
  const int before = s.os.refreshes;
  s.game.ComposeView();
  EXPECT_EQ(s.os.refreshes, before) << "a composition that changes nothing shows nothing";
  s.game.Picture1[layer::kBoard].SetPixel(70, 30, mark);
  s.game.ComposeView();
  EXPECT_EQ(s.os.refreshes, before + 1);
  EXPECT_EQ(s.View(70, 30), mark);
}

}  // namespace
}  // namespace mv::test
