// The score display, the power level, the popups over the well and the bonus countdown.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/fake_platform.h"
#include "view_fixture.h"

namespace mv::test {
namespace {

// Every test here starts from a fresh Sim with EmptyWell and PaintDistinctDigits applied to its
// game.
struct Numbers : Sim {
  Numbers() {
    EmptyWell(game);
    PaintDistinctDigits(game);
  }

  // The score display as it should look: the window background with the given text's digits in
  // the eight cells; any other character leaves its cell showing the background.
  Surface ExpectedScore(const std::string& cells, int strip) {
    Surface want(88, 16);
    // The score area is 88 by 16 and starts at (62, 8) in the window: eight cells, each 11 pixels
    // wide.
    BitBlt(want, 0, 0, 88, 16, game.Form1, 62, 8, SRCCOPY);
    // cells must hold at least eight characters. Only '0' to '9' draw; any other character leaves
    // the copied background in its cell.
    for (int i = 0; i < 8; ++i)
      if (cells[i] >= '0' && cells[i] <= '9')
        game.DrawDigit(want, strip, cells[i] - '0', 11 * i, 0);
    return want;
  }

  // A black view with the digits of text drawn from (x, y) in the popup strip.
  Surface ExpectedView(const std::string& text, int x, int y) {
    Surface want(147, 210);
    // Strip 83 is the popup strip, and its digits sit 11 pixels apart from the given x.
    for (size_t j = 0; j < text.size(); ++j)
      game.DrawDigit(want, 83, text[j] - '0', x + 11 * static_cast<int>(j), y);
    return want;
  }

  // Sets the view to black, so the drawn popups can be compared with ExpectedView's digits alone.
  void BlackView() { game.Picture1[layer::kView].SetBackColor(0); }
};

TEST(DigitDraw, ShowsTheStripWhereTheMaskIsBlackAndKeepsTheRest) {
  Numbers s;
  Surface dst(30, 20, 0x336699);
  s.game.DrawDigit(dst, 55, 4, 7, 2);
  const Surface& strip = s.game.Picture2[sprite::kHighDigits];
  // Digit 4 is read from x 44 of the strip, 11 pixels per digit. Where the mask is black, the
  // strip's own pixels show.
  EXPECT_EQ(dst.GetPixel(7 + 1, 2 + 1), strip.GetPixel(44 + 1, 1));
  EXPECT_EQ(dst.GetPixel(7 + 9, 2 + 9), strip.GetPixel(44 + 9, 9));  // bottom of the digit 4 block
  EXPECT_EQ(dst.GetPixel(7 + 5, 2 + 3), 0xFFFFFFu);                  // white inside the shape
  EXPECT_EQ(dst.GetPixel(7 + 9, 2 + 10), 0x336699u);                 // below it: white mask
  // The digit's corner, x 6 just left of the block, and x 18 just past its 11 columns all keep the
  // destination colour.
  EXPECT_EQ(dst.GetPixel(7, 2), 0x336699u);
  EXPECT_EQ(dst.GetPixel(6, 5), 0x336699u);
  EXPECT_EQ(dst.GetPixel(18, 5), 0x336699u);
}

TEST(ScoreDisplay, ShowsTheScoreRightAlignedInEightPlaces) {
  struct Case {
    i32 score;
    const char* shown;
    i32 congrats;
  } cases[] = {{0, "00000000", 0},
               {123, "00000123", 0},
               {98765432, "98765432", 0},
               {99999998, "99999998", 0},
               {99999999, "99999999", 1}};
  // Congrats turns 1 only at 99999999, the most that eight places hold; 99999998 leaves it 0.
  for (const Case& c : cases) {
    Numbers s;
    s.game.Score = c.score;
    s.game.DrawScore();
    // Strip 54 draws the ordinary score; the high-score test below expects strip 55.
    EXPECT_EQ(Differences(s.game.Picture3[panel::kScore], s.ExpectedScore(c.shown, 54)), "")
        << c.score;
    EXPECT_EQ(s.game.Congrats, c.congrats) << c.score;
    // DrawScore also puts the panel into the window at (62, 8); one pixel in the last cell, which
    // starts at x 77, checks that copy.
    EXPECT_EQ(s.game.Client.GetPixel(62 + 78, 8 + 2),
              s.game.Picture3[panel::kScore].GetPixel(78, 2));
  }
}

TEST(ScoreDisplay, ShowsTheHighScoreInRed) {
  struct Case {
    std::string high;
    const char* shown;
  } cases[] = {{"0         ", "00000000"}, {"12345     ", "00012345"}, {"   42     ", "00000042"},
               {"          ", "00000000"}, {"1234567890", "34567890"},  // only eight places fit
               {"12x4      ", "000012 4"},  // not a digit: the cell shows the background
               {"-5        ", "000000 5"},
               // As read from the settings: the text ends at its first zero character.
               {std::string("500\0\0\0\0\0\0\0", 10), "00000500"}};
  // The text is trimmed of spaces at both ends and right-aligned in eight cells: '   42     '
  // gives 00000042. A character kept inside the text, like the x in '12x4', still takes a cell of
  // its own.
  for (const Case& c : cases) {
    Numbers s;
    s.game.Score = 99999999;
    s.game.ShowHigh = 1;
    s.game.HighScore = c.high;
    // DrawScore must leave the window background untouched, even when it shows the high score.
    const Surface window = Copy(s.game.Form1);
    s.game.DrawScore();
    EXPECT_EQ(Differences(s.game.Picture3[panel::kScore], s.ExpectedScore(c.shown, 55)), "")
        << c.high.c_str();
    EXPECT_EQ(Differences(s.game.Form1, window), "") << c.high.c_str();
    EXPECT_EQ(s.game.Congrats, 1) << "the score at the cap counts whatever is shown";
  }
}

TEST(PowerLevel, SignAtSixAndDigitAtSixteen) {
  for (i32 level : {0, 9}) {
    Numbers s;
    s.game.PowerLevel = level;
    // Starting from the bare frame means the expected panel does not depend on what the panel held
    // before.
    BitBlt(s.game.Picture3[panel::kPower], 0, 0, 33, 27, s.game.Picture2[sprite::kPowerFrame], 0, 0,
           SRCCOPY);
    Surface want = Copy(s.game.Picture3[panel::kPower]);
    s.game.DrawPowerLevel();
    // The expected panel is built as the times sign, mask then image, at (6, 8), then the level's
    // digit from strip 56 at x 16.
    BitBlt(want, 6, 8, 11, 16, s.game.Picture2[sprite::kTimesMask], 0, 0, SRCERASE);
    BitBlt(want, 6, 8, 11, 16, s.game.Picture2[sprite::kTimesSign], 0, 0, SRCINVERT);
    s.game.DrawDigit(want, 56, level, 16, 8);
    EXPECT_EQ(Differences(s.game.Picture3[panel::kPower], want), "") << level;
  }
}

TEST(Popups, ColumnDecidesTheLeftEdge) {
  const int xs[8] = {0, 0, 10, 30, 52, 72, 94, 103};
  // Each left edge is the text centred on its 21-pixel column, rounded half to even and kept
  // inside the 147-pixel view. Column 3 with four digits gives 42 + 10.5 - 22 = 30.5, so 30.
  // Column 1 would start at -11.5, so 0, and column 7 at 114.5, so 103.
  for (int c = 1; c <= 7; ++c) {
    Numbers s;
    s.BlackView();
    s.game.EraseStep = 1;
    // PopupRise 11 picks the zero entry of the wobble table, which is why the other popup tests
    // use it too.
    s.game.PopupRise = 11;  // no wobble
    s.game.Popups[1] = {c, 5, 1234};
    s.game.PopupCount = 1;
    s.game.DrawPopups();
    EXPECT_EQ(Differences(s.game.Picture1[layer::kView], s.ExpectedView("1234", xs[c], 105)), "")
        << c;
  }
}

TEST(Popups, RowDecidesTheHeightAndRowTenStandsAtRowNine) {
  struct Case {
    i32 row;
    int y;
  } cases[] = {{1, 189}, {2, 168}, {9, 21}, {10, 21}};
  for (const Case& c : cases) {
    Numbers s;
    s.BlackView();
    s.game.EraseStep = 4;
    s.game.PopupRise = 11;
    s.game.Popups[1] = {3, c.row, 500};
    s.game.PopupCount = 1;
    s.game.DrawPopups();
    EXPECT_EQ(Differences(s.game.Picture1[layer::kView], s.ExpectedView("500", 36, c.y)), "")
        << c.row;
  }
}

TEST(Popups, WobbleFollowsTheRise) {
  const int wobble[16] = {4, 2, -1, -4, -2, 1, 3, 3, -1, -3, -3, 0, 3, 3, 0, -3};
  // The vertical offset is looked up by PopupRise in a table of 16 entries and added to row 5's
  // 105.
  for (i32 rise = 0; rise < 16; ++rise) {
    Numbers s;
    s.BlackView();
    s.game.EraseStep = 8;
    s.game.PopupRise = rise;
    s.game.Popups[1] = {1, 5, 60};
    s.game.PopupCount = 1;
    s.game.DrawPopups();
    EXPECT_EQ(
        Differences(s.game.Picture1[layer::kView], s.ExpectedView("60", 0, 105 + wobble[rise])), "")
        << rise;
  }
}

TEST(Popups, EveryPopupOfTheSearchIsDrawnOnlyWhileTheRunsBlink) {
  for (i32 step : {0, 1, 8, 9, 13}) {
    Numbers s;
    s.BlackView();
    s.game.EraseStep = step;
    s.game.PopupRise = 11;
    s.game.Popups[1] = {1, 1, 80};
    s.game.Popups[2] = {7, 10, 4000};
    s.game.PopupCount = 2;
    s.game.DrawPopups();
    // Both popups show while EraseStep is 1 to 8; steps 0, 9 and 13 show none. Row 10, column 7
    // puts "4000" at (103, 21).
    Surface want = s.ExpectedView(step >= 1 && step <= 8 ? "80" : "", 0, 189);
    if (step >= 1 && step <= 8)
      for (int j = 0; j < 4; ++j) s.game.DrawDigit(want, 83, "4000"[j] - '0', 103 + 11 * j, 21);
    EXPECT_EQ(Differences(s.game.Picture1[layer::kView], want), "") << step;
  }
}

TEST(BonusPopup, RisesThenBlinksAtTheTop) {
  struct Case {
    i32 step;
    int y;  // -1: not drawn
  } cases[] = {{0, -1},  {1, 205}, {2, 193}, {5, 157}, {10, 97}, {11, 97},
               {12, 97}, {13, -1}, {14, -1}, {15, 97}, {16, 97}, {17, -1},
               {22, -1}, {23, 97}, {26, -1}, {27, 97}, {28, 97}, {30, -1}};
  // The popup climbs 12 pixels a step, y = 217 - 12 × step, from 205 at step 1 to 97 at step 10.
  // From then on it stays at 97 and, from step 11, shows for two steps and hides for two. The x of
  // 46 centres the 55 pixels of five digits in the 147-pixel view.
  for (const Case& c : cases) {
    Numbers s;
    s.BlackView();
    s.game.BonusShow = 1;
    s.game.BonusStep = c.step;
    s.game.Bonus = 50000;
    s.game.DrawPopups();
    const Surface want = c.y < 0 ? s.ExpectedView("", 0, 0) : s.ExpectedView("50000", 46, c.y);
    EXPECT_EQ(Differences(s.game.Picture1[layer::kView], want), "") << c.step;
    // Below step 29, drawing never clears BonusShow.
    EXPECT_EQ(s.game.BonusShow, 1);
  }
}

TEST(BonusPopup, PaysAtStepTwentyNine) {
  struct Case {
    i32 score;
    i32 bonus;
    const char* high;
    i32 wantScore;
    const char* wantHigh;
    i32 congrats;
  } cases[] = {
      {500, 10000, "1000      ", 10500, "10500     ", 0},
      {500, 10000, "20000     ", 10500, "20000     ", 0},
      {99990000, 50000, "99990000  ", 99999999, "99999999  ", 1},
      {99999999 - 10000, 10000, "99999999  ", 99999999, "99999999  ", 1},
  };
  // At step 29 the bonus joins the score, capped at 99999999, so 99990000 + 50000, which would be
  // 100040000, ends at the cap. The ten-character high score text is replaced only when the new
  // score passes it: 10500 replaces 1000, but not 20000.
  for (const Case& c : cases) {
    Numbers s;
    s.BlackView();
    s.game.BonusShow = 1;
    s.game.BonusStep = 29;
    s.game.Bonus = c.bonus;
    s.game.Score = c.score;
    s.game.HighScore = c.high;
    s.game.GameOver = 0;
    s.game.DrawPopups();
    EXPECT_EQ(s.game.BonusStep, 0);
    EXPECT_EQ(s.game.BonusShow, 0);
    EXPECT_EQ(s.game.Score, c.wantScore);
    EXPECT_EQ(s.game.HighScore, c.wantHigh);
    EXPECT_EQ(s.game.Congrats, c.congrats);
    EXPECT_EQ(s.game.GameOver, c.congrats) << "a score at the cap ends the game";
    // The panel must show the new score zero-padded to eight digits, so paying also redraws the
    // score display.
    EXPECT_EQ(Differences(s.game.Picture3[panel::kScore],
                          s.ExpectedScore(std::string(8 - std::to_string(c.wantScore).size(), '0') +
                                              std::to_string(c.wantScore),
                                          54)),
              "");
    EXPECT_EQ(Differences(s.game.Picture1[layer::kView], s.ExpectedView("", 0, 0)), "")
        << "nothing drawn";
  }
}

// With the runs blinking and the bonus popup up at once, the composition draws both, and the
// popups' second drawing changes nothing.
TEST(BonusPopup, ComposedTogetherWithTheScorePopups) {
  Numbers s;
  // The board is blacked because ComposeView builds the view from it, and the result is then
  // compared with ExpectedView's black background.
  s.game.Picture1[layer::kBoard].SetBackColor(0);
  s.game.EraseStep = 2;
  s.game.PopupRise = 11;
  s.game.Popups[1] = {2, 3, 7};
  s.game.PopupCount = 1;
  s.game.BonusShow = 1;
  s.game.BonusStep = 20;
  s.game.Bonus = 10000;
  s.game.ComposeView();
  // At step 20 the bonus popup stands at 97 and is in a shown phase, since (20 - 11) mod 4 = 1.
  Surface want = s.ExpectedView("10000", 46, 97);
  s.game.DrawDigit(want, 83, 7, 26, 147);  // column 2 centred: 21 + 5
  EXPECT_EQ(Differences(s.game.Picture1[layer::kView], want), "");
}

TEST(Countdown, DigitsCentredInThePowerPanel) {
  struct Case {
    i32 t;
    std::vector<std::pair<int, int>> digitsAtX;
  } cases[] = {{10, {{1, 6}, {0, 16}}}, {9, {{9, 11}}}, {1, {{1, 11}}}, {0, {{0, 11}}}};
  for (const Case& c : cases) {
    Numbers s;
    // The panel is first filled with another colour, to show that the countdown repaints all of it
    // from the power frame.
    s.game.Picture3[panel::kPower].SetBackColor(0x123456);
    s.game.DrawCountdownDigits(c.t);
    Surface want = Copy(s.game.Picture2[sprite::kPowerFrame]);
    // Two digits start at x 6 and 16, and one digit at x 11. All are on row 6 and drawn from strip
    // 56.
    for (auto [d, x] : c.digitsAtX) s.game.DrawDigit(want, 56, d, x, 6);
    EXPECT_EQ(Differences(s.game.Picture3[panel::kPower], want), "") << c.t;
  }
}

}  // namespace
}  // namespace mv::test
