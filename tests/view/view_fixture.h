// Helpers shared by the drawing tests: comparing surfaces, and digit strips whose ten digits all
// look different, so that a wrong digit or a wrong place shows.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/game.h"

namespace mv::test {

// Mask 57 gets a black block per digit whose height grows with the digit; each strip fills the
// block with a colour of its own per digit and one white pixel, and is white wherever the mask is.
inline void PaintDistinctDigits(Game& g) {
  Surface& mask = g.Picture2[sprite::kDigitMask];
  mask.SetBackColor(0xFFFFFF);
  for (int strip : {54, 55, 56, 83}) g.Picture2[strip].SetBackColor(0xFFFFFF);
  for (int d = 0; d <= 9; ++d)
    for (int y = 1; y <= 5 + d; ++y)
      for (int x = 1; x <= 9; ++x) {
        const int sx = 11 * d + x;
        mask.SetPixel(sx, y, 0);
        for (int strip : {54, 55, 56, 83}) {
          const bool spark = x == 5 && y == 3;
          g.Picture2[strip].SetPixel(sx, y, spark ? 0xFFFFFF : Rgb(strip, 20 * d + 10, x * 8 + y));
        }
      }
}

inline Surface Copy(const Surface& s) {
  Surface c(s.Width(), s.Height());
  BitBlt(c, 0, 0, s.Width(), s.Height(), s, 0, 0, SRCCOPY);
  return c;
}

// Empty result when equal, otherwise where the first few pixels differ.
inline std::string Differences(const Surface& got, const Surface& want) {
  if (got.Width() != want.Width() || got.Height() != want.Height()) return "sizes differ";
  std::ostringstream out;
  int shown = 0;
  for (int y = 0; y < got.Height(); ++y)
    for (int x = 0; x < got.Width(); ++x)
      if (got.GetPixel(x, y) != want.GetPixel(x, y) && shown++ < 5)
        out << " (" << x << "," << y << ") got " << std::hex << got.GetPixel(x, y) << " want "
            << want.GetPixel(x, y) << std::dec;
  return out.str();
}

// An empty well with its walls.
inline void EmptyWell(Game& g) {
  for (int r = 0; r <= 11; ++r)
    for (int c = 0; c <= 8; ++c)
      g.Board[r][c] = (r >= 1 && r <= 10 && c >= 1 && c <= 7) ? kEmpty : kWall;
}

}  // namespace mv::test
