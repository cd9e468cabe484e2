// The run search: which cells vanish, the popups and points, the gauge colours, the relief of the
// pace after a hit, the score cap and the high score.
#include <gtest/gtest.h>

#include "board_text.h"
#include "support/fake_platform.h"

namespace mv::test {
namespace {

// Each test starts a game, then sets Chain 2 and PowerLevel 0; at those values every expected
// popup is its listed units times 500, and RunNeed 3 means a run needs at least four cells.
struct RunsFixture : ::testing::Test {
  RunsFixture() {
    s.Start();
    g.RunNeed = 3;
    g.Chain = 2;
    g.PowerLevel = 0;
    g.Score = 0;
  }
  // Marks of the lowest rows, drawn like a picture: the first line is the highest row.
  std::vector<std::string> MarkPicture(int rows) const {
    std::vector<std::string> picture;
    for (int r = rows; r >= 1; --r) {
      std::string line;
      for (int c = 1; c <= kCols; ++c) line += g.EraseMark[r][c] ? 'x' : '.';
      picture.push_back(line);
    }
    return picture;
  }
  int MarkCount() const {
    int n = 0;
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kCols; ++c) n += g.EraseMark[r][c];
    return n;
  }
  // One character per colour index 0 to 4 whose pending gauge entry is nonzero, in index order, so
  // an expected string must list its colours in that order.
  std::string Collected() const {
    std::string s;
    for (int k = 0; k < 5; ++k)
      if (g.GaugePending[1][k] != 0) s += CharOf(k);
    return s;
  }
  Sim s;
  Game& g = s.game;
};

struct ExpectedPopup {
  i32 col, row, units;  // points in units of 500
};

struct RunCase {
  const char* name;
  std::vector<std::string> board;
  i32 runNeed;
  std::vector<ExpectedPopup> popups;
  std::vector<std::string> marks;  // same shape as the board, 'x' = marked
  std::string collected;           // colours that became pending in the gauge
};

// The letters of a column picture are reused for its marks: each 'W' becomes 'x', so the marks
// have the same shape as a board built with Column.
std::vector<std::string> Marks(std::string_view fromBottom) {
  std::vector<std::string> picture = Column(fromBottom);
  for (std::string& line : picture) std::replace(line.begin(), line.end(), 'W', 'x');
  return picture;
}

// Worked example, "a wall ends a column": ten cells give a run of six from row 1 (24 units) and
// one of four from row 7 (8 units); the row above is wall, so the second run ends at row 10.
const RunCase kRunCases[] = {
    {"four of a colour", Column("RRRR"), 3, {{1, 1, 8}}, Marks("WWWW"), "R"},
    {"three is too short", Column("RRR"), 3, {}, Marks("..."), ""},
    {"three in the bonus period", Column("RRR"), 2, {{1, 1, 3}}, Marks("WWW"), ""},
    {"wildcard first", Column("WRRR"), 3, {{1, 1, 8}}, Marks("WWWW"), "R"},
    {"wildcard inside", Column("RWRR"), 3, {{1, 1, 8}}, Marks("WWWW"), "R"},
    {"shared wildcards", Column("RRWWGG"), 3, {{1, 1, 8}, {1, 3, 8}}, Marks("WWWWWW"), "RG"},
    {"wildcards end the only run", Column("RRWWG"), 3, {{1, 1, 8}}, Marks("WWWW."), "R"},
    {"short run lends its wildcards", Column("RWWGG"), 3, {{1, 2, 8}}, Marks(".WWWW"), "G"},
    {"three then four", Column("RRRGGGG"), 3, {{1, 4, 8}}, Marks("...WWWW"), "G"},
    {"wildcards alone", Column("WWWW"), 3, {{1, 1, 8}}, Marks("WWWW"), "RGBYM"},
    {"wildcards alone, too short", Column("WWW"), 3, {}, Marks("..."), ""},
    {"a wall ends a column",
     Column("GGGGGGRRRR"),
     3,
     {{1, 1, 24}, {1, 7, 8}},
     Marks("WWWWWWWWWW"),
     "RG"},
    {"full row is one run", {"RRRRRRR"}, 3, {{1, 1, 35}}, {"xxxxxxx"}, "R"},
    {"full row with a wildcard", {"GWGGGGG"}, 3, {{1, 1, 35}}, {"xxxxxxx"}, "G"},
    {"a gap splits a row", {"RRR.RRR"}, 3, {}, {"......."}, ""},
    {"crossing runs mark their cell once",
     {".R.....", ".R.....", "RRRR...", "GRBY..."},
     3,
     {{2, 1, 8}, {1, 2, 8}},
     {".x.....", ".x.....", "xxxx...", ".x....."},
     "R"},
    {"down-right diagonal",
     {"Y......", "BY.....", "GBY....", "RGBY..."},
     3,
     {{1, 4, 8}},
     {"x......", ".x.....", "..x....", "...x..."},
     "Y"},
    {"up-right diagonal",
     {"...R...", "..RG...", ".RGB...", "RGBY..."},
     3,
     {{1, 1, 8}},
     {"...x...", "..x....", ".x.....", "x......"},
     "R"},
    {"three-cell diagonals outside the bonus period",
     {"R.....R", "GR...RG", "BYR.RGB"},
     3,
     {},
     {".......", ".......", "......."},
     ""},
    {"three-cell diagonals in the bonus period",
     {"R.....R", "GR...RG", "BYR.RGB"},
     2,
     {{1, 3, 3}, {5, 1, 3}},
     {"x.....x", ".x...x.", "..x.x.."},
     ""},
};

// Prints the case's name in failure messages instead of the bytes of the whole struct.
void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

class RunCases : public RunsFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunCases, MarksPopupsPointsAndGauge) {
  const RunCase& c = GetParam();
  SetPicture(g, c.board);
  g.RunNeed = c.runNeed;
  g.FindRuns();

  EXPECT_EQ(MarkPicture(static_cast<int>(c.board.size())), c.marks);
  int expectedMarks = 0;
  for (const std::string& line : c.marks)
    expectedMarks += std::count(line.begin(), line.end(), 'x');
  EXPECT_EQ(MarkCount(), expectedMarks) << "marks outside the rows given";

  ASSERT_EQ(g.PopupCount, static_cast<i32>(c.popups.size()));
  i32 total = 0;
  for (size_t i = 0; i < c.popups.size(); ++i) {
    const Popup& p = g.Popups[i + 1];
    EXPECT_EQ(p.Col, c.popups[i].col) << "popup " << i + 1;
    EXPECT_EQ(p.Row, c.popups[i].row) << "popup " << i + 1;
    EXPECT_EQ(p.Points, c.popups[i].units * 500) << "popup " << i + 1;
    total += p.Points;
  }
  EXPECT_EQ(g.Score, total);
  EXPECT_EQ(g.Matched, c.popups.empty() ? 0 : 1);
  EXPECT_EQ(Collected(), c.collected);
}

// Test names may hold only letters, digits and underscores, so every other character of a case
// name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Runs, RunCases, ::testing::ValuesIn(kRunCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// Ten cells give 80 units; the expected points are 80 × 500 × (Chain − 1 = 2) × (PowerLevel + 1 =
// 10), which is 800000.
TEST_F(RunsFixture, ChainAndPowerLevelMultiplyThePoints) {
  SetPicture(g, Column("RRRRRRRRRR"));
  g.Chain = 3;
  g.PowerLevel = 9;
  g.FindRuns();
  ASSERT_EQ(g.PopupCount, 1);
  EXPECT_EQ(g.Popups[1].Points, 80 * 500 * 2 * 10);
  EXPECT_EQ(g.Score, 800000);
}

// Colour 0 was already pending at 15 and keeps both its entries; the four other colours get 21 in
// the first gauge row and -2 in the second.
TEST_F(RunsFixture, CollectedColourGetsItsIconSizeAndAPendingOneIsLeftAlone) {
  g.GaugePending[1][0] = 15;
  g.GaugePending[2][0] = 2;
  SetPicture(g, Column("WWWW"));
  g.FindRuns();
  EXPECT_EQ(g.GaugePending[1][0], 15);
  EXPECT_EQ(g.GaugePending[2][0], 2);
  for (int k = 1; k < 5; ++k) {
    EXPECT_EQ(g.GaugePending[1][k], 21);
    EXPECT_EQ(g.GaugePending[2][k], -2);
  }
}

// After the second search, the column marks of the first are gone from row 2, and popup 2 of the
// first search reads zero.
TEST_F(RunsFixture, EverySearchStartsAfresh) {
  SetPicture(g, Column("RRRRRRR"));
  g.FindRuns();
  SetPicture(g, {"GGGG..."});
  g.FindRuns();
  EXPECT_EQ(g.PopupCount, 1);
  EXPECT_EQ(g.Popups[2].Points, 0) << "entries of the earlier search are gone";
  EXPECT_EQ(MarkPicture(2), (std::vector<std::string>{".......", "xxxx..."}));
}

struct ReliefCase {
  const char* name;
  i32 runNeed, drop, base, slot3;
  std::string board;  // column 1 from row 1
  i32 dropAfter, slot3After, reliefAfter;
  bool slotLastSet;
};

// The drop interval rises by 40 after a hit: 250 becomes 290 and 260 becomes 300, while 270 and
// 280 also end at 300. In the first two cases the throw slot's period follows it; in the last two
// it stays where it was. On a hit ReliefLeft goes from 2 to 5. RRR with RunNeed 2 is a hit, yet it
// brings no relief.
TEST_F(RunsFixture, ReliefAfterAHit) {
  const ReliefCase cases[] = {
      {"hit at 250 ms", 3, 250, 250, 250, "RRRR", 290, 290, 5, true},
      {"hit at 260 ms", 3, 260, 260, 260, "RRRR", 300, 300, 5, true},
      {"hit while relieved at 270 ms", 3, 270, 230, 270, "RRRR", 300, 270, 5, true},
      {"hit at 280 ms", 3, 280, 280, 280, "RRRR", 300, 280, 5, true},
      {"no hit", 3, 250, 250, 250, "RRR", 250, 250, 2, false},
      {"hit in the bonus period", 2, 250, 250, 250, "RRR", 250, 250, 2, false},
  };
  for (const ReliefCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetPicture(g, Column(c.board));
    g.RunNeed = c.runNeed;
    g.DropInterval = c.drop;
    g.BaseInterval = c.base;
    g.SlotInterval[slot::kThrow] = c.slot3;
    g.ReliefLeft = 2;
    g.SlotLast[slot::kThrow] = 7;
    // Moves the clock so that the stamp a relief writes differs from the planted 7.
    s.os.now += 100;
    g.FindRuns();
    EXPECT_EQ(g.DropInterval, c.dropAfter);
    EXPECT_EQ(g.BaseInterval, c.base);
    EXPECT_EQ(g.SlotInterval[slot::kThrow], c.slot3After);
    EXPECT_EQ(g.ReliefLeft, c.reliefAfter);
    EXPECT_EQ(g.SlotLast[slot::kThrow], c.slotLastSet ? static_cast<i32>(s.os.now) : 7);
  }
}

// Eight cells are 48 units, which is 24000 points. The popup keeps the full amount, but the score
// stops at the cap. The high score text is that number left-aligned in ten characters.
TEST_F(RunsFixture, ScoreStopsAtTheCapAndRaisesTheHighScore) {
  g.Score = kScoreCap - 1000;
  g.SetHighScore(12345);
  SetPicture(g, Column("RRRRRRRR"));
  g.FindRuns();
  EXPECT_EQ(g.Popups[1].Points, 48 * 500);
  EXPECT_EQ(g.Score, kScoreCap);
  EXPECT_EQ(g.HighScore, "99999999  ");
}

// Text with no number counts as zero, so the 4000 from a four-cell run replaces it.
TEST_F(RunsFixture, HighScoreWithoutANumberCountsAsNothing) {
  g.HighScore = "abcdefghij";
  SetPicture(g, Column("RRRR"));
  g.FindRuns();
  EXPECT_EQ(g.HighScore, "4000      ");
}

TEST_F(RunsFixture, HigherHighScoreIsKept) {
  g.SetHighScore(5000);
  SetPicture(g, Column("RRRR"));
  g.FindRuns();
  EXPECT_EQ(g.HighScore, "5000      ");
}

// Even with no run, the score is clamped from cap + 5 down to the cap and the high score is raised
// to match.
TEST_F(RunsFixture, NoRunLeavesTheDisplayChoiceButStillCapsTheScore) {
  SetPicture(g, Column("RGBYM"));
  g.ShowHigh = 1;
  g.Score = kScoreCap + 5;
  g.FindRuns();
  EXPECT_EQ(g.Matched, 0);
  EXPECT_EQ(g.PopupCount, 0);
  EXPECT_EQ(g.ShowHigh, 1);
  EXPECT_EQ(g.Score, kScoreCap);
  EXPECT_EQ(g.HighScore, "99999999  ");
}

TEST_F(RunsFixture, HitShowsTheCurrentScore) {
  SetPicture(g, Column("RRRR"));
  g.ShowHigh = 1;
  g.FindRuns();
  EXPECT_EQ(g.ShowHigh, 0);
}

TEST_F(RunsFixture, SearchLeavesTheBoardAsItWas) {
  SetPicture(g, {"RRRRRRR", "GGGGWGG", "WWWWWWW"});
  // Sized like the whole board array, so the border rows and columns are compared too.
  i32 before[12][9];
  std::copy(&g.Board[0][0], &g.Board[0][0] + 12 * 9, &before[0][0]);
  g.FindRuns();
  EXPECT_TRUE(std::equal(&g.Board[0][0], &g.Board[0][0] + 12 * 9, &before[0][0]));
}

}  // namespace
}  // namespace mv::test
