// The program's icon: four blocks of the game, two by two, on a transparent ground; where there is
// room the last one carries a double arrow. Drawn as pixels for every fixed size and as a vector
// picture for any other.
#pragma once

#include <cstdio>
#include <string>

#include "blocks.h"

namespace art {

// Where the four blocks of an icon of a given size stand. Small icons use every pixel; larger ones
// keep a margin and a gap that grow with them, so the blocks read as four separate pieces.
struct IconLayout {
  int block;   // side of one block
  int gap;     // between two blocks
  int origin;  // left (and top) of the first block
  int frame;   // width of a block's white frame
  int dot;     // side of the black centre dot
  int arrow;   // enlargement of the arrow's 21-pixel grid, 0 when there is no room for it

  explicit IconLayout(int size)
      : block((size - 2 * (size / 32) - std::max(1, size / 32)) / 2),
        gap(std::max(1, size / 32)),
        origin((size - 2 * block - gap) / 2),
        frame(std::max(1, block / kCell)),
        dot(std::max(2, block / 7)),
        arrow(block / kCell >= 2 ? block / kCell : 0) {}

  int At(int k) const { return origin + k * (block + gap); }
  // The arrow's grid is centred in the last block.
  int ArrowAt() const { return At(1) + (block - kCell * arrow) / 2; }
};

// Red, yellow / blue, green, as the first four blocks of a game might fall.
inline constexpr int kIconColours[4] = {0, 3, 2, 1};

// An icon: its colours, and the pixels that are covered; all others are transparent.
struct IconPicture {
  Surface colour;
  Shape cover;
};

// Paints a shape enlarged k times at (x, y).
inline void PaintEnlarged(Surface& s, const Shape& shape, Pixel c, int x, int y, int k) {
  for (int j = 0; j < shape.Height() * k; ++j)
    for (int i = 0; i < shape.Width() * k; ++i)
      if (shape.At(i / k, j / k)) s.SetPixel(x + i, y + j, c);
}

inline Shape ArrowRing(const Shape& arrow) {
  return Minus(Grown(arrow), arrow);
}

inline IconPicture Icon(int size) {
  const IconLayout l(size);
  IconPicture p{Surface(size, size), Shape(size, size)};
  for (int k = 0; k < 4; ++k) {
    const int x = l.At(k % 2), y = l.At(k / 2);
    BlockFace(p.colour, x, y, l.block, kBlockColours[kIconColours[k]], l.frame, l.dot);
    FillRect(p.cover, x, y, l.block, l.block);
  }
  if (l.arrow) {
    const Shape arrow = ArrowShape(4);
    PaintEnlarged(p.colour, ArrowRing(arrow), kBlack, l.ArrowAt(), l.ArrowAt(), l.arrow);
    PaintEnlarged(p.colour, arrow, kCyan, l.ArrowAt(), l.ArrowAt(), l.arrow);
  }
  return p;
}

// The vector icon, written with whole numbers on a 512-unit square so that the text is the same on
// every run.
class IconSvg {
 public:
  static std::string Text() {
    constexpr int kSize = 512;
    const IconLayout l(kSize);
    IconSvg svg;
    svg.Add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg.Add(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
        "viewBox=\"0 0 %d %d\">\n",
        kSize, kSize, kSize, kSize);
    for (int k = 0; k < 4; ++k)
      svg.Block(l, l.At(k % 2), l.At(k / 2), kBlockColours[kIconColours[k]]);
    const Shape arrow = ArrowShape(4);
    svg.Pixels(ArrowRing(arrow), kBlack, l.ArrowAt(), l.arrow);
    svg.Pixels(arrow, kCyan, l.ArrowAt(), l.arrow);
    svg.Add("</svg>\n");
    return svg.text_;
  }

 private:
  // A line without fields is no format: text that holds a percent sign stays as it is.
  void Add(const char* text) { text_ += text; }

  template <typename... Args>
  void Add(const char* format, Args... args) {
    char line[256];
    std::snprintf(line, sizeof line, format, args...);
    text_ += line;
  }

  static std::string Hex(Pixel p) {
    char s[8];
    std::snprintf(s, sizeof s, "#%06x", static_cast<unsigned>(p & 0xFFFFFF));
    return s;
  }

  void Triangle(int x0, int y0, int x1, int y1, int x2, int y2, Pixel c) {
    Add("  <polygon points=\"%d,%d %d,%d %d,%d\" fill=\"%s\"/>\n", x0, y0, x1, y1, x2, y2,
        Hex(c).c_str());
  }

  // The block face of the pixel icons: frame, lit rim and dark triangle, deep edge and bright
  // triangle, the crease between them and the dot.
  void Block(const IconLayout& l, int x, int y, BlockColour c) {
    const auto [crease, rim, deep] = ShadesOf(c);
    const int b = l.block, f = l.frame;
    Add("  <g transform=\"translate(%d %d)\">\n", x, y);
    Add("  <rect width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", b, b, Hex(kWhite).c_str());
    Triangle(f, f, b - f, f, f, b - f, rim);
    Triangle(2 * f, 2 * f, b - 2 * f, 2 * f, 2 * f, b - 2 * f, c.dark);
    Triangle(b - f, f, b - f, b - f, f, b - f, deep);
    Triangle(b - 2 * f, 2 * f, b - 2 * f, b - 2 * f, 2 * f, b - 2 * f, c.bright);
    Add("  <line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"%s\" stroke-width=\"%d\"/>\n", f,
        b - f, b - f, f, Hex(crease).c_str(), std::max(1, f * 3 / 4));
    const int d0 = (b - l.dot) / 2;
    Add("  <rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", d0, d0, l.dot,
        l.dot, Hex(kBlack).c_str());
    Add("  </g>\n");
  }

  // A shape enlarged k times at (at, at), one rectangle for each run of pixels in a row.
  void Pixels(const Shape& shape, Pixel c, int at, int k) {
    Add("  <path fill=\"%s\" d=\"", Hex(c).c_str());
    for (int y = 0; y < shape.Height(); ++y)
      for (int x = 0; x < shape.Width(); ++x) {
        if (!shape.At(x, y) || shape.At(x - 1, y)) continue;
        int w = 1;
        while (shape.At(x + w, y)) ++w;
        Add("M%d %dh%dv%dh-%dz", at + x * k, at + y * k, w * k, k, w * k);
      }
    Add("\"/>\n");
  }

  std::string text_;
};

}  // namespace art
