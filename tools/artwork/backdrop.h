// The window's background picture, a light-grey embossed circuit board.
#pragma once

#include <cstdint>

#include "blocks.h"

namespace art {

// A small fixed-seed generator, so that the board comes out the same on every run.
class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed) {}
  int Below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(n));
  }

 private:
  std::uint32_t state_;
};

class CircuitBoard {
 public:
  static constexpr int kW = 161, kH = 331, kPitch = 6;
  static constexpr int kCols = (kW - 3) / kPitch + 1, kRows = (kH - 3) / kPitch + 1;

  CircuitBoard() : height_(kW * kH, 0), used_(kCols * kRows, 0) {
    // The score display gets a quiet sunken plate of its own, so that its digits stay easy to read.
    Keep(58, 4, 96, 24);
    for (int y = 7; y <= 24; ++y)
      for (int x = 61; x <= 150; ++x) Raise(x, y, -1);
    Lcg rng(20240611u);
    for (int t = 0; t < 260; ++t) Trace(rng);
  }

  Surface Picture() const {
    Surface s(kW, kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const int h = At(x, y);
        const int relief = h - At(x - 1, y - 1);
        const int v = std::clamp(206 + 5 * h + 30 * relief, 0, 255);
        s.SetPixel(x, y, Rgb(v, v, std::min(255, v + 3)));
      }
    return s;
  }

 private:
  int At(int x, int y) const {
    x = std::clamp(x, 0, kW - 1);
    y = std::clamp(y, 0, kH - 1);
    return height_[static_cast<size_t>(y * kW + x)];
  }
  void Raise(int x, int y, int h) {
    if (x >= 0 && y >= 0 && x < kW && y < kH) height_[static_cast<size_t>(y * kW + x)] = h;
  }
  bool Free(int i, int j) const {
    return i >= 0 && j >= 0 && i < kCols && j < kRows && !used_[static_cast<size_t>(j * kCols + i)];
  }
  void Use(int i, int j) { used_[static_cast<size_t>(j * kCols + i)] = 1; }
  static int X(int i) { return 3 + kPitch * i; }
  static int Y(int j) { return 3 + kPitch * j; }

  // Marks the grid points inside a rectangle as taken, so no trace runs there.
  void Keep(int x, int y, int w, int h) {
    for (int j = 0; j < kRows; ++j)
      for (int i = 0; i < kCols; ++i)
        if (X(i) >= x - 2 && X(i) <= x + w + 2 && Y(j) >= y - 2 && Y(j) <= y + h + 2) Use(i, j);
  }

  void Pad(int cx, int cy) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (dx * dx + dy * dy <= 5) Raise(cx + dx, cy + dy, 1);
    Raise(cx, cy, -1);
  }

  void Segment(int i0, int j0, int i1, int j1) {
    const int steps = kPitch;
    for (int k = 0; k <= steps; ++k) {
      const int x = X(i0) + (X(i1) - X(i0)) * k / steps;
      const int y = Y(j0) + (Y(j1) - Y(j0)) * k / steps;
      Raise(x, y, 1);
      Raise(x + 1, y, 1);
      Raise(x, y + 1, 1);
    }
  }

  // A trace walks from a free grid point, bending by 45 degrees now and then, and ends in pads.
  void Trace(Lcg& rng) {
    static constexpr int dirs[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                       {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    int i = rng.Below(kCols), j = rng.Below(kRows);
    if (!Free(i, j)) return;
    int d = rng.Below(4) * 2;  // start straight
    const int length = 4 + rng.Below(12);
    Use(i, j);
    const int si = i, sj = j;
    int walked = 0;
    for (; walked < length; ++walked) {
      if (walked > 1 && rng.Below(6) == 0) d = (d + (rng.Below(2) ? 1 : 7)) % 8;
      const int ni = i + dirs[d][0], nj = j + dirs[d][1];
      const bool diagonal = dirs[d][0] != 0 && dirs[d][1] != 0;
      if (!Free(ni, nj) || (diagonal && !Free(i + dirs[d][0], j) && !Free(i, j + dirs[d][1])))
        break;
      Segment(i, j, ni, nj);
      Use(ni, nj);
      i = ni;
      j = nj;
    }
    if (walked == 0) return;
    Pad(X(si), Y(sj));
    Pad(X(i), Y(j));
  }

  std::vector<int> height_;
  std::vector<unsigned char> used_;
};

inline Surface Background() {
  return CircuitBoard().Picture();
}

}  // namespace art
