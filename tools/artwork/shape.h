// A set of pixels on a sprite-sized grid, and the few operations the artwork is built from:
// stamping pixel pictures, growing a shape by a ring, shifting it for a shadow, painting it.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "view/surface.h"

namespace art {

using mv::Pixel;
using mv::Rgb;
using mv::Surface;

class Shape {
 public:
  Shape(int w, int h) : w_(w), h_(h), on_(static_cast<size_t>(w * h), 0) {}

  int Width() const { return w_; }
  int Height() const { return h_; }
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < w_ && y < h_ && on_[static_cast<size_t>(y * w_ + x)];
  }
  void Set(int x, int y, bool v = true) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) on_[static_cast<size_t>(y * w_ + x)] = v;
  }

 private:
  int w_;
  int h_;
  std::vector<unsigned char> on_;
};

// Rows of characters; `on` marks the pixels of the shape. The picture's top-left lands at (x, y).
inline void Stamp(Shape& s, int x, int y, std::initializer_list<std::string_view> rows,
                  char on = '#') {
  int r = 0;
  for (std::string_view row : rows) {
    for (int c = 0; c < static_cast<int>(row.size()); ++c)
      if (row[static_cast<size_t>(c)] == on) s.Set(x + c, y + r);
    ++r;
  }
}

inline void FillRect(Shape& s, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) s.Set(i, j);
}

template <typename F>
Shape Where(const Shape& a, F keep) {
  Shape r(a.Width(), a.Height());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) r.Set(x, y, keep(x, y));
  return r;
}

inline Shape Union(const Shape& a, const Shape& b) {
  return Where(a, [&](int x, int y) { return a.At(x, y) || b.At(x, y); });
}

inline Shape Minus(const Shape& a, const Shape& b) {
  return Where(a, [&](int x, int y) { return a.At(x, y) && !b.At(x, y); });
}

inline Shape Shifted(const Shape& a, int dx, int dy) {
  return Where(a, [&](int x, int y) { return a.At(x - dx, y - dy); });
}

// The shape grown by one pixel in all eight directions.
inline Shape Grown(const Shape& a) {
  return Where(a, [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (a.At(x + dx, y + dy)) return true;
    return false;
  });
}

// The pixels just outside the shape.
inline Shape Ring(const Shape& a) {
  return Minus(Grown(a), a);
}

// Pixels lit from the upper left (an edge above or to the left) and those in shade (an edge below
// or to the right), which give strokes a rounded, raised look.
inline Shape LitEdge(const Shape& a) {
  return Where(a, [&](int x, int y) { return a.At(x, y) && (!a.At(x - 1, y) || !a.At(x, y - 1)); });
}
inline Shape ShadeEdge(const Shape& a) {
  return Where(a, [&](int x, int y) { return a.At(x, y) && (!a.At(x + 1, y) || !a.At(x, y + 1)); });
}

// A quarter turn clockwise about the centre of a square shape.
inline Shape Turned(const Shape& a) {
  const int n = a.Width() - 1;
  return Where(a, [&](int x, int y) { return a.At(y, n - x); });
}

// Widens every stroke by one pixel to the right: the classic bold of small pixel fonts.
inline Shape Emboldened(const Shape& a) {
  return Union(a, Shifted(a, 1, 0));
}

inline void Paint(Surface& s, const Shape& shape, Pixel c, int dx = 0, int dy = 0) {
  for (int y = 0; y < shape.Height(); ++y)
    for (int x = 0; x < shape.Width(); ++x)
      if (shape.At(x, y)) s.SetPixel(x + dx, y + dy, c);
}

// A mask: black where the shape is (drawn opaque), white elsewhere (transparent).
inline Surface MaskOf(const Shape& shape) {
  Surface m(shape.Width(), shape.Height(), Rgb(255, 255, 255));
  Paint(m, shape, Rgb(0, 0, 0));
  return m;
}

inline Pixel Mix(Pixel a, Pixel b, int percentB) {
  auto ch = [&](int shift) {
    const int ca = static_cast<int>((a >> shift) & 0xFF);
    const int cb = static_cast<int>((b >> shift) & 0xFF);
    return (ca * (100 - percentB) + cb * percentB + 50) / 100;
  };
  return Rgb(ch(16), ch(8), ch(0));
}

constexpr Pixel kBlack = Rgb(0, 0, 0);
constexpr Pixel kWhite = Rgb(255, 255, 255);
constexpr Pixel kCyan = Rgb(0, 255, 255);

}  // namespace art
