// Gravity, the landing row of the cursor column and the test of a full top row.
#include "game/game.h"

namespace mv {

namespace {

// Double-arrow marks of the block that slides again: image and mask by direction.
constexpr i32 kDoubleLeftImage = 78;
constexpr i32 kDoubleLeftMask = 79;
constexpr i32 kDoubleRightImage = 80;
constexpr i32 kDoubleRightMask = 81;

}  // namespace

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

  for (i32 c = 1; c <= kCols; ++c)
    for (i32 r = 1; r <= kRows; ++r)
      BitBlt(Picture1[1], CellX(c), CellY(r), kCell, kCell, Picture2[Board[r][c]], 0, 0, SRCCOPY);

  // Between the passes of a double arrow the block that will slide again keeps its marks.
  if ((SlideDir == -2 || SlideDir == 2) && SlidePass == 1) {
    const bool left = SlideDir < 0;
    TransparentDraw(Picture1[1], CellX(ThrowCol), CellY(ThrowRow), kCell, kCell,
                    left ? kDoubleLeftImage : kDoubleRightImage,
                    left ? kDoubleLeftMask : kDoubleRightMask);
  }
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

i32 Game::Settle() {
  CompactBoard();
  FindLandRow();
  DrawCursor();
  ComposeView();
  return FallCount;
}

}  // namespace mv
