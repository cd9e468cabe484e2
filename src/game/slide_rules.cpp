// The push of an arrow block: which cells of its row move, where they go, and how a pass ends.
#include "game/game.h"

namespace mv {

void Game::SnapBoard() {
  for (i32 r = 1; r <= kRows; ++r)
    for (i32 c = 1; c <= kCols; ++c) BoardSnap[r][c] = Board[r][c];
}

// The thrown block and the unbroken line of blocks in front of it, counted around the edge.
void Game::MarkSlideCells() {
  for (i32 c = 1; c <= kCols; ++c) SlideMask[c] = 0;
  if (SlideDir == 0) return;
  SlideMask[ThrowCol] = 1;
  for (i32 c = SlideDestination(ThrowCol); c != ThrowCol; c = SlideDestination(c)) {
    if (Board[ThrowRow][c] == kEmpty) break;
    SlideMask[c] = 1;
  }
}

// One cell in the slide's direction, coming back in at the other edge.
i32 Game::SlideDestination(i32 c) const {
  if (SlideDir < 0) return c == 1 ? kCols : c - 1;
  if (SlideDir > 0) return c == kCols ? 1 : c + 1;
  return c;
}

// Moving blocks already stand in their new cells of Board, so the landing row seen during the
// animation follows them; their old cells are cleared only by the commit.
void Game::BuildSlideRow() {
  for (i32 c = 1; c <= kCols; ++c) SlideRow[c] = kEmpty;
  for (i32 c = 1; c <= kCols; ++c) {
    const i32 x = BoardSnap[ThrowRow][c];
    if (x == kEmpty) continue;
    if (SlideMask[c] == 1) {
      const i32 to = SlideDestination(c);
      SlideRow[to] = x;
      Board[ThrowRow][to] = x;
    } else {
      SlideRow[c] = x;
    }
  }
}

// The row takes its new contents and the thrown block its new column; after its last pass the
// block loses its arrows. Gravity and the second pass follow in the slide sequence.
void Game::CommitSlide() {
  for (i32 c = 1; c <= kCols; ++c) Board[ThrowRow][c] = SlideRow[c];
  ThrowCol = SlideDestination(ThrowCol);
  const bool lastPass = SlideDir == -1 || SlideDir == 1 || SlidePass == 2;
  if (!lastPass) return;
  Board[ThrowRow][ThrowCol] = PlainCode(SlideRow[ThrowCol]);
}

}  // namespace mv
