// The run search against a second, independent reading of what a run is: a stretch of a line
// that holds no empty cell, no arrow block and at most one colour, and that cannot be made longer
// at either end. Every such stretch that is long enough is a run; its first cell is its left end
// (its lowest cell in a column). Both are compared on many random wells.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "board_text.h"
#include "support/fake_platform.h"

namespace mv::test {
namespace {

struct Cell {
  int col, row;
};
using Line = std::vector<Cell>;

// Every line of the well in the order the search visits them: the columns, the rows, then the
// diagonals running down to the right and those running up to the right, each from the left.
std::vector<Line> AllLines() {
  std::vector<Line> lines;
  for (int c = 1; c <= kCols; ++c) {
    Line l;
    for (int r = 1; r <= kRows; ++r) l.push_back({c, r});
    lines.push_back(l);
  }
  for (int r = 1; r <= kRows; ++r) {
    Line l;
    for (int c = 1; c <= kCols; ++c) l.push_back({c, r});
    lines.push_back(l);
  }
  for (int sum = 2; sum <= kCols + kRows; ++sum) {  // down-right: column + row is constant
    Line l;
    for (int c = 1; c <= kCols; ++c)
      if (sum - c >= 1 && sum - c <= kRows) l.push_back({c, sum - c});
    if (l.size() >= 3) lines.push_back(l);
  }
  for (int diff = 1 - kCols; diff <= kRows - 1; ++diff) {  // up-right: row - column is constant
    Line l;
    for (int c = 1; c <= kCols; ++c)
      if (c + diff >= 1 && c + diff <= kRows) l.push_back({c, c + diff});
    if (l.size() >= 3) lines.push_back(l);
  }
  return lines;
}

// The colour a stretch of cells agrees on: -1 when it holds only wildcards, -2 when it cannot
// be one run (an empty cell, an arrow, or two colours).
int AgreedColour(const std::vector<i32>& codes, size_t a, size_t b) {
  int colour = -1;
  for (size_t i = a; i <= b; ++i) {
    const i32 k = codes[i];
    if (k == kWild) continue;
    if (k < 0 || k > 4) return -2;
    if (colour >= 0 && colour != k) return -2;
    colour = k;
  }
  return colour;
}

struct Found {
  Cell first;
  int length;
  int colour;
};

std::vector<Found> RunsOfLine(const Game& g, const Line& line, int minLength) {
  std::vector<i32> codes;
  for (const Cell& cell : line) codes.push_back(g.Board[cell.row][cell.col]);
  const size_t n = codes.size();
  std::vector<Found> runs;
  for (size_t a = 0; a < n; ++a)
    for (size_t b = a + minLength - 1; b < n; ++b) {
      const int colour = AgreedColour(codes, a, b);
      if (colour == -2) continue;
      const bool longerLeft = a > 0 && AgreedColour(codes, a - 1, b) != -2;
      const bool longerRight = b + 1 < n && AgreedColour(codes, a, b + 1) != -2;
      if (!longerLeft && !longerRight)
        runs.push_back({line[a], static_cast<int>(b - a + 1), colour});
    }
  return runs;
}

struct Outcome {
  int marks[kRows + 1][kCols + 1] = {};
  std::vector<Popup> popups;
  i32 score = 0;
  int pending[5] = {};
};

Outcome BruteForce(const Game& g, int pendingBefore[5]) {
  // Points of one run by its length, in units of 500, before the chain and power multipliers.
  static const int kUnits[11] = {0, 0, 0, 3, 8, 15, 24, 35, 48, 63, 80};
  Outcome out;
  std::copy(pendingBefore, pendingBefore + 5, out.pending);
  out.score = g.Score;
  const int multiplier = (g.Chain - 1) * (g.PowerLevel > 0 ? g.PowerLevel + 1 : 1);
  for (const Line& line : AllLines()) {
    for (const Found& run : RunsOfLine(g, line, g.RunNeed + 1)) {
      const bool vertical = line.front().col == line.back().col;
      const int dc = vertical ? 0 : 1;
      const int dr = vertical ? 1 : (line.size() > 1 ? line[1].row - line[0].row : 0);
      for (int i = 0; i < run.length; ++i)
        out.marks[run.first.row + dr * i][run.first.col + dc * i] = 1;
      const i32 points = kUnits[run.length] * 500 * multiplier;
      out.popups.push_back({run.first.col, run.first.row, points});
      out.score += points;
      if (g.RunNeed == 3)
        for (int k = 0; k < 5; ++k)
          if ((run.colour == k || run.colour == -1) && out.pending[k] == 0) out.pending[k] = 21;
    }
  }
  return out;
}

// A random well: a few colours so that runs are common, with wildcards, gaps and now and then
// an arrow block, which no run may cross.
void RandomBoard(Game& g, std::mt19937& rng) {
  ClearField(g);
  const int colours = 1 + rng() % 3;
  const int wildPercent = rng() % 35;
  const int emptyPercent = rng() % 30;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      const int roll = rng() % 100;
      i32 code = static_cast<i32>(rng() % colours);
      if (roll < wildPercent)
        code = kWild;
      else if (roll < wildPercent + emptyPercent)
        code = kEmpty;
      else if (roll < wildPercent + emptyPercent + 3)
        code = 5 + static_cast<i32>(rng() % 20);
      g.Board[r][c] = code;
    }
}

TEST(RunsBruteForce, AgreesWithTheIndependentReadingOnRandomWells) {
  Sim s;
  s.Start();
  Game& g = s.game;
  std::mt19937 rng(20240611);
  int boardsWithRuns = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    RandomBoard(g, rng);
    g.RunNeed = trial % 2 == 0 ? 3 : 2;
    g.Chain = 2 + static_cast<i32>(rng() % 4);
    g.PowerLevel = static_cast<i32>(rng() % 10);
    g.Score = static_cast<i32>(rng() % 1000) * 500;
    int pending[5];
    for (int k = 0; k < 5; ++k) pending[k] = g.GaugePending[1][k] = rng() % 3 == 0 ? 9 : 0;

    const Outcome expected = BruteForce(g, pending);
    g.FindRuns();

    std::string well = "trial " + std::to_string(trial) + ", RunNeed " + std::to_string(g.RunNeed);
    for (int r = kRows; r >= 1; --r) well += "\n" + RowText(g, r);
    SCOPED_TRACE(well);
    ASSERT_EQ(g.PopupCount, static_cast<i32>(expected.popups.size()));
    for (size_t i = 0; i < expected.popups.size(); ++i) {
      ASSERT_EQ(g.Popups[i + 1].Col, expected.popups[i].Col) << "popup " << i + 1;
      ASSERT_EQ(g.Popups[i + 1].Row, expected.popups[i].Row) << "popup " << i + 1;
      ASSERT_EQ(g.Popups[i + 1].Points, expected.popups[i].Points) << "popup " << i + 1;
    }
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kCols; ++c)
        ASSERT_EQ(g.EraseMark[r][c], expected.marks[r][c]) << "cell " << c << "," << r;
    ASSERT_EQ(g.Score, expected.score);
    for (int k = 0; k < 5; ++k) ASSERT_EQ(g.GaugePending[1][k], expected.pending[k]) << k;
    boardsWithRuns += g.Matched;
  }
  EXPECT_GT(boardsWithRuns, 5000) << "the random wells should hold runs often";
}

}  // namespace
}  // namespace mv::test
