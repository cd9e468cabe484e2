// Gravity, the landing row of the cursor column and the test of a full top row.
#include "game/game.h"

namespace mv {

void Game::CompactBoard() {
  for (i32 r = 1; r <= kRows; ++r)
    for (i32 c = 1; c <= kCols; ++c) BoardTmp[r][c] = kEmpty;
  FallCount = 0;

  for (i32 c = 1; c <= kCols; ++c) {
    i32 lowestFree = 1;
    bool gapMet = false;
    for (i32 r = 1; r <= kRows; ++r) {
      if (Board[r][c] != kEmpty) {
        BoardTmp[lowestFree][c] = Board[r][c];
        if (c == ThrowCol && r == ThrowRow) ThrowRow = lowestFree;
        ++lowestFree;
      } else if (r < kRows && !gapMet) {
        // Every block above the lowest gap moves, and each counts once however far it falls.
        gapMet = true;
        for (i32 above = r + 1; above <= kRows; ++above)
          if (Board[above][c] != kEmpty) ++FallCount;
      }
    }
  }

  for (i32 r = 1; r <= kRows; ++r)
    for (i32 c = 1; c <= kCols; ++c) Board[r][c] = BoardTmp[r][c];
}

void Game::FindLandRow() {
  for (i32 r = 1; r <= kRows; ++r) {
    if (Board[r][CursorCol] == kEmpty) {
      LandRow = r;
      ColumnFull = 0;
      PulseFloor = 90;
      return;
    }
  }
  // The wall in row 11 is reached: the column is full, and the shading pulses from full light.
  LandRow = kRows + 1;
  ColumnFull = 1;
  PulseLevel = 255;
  PulseFloor = 135;
  PulseStep = -15;
}

// A full top row ends the game only while no bomb is available to clear it.
void Game::CheckTopOut() {
  i32 filled = 0;
  for (i32 c = 1; c <= kCols; ++c)
    if (Board[kRows][c] != kEmpty) ++filled;
  if (filled == kCols && PowerLevel == 0) GameOver = 1;
}

}  // namespace mv
