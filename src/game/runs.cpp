// The run search: which blocks vanish, what they are worth, and what a hit does to the pace.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/game.h"

namespace mv {

namespace {

// The points of a run grow with its length and with the chain it completes, in steps of this.
constexpr i32 kPopupPoints = 500;

// One line of the well as the scan sees it: cells 1 to n, the cell after the last (a wall), and
// where each cell lies.
struct Line {
  i32 n = 0;
  i32 p[kRows + 2] = {};
  i32 col[kRows + 2] = {};
  i32 row[kRows + 2] = {};
};

// Start cell (column, row) and length of the twelve diagonals of each family.
struct Diagonal {
  i32 downCol, downRow, upCol, upRow, length;
};
constexpr Diagonal kDiagonals[13] = {
    {},
    {1, 3, 5, 1, 3},
    {1, 4, 4, 1, 4},
    {1, 5, 3, 1, 5},
    {1, 6, 2, 1, 6},
    {1, 7, 1, 1, 7},
    {1, 8, 1, 2, 7},
    {1, 9, 1, 3, 7},
    {1, 10, 1, 4, 7},
    {2, 10, 1, 5, 6},
    {3, 10, 1, 6, 5},
    {4, 10, 1, 7, 4},
    {5, 10, 1, 8, 3},
};

i32 Saturate(std::int64_t v) {
  return static_cast<i32>(std::min<std::int64_t>(v, std::numeric_limits<i32>::max()));
}

void CollectColour(Game& g, i32 colour) {
  if (g.GaugePending[1][colour] != 0) return;
  g.GaugePending[1][colour] = 21;
  g.GaugePending[2][colour] = -2;
}

// Everything a counted run does: cells p(j) to p(j + l).
void RunActions(Game& g, const Line& line, i32 j, i32 l) {
  const i32 length = l + 1;
  for (i32 k = j; k <= j + l; ++k) g.EraseMark[line.row[k]][line.col[k]] = 1;

  std::int64_t points = std::int64_t{length - 2} * kPopupPoints * length * (g.Chain - 1);
  if (g.PowerLevel > 0) points *= g.PowerLevel + 1;
  ++g.PopupCount;
  g.Popups[g.PopupCount] = {line.col[j], line.row[j], Saturate(points)};
  g.Score = Saturate(std::int64_t{g.Score} + points);
  g.Matched = 1;

  if (g.RunNeed != kNormalNeed) return;
  if (g.RunColor != kWild) {
    CollectColour(g, g.RunColor);
  } else {
    for (i32 colour = 0; colour < 5; ++colour) CollectColour(g, colour);
  }
}

// Length beyond the first cell of the run that starts at j; leaves its colour in RunColor.
i32 MeasureRun(Game& g, const Line& line, i32 j) {
  g.RunColor = line.p[j];
  i32 l = 0;
  for (i32 k = 1; j + k <= line.n; ++k) {
    const i32 q = line.p[j + k];
    if (g.RunColor == kWild) {
      if (!IsRunColour(q) && q != kWild) break;
      if (q != kWild) g.RunColor = q;
    } else if (q != g.RunColor && q != kWild) {
      break;
    }
    ++l;
  }
  return l;
}

// Wildcards at the end of a run that a block of another colour follows begin the next run too.
i32 NextStart(const Line& line, i32 j, i32 l) {
  if (l == 0) return j + 1;
  i32 e = j + l;
  if (IsRunColour(line.p[e + 1])) {
    while (line.p[e] == kWild) --e;
  }
  // Only a run of wildcards alone could walk back past its start, and a colour after it would
  // have joined it; the scan still always moves on.
  return std::max(e + 1, j + 1);
}

void ScanLine(Game& g, const Line& line) {
  i32 j = 1;
  while (j <= line.n - g.RunNeed) {
    if (!IsRunColour(line.p[j]) && line.p[j] != kWild) {
      ++j;
      continue;
    }
    const i32 l = MeasureRun(g, line, j);
    if (l >= g.RunNeed) RunActions(g, line, j, l);
    j = NextStart(line, j, l);
  }
}

Line ColumnLine(const Game& g, i32 c) {
  Line line;
  line.n = kRows;
  for (i32 r = 1; r <= kRows + 1; ++r) {
    line.p[r] = g.Board[r][c];
    line.col[r] = c;
    line.row[r] = r;
  }
  return line;
}

Line RowLine(const Game& g, i32 r) {
  Line line;
  line.n = kCols;
  for (i32 c = 1; c <= kCols + 1; ++c) {
    line.p[c] = g.Board[r][c];
    line.col[c] = c;
    line.row[c] = r;
  }
  return line;
}

// Fills DiagSpec and DiagCells for diagonal d of one family (rowStep -1 runs down to the right,
// +1 up to the right) and returns it as a line; the entry after its last cell stays the wall.
Line DiagonalLine(Game& g, i32 d, i32 rowStep) {
  const Diagonal& diag = kDiagonals[d];
  g.DiagSpec[d][1] = rowStep < 0 ? diag.downCol : diag.upCol;
  g.DiagSpec[d][2] = rowStep < 0 ? diag.downRow : diag.upRow;
  g.DiagSpec[d][3] = diag.length - 1;
  Line line;
  line.n = diag.length;
  for (i32 j = 1; j <= diag.length; ++j) {
    line.col[j] = g.DiagSpec[d][1] + j - 1;
    line.row[j] = g.DiagSpec[d][2] + rowStep * (j - 1);
    g.DiagCells[d][j] = g.Board[line.row[j]][line.col[j]];
  }
  for (i32 j = 1; j <= diag.length + 1; ++j) line.p[j] = g.DiagCells[d][j];
  return line;
}

// After a hit the next throws come slower for a while.
void ApplyRelief(Game& g) {
  if (g.DropInterval <= 260) {
    g.DropInterval = g.BaseInterval + 40;
    g.SlotInterval[slot::kThrow] = g.DropInterval;
  } else {
    g.DropInterval = 300;
  }
  g.ReliefLeft = 5;
  g.SlotLast[slot::kThrow] = g.Now();
}

}  // namespace

void Game::FindRuns() {
  for (auto& row : EraseMark)
    for (i32& mark : row) mark = 0;
  std::fill(Popups.begin(), Popups.begin() + PopupCount + 1, Popup{});
  PopupCount = 0;
  Matched = 0;

  for (i32 c = 1; c <= kCols; ++c) ScanLine(*this, ColumnLine(*this, c));
  for (i32 r = 1; r <= kRows; ++r) ScanLine(*this, RowLine(*this, r));
  for (i32 d = 1; d <= 12; ++d) ScanLine(*this, DiagonalLine(*this, d, -1));
  for (i32 d = 1; d <= 12; ++d) ScanLine(*this, DiagonalLine(*this, d, +1));

  if (RunNeed == kNormalNeed && Matched == 1) ApplyRelief(*this);
  if (Matched == 1) ShowHigh = 0;
  if (Score > kScoreCap) Score = kScoreCap;
  if (HighScoreValue() < Score) SetHighScore(Score);
}

}  // namespace mv
