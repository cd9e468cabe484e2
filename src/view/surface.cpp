#include "view/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace mv {

Surface::Surface(int width, int height, Pixel back)
    : width_(width),
      height_(height),
      back_(back),
      px_(static_cast<size_t>(width * height), back),
      damage_{0, 0, width, height} {}

void Surface::Changed(int x, int y, int w, int h) {
  ++writes_;
  if (w <= 0 || h <= 0) return;
  if (damage_.Empty()) {
    damage_ = {x, y, w, h};
    return;
  }
  const int right = std::max(damage_.x + damage_.w, x + w);
  const int bottom = std::max(damage_.y + damage_.h, y + h);
  damage_.x = std::min(damage_.x, x);
  damage_.y = std::min(damage_.y, y);
  damage_.w = right - damage_.x;
  damage_.h = bottom - damage_.y;
}

PixelRect Surface::TakeDamage() {
  return std::exchange(damage_, PixelRect{});
}

std::vector<Pixel>& Surface::Pixels() {
  Changed(0, 0, width_, height_);
  return px_;
}

Pixel* Surface::Span(int x, int y, int w, int h) {
  Changed(x, y, w, h);
  return px_.data() + static_cast<size_t>(y * width_ + x);
}

void Surface::SetBackColor(Pixel c) {
  back_ = c;
  Clear();
}

void Surface::Clear() {
  Changed(0, 0, width_, height_);
  std::fill(px_.begin(), px_.end(), back_);
}

Pixel Surface::GetPixel(int x, int y) const {
  return Contains(x, y) ? px_[static_cast<size_t>(y * width_ + x)] : 0;
}

void Surface::SetPixel(int x, int y, Pixel c) {
  if (!Contains(x, y)) return;
  Changed(x, y, 1, 1);
  px_[static_cast<size_t>(y * width_ + x)] = c;
}

void Surface::Plot(int x, int y, Pixel c) {
  // A pen two pixels wide covers the point and the pixels above and to the left of it.
  for (int dy = 1 - drawWidth_; dy <= 0; ++dy)
    for (int dx = 1 - drawWidth_; dx <= 0; ++dx) SetPixel(x + dx, y + dy, c);
}

void Surface::Line(int x1, int y1, int x2, int y2, Pixel c) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1;
  int y = y1;
  while (x != x2 || y != y2) {
    Plot(x, y, c);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Surface::FilledCircle(int cx, int cy, int radius, Pixel c) {
  const int outer = radius * radius + radius;
  const int inner = (radius - 1) * (radius - 1) + (radius - 1);
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const int d = dx * dx + dy * dy;
      if (d <= outer) SetPixel(cx + dx, cy + dy, d <= inner ? fill_ : c);
    }
}

void Surface::FloodFill(int x, int y, Pixel border) {
  if (!Contains(x, y) || GetPixel(x, y) == border) return;
  std::vector<bool> seen(px_.size(), false);
  std::vector<std::pair<int, int>> todo{{x, y}};
  while (!todo.empty()) {
    auto [px, py] = todo.back();
    todo.pop_back();
    if (!Contains(px, py)) continue;
    const size_t i = static_cast<size_t>(py * width_ + px);
    if (seen[i] || px_[i] == border) continue;
    seen[i] = true;
    Changed(px, py, 1, 1);
    px_[i] = fill_;
    todo.push_back({px + 1, py});
    todo.push_back({px - 1, py});
    todo.push_back({px, py + 1});
    todo.push_back({px, py - 1});
  }
}

void Surface::PaintScaled(const Surface& source, int x, int y, int w, int h) {
  const auto& pic = source.StoredPicture().empty() ? source.Pixels() : source.StoredPicture();
  const int sw = source.Width();
  const int sh = source.Height();
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int si = (2 * i + 1) * sw / (2 * w);
      const int sj = (2 * j + 1) * sh / (2 * h);
      SetPixel(x + i, y + j, pic[static_cast<size_t>(sj * sw + si)]);
    }
}

namespace {

// Applies one raster operation along a row; the operation is chosen once per transfer.
template <typename Op>
void BlitRows(Pixel* d, int dstride, const Pixel* s, int sstride, int w, int h, Op op) {
  for (int j = 0; j < h; ++j, d += dstride, s += sstride)
    for (int i = 0; i < w; ++i) d[i] = op(d[i], s[i]);
}

}  // namespace

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
  // Clip both rectangles once: the part that lies outside either surface is not touched.
  const int left = std::max({0, -x, -sx});
  const int top = std::max({0, -y, -sy});
  const int right = std::min({w, dst.Width() - x, src.Width() - sx});
  const int bottom = std::min({h, dst.Height() - y, src.Height() - sy});
  if (right <= left || bottom <= top) return;
  const int cw = right - left;
  const int ch = bottom - top;
  Pixel* d = dst.Span(x + left, y + top, cw, ch);
  const Pixel* s = src.Pixels().data() + static_cast<size_t>((sy + top) * src.Width() + sx + left);
  const int ds = dst.Width();
  const int ss = src.Width();
  switch (rop) {
    case Rop::SrcCopy:
      for (int j = 0; j < ch; ++j) std::copy_n(s + j * ss, cw, d + j * ds);
      break;
    case Rop::SrcAnd: BlitRows(d, ds, s, ss, cw, ch, [](Pixel a, Pixel b) { return a & b; }); break;
    case Rop::SrcErase:
      BlitRows(d, ds, s, ss, cw, ch, [](Pixel a, Pixel b) { return b & ~a & 0xFFFFFFu; });
      break;
    case Rop::SrcInvert:
      BlitRows(d, ds, s, ss, cw, ch, [](Pixel a, Pixel b) { return a ^ b; });
      break;
  }
}

// Done by hand rather than through the floating-point environment, whose rounding mode a library
// could have changed.
int RoundHalfEven(double v) {
  const double below = std::floor(v);
  const double rest = v - below;
  double r = below;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) r = below + 1.0;
  return static_cast<int>(r);
}

}  // namespace mv
