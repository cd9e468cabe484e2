// Pictures of the well's animations: the cursor frames, the warp of a thrown block and the stencils
// a vanishing block crumbles through.
#pragma once

#include "blocks.h"

namespace art {

// The cursor's disc sits alone inside a black ring, so that a fill from its centre recolours the
// disc and its highlight and nothing else. The white marks turn an eighth of a quarter per frame:
// corner brackets, dashes, bars on the sides, dashes the other way, and the brackets again.
inline Surface CursorFrame(int step) {
  Surface s(kCell, kCell);
  Shape disc(kCell, kCell);
  Stamp(disc, 8, 8, {".###.", "#####", "#####", "#####", ".###."});
  Paint(s, disc, kCyan);
  s.SetPixel(9, 9, kWhite);

  Shape mark(kCell, kCell);
  switch (step) {
    case 0: Stamp(mark, 1, 1, {"#####", "#....", "#....", "#....", "#...."}); break;
    case 1: Stamp(mark, 4, 1, {"...##", "..##.", ".##..", "##..."}); break;
    case 2: Stamp(mark, 7, 1, {"#######"}); break;
    default: Stamp(mark, 12, 1, {"##...", ".##..", "..##.", "...##"}); break;
  }
  Shape marks = mark;
  for (int q = 0; q < 3; ++q) {
    mark = Turned(mark);
    marks = Union(marks, mark);
  }
  Paint(s, marks, kWhite);
  return s;
}

// Eight short rays around the centre, farther out with every frame (0 to 2).
inline Surface WarpFrame(int frame) {
  Surface s(kCell, kCell);
  static constexpr int straight[3][2] = {{2, 4}, {4, 6}, {6, 9}};
  static constexpr int slanted[3][2] = {{2, 3}, {3, 4}, {5, 6}};
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const auto& range = (dx == 0 || dy == 0) ? straight[frame] : slanted[frame];
      for (int r = range[0]; r <= range[1]; ++r) s.SetPixel(10 + dx * r, 10 + dy * r, kWhite);
    }
  return s;
}

// A 5 x 5 grid of white 3 x 3 squares on a 4-pixel pitch. Stage k (0 to 4) keeps 25 - 5k squares;
// the squares leave in the order of a Latin square, so every stage keeps the same number in each
// row and column and the block crumbles evenly.
inline Shape CrumbleSquares(int stage) {
  Shape s(kCell, kCell);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if ((2 * r + c) % 5 >= stage) FillRect(s, 1 + 4 * c, 1 + 4 * r, 3, 3);
  return s;
}

inline Surface CrumbleStencil(int stage) {
  Surface s(kCell, kCell);
  Paint(s, CrumbleSquares(stage), kWhite);
  return s;
}

}  // namespace art
