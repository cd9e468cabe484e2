// The blocks and everything drawn in their likeness: the arrow blocks, the wildcard, the grey and
// flash frames, the slide overlays and the bomb outline.
#pragma once

#include "shape.h"

namespace art {

struct BlockColour {
  Pixel dark;    // upper-left triangle
  Pixel bright;  // lower-right triangle
};

// Red, green, blue, yellow, magenta: the colour numbers 0 to 4.
inline constexpr BlockColour kBlockColours[5] = {
    {Rgb(168, 0, 8), Rgb(255, 56, 48)},    {Rgb(0, 128, 24), Rgb(40, 232, 64)},
    {Rgb(8, 32, 176), Rgb(56, 120, 255)},  {Rgb(176, 136, 0), Rgb(255, 232, 32)},
    {Rgb(136, 0, 144), Rgb(248, 72, 248)},
};
inline constexpr BlockColour kGreyBlock = {Rgb(88, 88, 88), Rgb(168, 168, 168)};

constexpr int kCell = 21;

// The shades a block face adds to its two colours: the light crease between the triangles, the
// lit rim inside the frame at the top and left, and the deep edge at the bottom and right.
struct FaceShades {
  Pixel crease, rim, deep;
};

inline FaceShades ShadesOf(BlockColour c) {
  return {Mix(c.bright, kWhite, 45), Mix(c.dark, kWhite, 22), Mix(c.bright, kBlack, 18)};
}

// A block face of any size at (x, y): a white frame, the dark and bright triangles meeting on a
// light crease along the rising diagonal, and a black dot in the centre.
inline void BlockFace(Surface& s, int x, int y, int size, BlockColour c, int frame, int dot) {
  const auto [crease, rim, deep] = ShadesOf(c);
  const int half = frame / 2;
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      Pixel p;
      const int diag = i + j - (size - 1);
      if (i < frame || j < frame || i >= size - frame || j >= size - frame)
        p = kWhite;
      else if (diag >= -half && diag <= half)
        p = crease;
      else if (diag < 0)
        p = (i < 2 * frame || j < 2 * frame) ? rim : c.dark;
      else
        p = (i >= size - 2 * frame || j >= size - 2 * frame) ? deep : c.bright;
      s.SetPixel(x + i, y + j, p);
    }
  const int d0 = (size - dot) / 2;
  for (int j = 0; j < dot; ++j)
    for (int i = 0; i < dot; ++i) s.SetPixel(x + d0 + i, y + d0 + j, kBlack);
}

inline Surface PlainBlock(BlockColour c) {
  Surface s(kCell, kCell);
  BlockFace(s, 0, 0, kCell, c, 1, 3);
  return s;
}

// Arrow kinds by cell code div 5: 1 left once, 2 right once, 3 left twice, 4 right twice. The arrow
// sits in the bright lower-right triangle.
inline Shape ArrowShape(int kind) {
  Shape s(kCell, kCell);
  const bool twice = kind >= 3;
  const bool right = kind % 2 == 0;
  static constexpr std::string_view once[] = {"..#...", ".#####", "######", ".#####", "..#..."};
  static constexpr std::string_view two[] = {"..#..#", ".##.##", "######", ".##.##", "..#..#"};
  for (int r = 0; r < 5; ++r) {
    const std::string_view row = twice ? two[r] : once[r];
    for (int c = 0; c < 6; ++c)
      if (row[static_cast<size_t>(right ? 5 - c : c)] == '#') s.Set(13 + c, 13 + r);
  }
  return s;
}

inline Surface ArrowBlock(BlockColour c, int kind) {
  Surface s = PlainBlock(c);
  const Shape arrow = ArrowShape(kind);
  Shape outline = Ring(arrow);
  outline = Where(outline, [&](int x, int y) { return outline.At(x, y) && x < 20 && y < 20; });
  Paint(s, outline, kBlack);
  Paint(s, arrow, kCyan);
  return s;
}

// Frame, rising diagonal and centre dot.
inline Shape BlockOutline() {
  Shape s(kCell, kCell);
  for (int i = 0; i < kCell; ++i) {
    s.Set(i, 0);
    s.Set(i, kCell - 1);
    s.Set(0, i);
    s.Set(kCell - 1, i);
    s.Set(i, kCell - 1 - i);
  }
  FillRect(s, 9, 9, 3, 3);
  return s;
}

// The overlay that flashes over a sliding block: its outline and its arrows.
inline Shape OverlayShape(int kind) {
  return Union(BlockOutline(), ArrowShape(kind));
}

inline Surface OverlayImage(int kind) {
  Surface s(kCell, kCell, kWhite);
  Paint(s, OverlayShape(kind), kCyan);
  return s;
}

inline Surface FlashFrame() {
  Surface s(kCell, kCell, kWhite);
  for (int y = 1; y < kCell - 1; ++y)
    for (int x = 1; x < kCell - 1; ++x)
      if (x + y < kCell - 1 && (x + y) % 2 == 0) s.SetPixel(x, y, kCyan);
  Shape dot(kCell, kCell);
  FillRect(dot, 9, 9, 3, 3);
  Paint(s, dot, kBlack);
  return s;
}

// Four small blocks of the other colours in the corners, a yellow one over their middle.
inline Surface Wildcard() {
  Surface s(kCell, kCell);
  const int m = 10;
  BlockFace(s, 0, 0, m, kBlockColours[0], 1, 0);
  BlockFace(s, 11, 0, m, kBlockColours[1], 1, 0);
  BlockFace(s, 0, 11, m, kBlockColours[4], 1, 0);
  BlockFace(s, 11, 11, m, kBlockColours[2], 1, 0);
  BlockFace(s, 5, 5, 11, kBlockColours[3], 1, 1);
  return s;
}

}  // namespace art
