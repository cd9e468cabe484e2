// Cell codes of the well. A code is also the number of the sprite that draws the cell.
#pragma once

#include <cstdint>

namespace mv {

constexpr std::int32_t kEmpty = 29;
constexpr std::int32_t kWild = 82;
constexpr std::int32_t kWall = 99;
constexpr std::int32_t kCursorFirst = 25;
constexpr std::int32_t kCursorLast = 28;

constexpr int kCols = 7;
constexpr int kRows = 10;
constexpr int kCell = 21;

constexpr bool IsBlock(std::int32_t code) { return code >= 0 && code <= 24; }
constexpr bool IsArrow(std::int32_t code) { return code >= 5 && code <= 24; }
// Colour 0 red, 1 green, 2 blue, 3 yellow, 4 magenta; also the code of that colour's plain block.
constexpr std::int32_t ColourOf(std::int32_t code) { return code % 5; }
constexpr std::int32_t PlainCode(std::int32_t code) { return code % 5; }
// What the run search treats as a colour; the wildcard is the only other code that joins a run.
constexpr bool IsRunColour(std::int32_t code) { return code >= 0 && code <= 4; }
constexpr bool IsNonEmpty(std::int32_t code) { return code != kEmpty; }

// Negative slides to the left, positive to the right; the magnitude is the number of passes.
constexpr std::int32_t SlideOf(std::int32_t code) {
  if (code >= 5 && code <= 9) return -1;
  if (code >= 10 && code <= 14) return 1;
  if (code >= 15 && code <= 19) return -2;
  if (code >= 20 && code <= 24) return 2;
  return 0;
}

// Top-left pixel of cell (column c, row r) on the 147 x 210 well surfaces; row 1 is the bottom.
constexpr int CellX(int c) { return kCell * c - kCell; }
constexpr int CellY(int r) { return 210 - kCell * r; }

}  // namespace mv
