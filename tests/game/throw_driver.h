// Driving blocks through the next panel and into the well on the virtual clock.
#pragma once

#include <cstdint>
#include <string>

#include "support/fake_platform.h"

namespace mv::test {

// A started game whose next block has just been promoted and waits in the next panel.
inline bool WaitForPromotion(Sim& s) {
  return s.RunUntil(
      [&] { return s.game.Ready == 1 && s.game.ThrowStage == 0 && s.game.SlotOn[3] == -1; });
}

// Runs until the landed block has been resolved by slot 4.
inline bool WaitForResolution(Sim& s) {
  return s.RunUntil([&] { return s.game.SlotOn[4] == 0; });
}

// Throws `code` by Space into column `col` as soon as a block waits; returns the tick of the
// landing, when slot 4 takes over.
inline std::uint32_t ThrowInto(Sim& s, i32 code, i32 col) {
  WaitForPromotion(s);
  s.game.Piece[1] = code;
  s.game.CursorCol = col;
  s.game.FindLandRow();
  s.Press(VK_SPACE);
  s.RunUntil([&] { return s.game.ThrowStage != 0; });
  s.Release(VK_SPACE);
  s.RunUntil([&] { return s.game.SlotOn[4] == -1; });
  return static_cast<std::uint32_t>(s.game.SlotLast[4]);
}

// A row written from column 1 to 7: R G B Y M plain blocks, '.' empty; arrow blocks read back
// in lower case.
inline i32 CodeOf(char ch) {
  const std::string colours = "RGBYM";
  const auto i = colours.find(ch);
  return i == std::string::npos ? kEmpty : static_cast<i32>(i);
}

inline void SetRow(Game& g, int r, const std::string& row) {
  for (int c = 1; c <= kCols; ++c) g.Board[r][c] = CodeOf(row[static_cast<size_t>(c - 1)]);
}

inline std::string RowOf(const Game& g, int r) {
  const std::string colours = "RGBYM";
  std::string row;
  for (int c = 1; c <= kCols; ++c) {
    const i32 code = g.Board[r][c];
    char ch = '?';
    if (code == kEmpty) ch = '.';
    if (IsBlock(code)) ch = colours[static_cast<size_t>(code % 5)];
    if (IsArrow(code)) ch = static_cast<char>(ch - 'A' + 'a');  // arrow blocks in lower case
    row += ch;
  }
  return row;
}

}  // namespace mv::test
