// Boards written as text, so that a test shows the well it is about. R G B Y M are the plain
// blocks of the five colours, W the wildcard and a dot an empty cell; arrow blocks read back in
// lower case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/replay_file.h"

namespace mv::test {

inline i32 CodeOf(char ch) {
  const i32 code = CellOfLetter(ch);
  return code < 0 ? kEmpty : code;
}

inline char CharOf(i32 code) {
  if (code == kEmpty) return '.';
  if (code == kWild) return 'W';
  if (IsArrow(code)) return "rgbym"[code % 5];
  if (IsBlock(code)) return "RGBYM"[code];
  return '?';
}

inline void ClearField(Game& g) {
  for (int c = 1; c <= kCols; ++c) g.Board[11][c] = kWall;
  for (int r = 1; r <= 11; ++r) g.Board[r][8] = kWall;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) g.Board[r][c] = kEmpty;
}

// The well as it looks: the first line is the highest row given, the last line is row 1.
inline void SetPicture(Game& g, const std::vector<std::string>& picture) {
  ClearField(g);
  const int rows = static_cast<int>(picture.size());
  for (int i = 0; i < rows; ++i)
    for (int c = 1; c <= kCols && c <= static_cast<int>(picture[i].size()); ++c)
      g.Board[rows - i][c] = CodeOf(picture[i][c - 1]);
}

// Rows given from row 1 upward; the rest of the field is empty.
inline void SetRows(Game& g, const std::vector<std::string>& fromBottom) {
  std::vector<std::string> picture(fromBottom.rbegin(), fromBottom.rend());
  SetPicture(g, picture);
}

// A picture whose column 1 holds the given cells from row 1 upward.
inline std::vector<std::string> Column(std::string_view fromBottom) {
  std::vector<std::string> picture;
  for (auto it = fromBottom.rbegin(); it != fromBottom.rend(); ++it)
    picture.push_back(std::string(1, *it) + "......");
  return picture;
}

inline void SetRow(Game& g, int r, std::string_view fromLeft) {
  for (int c = 1; c <= kCols; ++c) g.Board[r][c] = CodeOf(fromLeft[c - 1]);
}

inline std::string RowText(const Game& g, int r) {
  std::string s;
  for (int c = 1; c <= kCols; ++c) s += CharOf(g.Board[r][c]);
  return s;
}

inline std::string ColumnText(const Game& g, int c) {
  std::string s;
  for (int r = 1; r <= kRows; ++r) s += CharOf(g.Board[r][c]);
  return s;
}

}  // namespace mv::test
