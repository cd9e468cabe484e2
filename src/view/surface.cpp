/*
 * Keeps a pixel buffer together with a damage rectangle and a write counter, and draws into it
 * with single pixels, lines, dots, flood fills, scaled paints and raster-operation transfers.
 * Every writing path ends in Changed, which grows the damage to cover the written rectangle and
 * counts the write; a compositor calls TakeDamage to learn what to copy on and to start afresh.
 * BitBlt clips both rectangles, then sends plain copies through CopyRows, which writes and counts
 * only the lines that differ, and other operations through Span and a per-pixel loop that mark the
 * whole rectangle.
 */
#include "view/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace mv {

// A new surface is damaged all over, so its first composition copies every pixel.
Surface::Surface(int width, int height, Pixel back)
    : width_(width),
      height_(height),
      back_(back),
      px_(static_cast<size_t>(width * height), back),
      damage_{0, 0, width, height} {}

void Surface::Changed(int x, int y, int w, int h) {
  // Counted before the empty check, so any write call moves Writes on even when it covers nothing.
  ++writes_;
  if (w <= 0 || h <= 0) return;
  if (damage_.Empty()) {
    damage_ = {x, y, w, h};
    return;
  }
  // Joining damage {2, 3, 4, 5} (right edge 6, bottom 8) with {10, 1, 2, 2} (right edge 12, bottom
  // 3) gives {2, 1, 10, 7}.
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

// Only this non-const overload marks damage; reading through a const Surface, as BitBlt and
// PaintScaled do for their source, leaves the damage alone.
std::vector<Pixel>& Surface::Pixels() {
  Changed(0, 0, width_, height_);
  return px_;
}

// The whole rectangle counts as changed whether or not the caller's writes alter it.
Pixel* Surface::Span(int x, int y, int w, int h) {
  Changed(x, y, w, h);
  return px_.data() + static_cast<size_t>(y * width_ + x);
}

void Surface::CopyRows(int x, int y, int w, int h, const Pixel* from, int stride) {
  // first and last bracket the rows that differ, and the damage spans from one to the other,
  // unchanged rows between included: with rows 3 and 7 of 10 differing it is 5 rows from y + 3.
  // With no row differing neither damage nor Writes changes, which is how ComposeView can tell
  // that nothing touched the view.
  int first = h;
  int last = -1;
  Pixel* to = px_.data() + static_cast<size_t>(y * width_ + x);
  const size_t bytes = static_cast<size_t>(w) * sizeof(Pixel);
  for (int j = 0; j < h; ++j, to += width_, from += stride) {
    if (std::memcmp(to, from, bytes) == 0) continue;
    std::memmove(to, from, bytes);  // a surface may be copied onto itself
    first = std::min(first, j);
    last = j;
  }
  if (last >= 0) Changed(x, y + first, w, last - first + 1);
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
  // Reads outside the surface give 0, which is black.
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

// Integer line stepping: err tracks the drift from the true line, and each step moves in x, in y
// or in both. The loop ends on reaching the end point before plotting it, so a line from a point
// to itself draws nothing, and one from (0, 0) to (3, 0) paints x = 0, 1 and 2.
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
  // For whole numbers, d <= r*r + r is the same as d < (r + 1/2)^2, so the disc takes every pixel
  // centre within half a pixel beyond the radius. For radius 2, offsets with d up to 2 take the
  // fill colour and those from 3 to 6, such as (2, 1), take c.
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
  // The cursor is filled anew at every heartbeat: a fill of whole spans along the lines, with one
  // change of the damage, touches each pixel once.
  std::vector<char> seen(px_.size(), 0);
  auto open = [&](int px, int py) {
    const size_t i = static_cast<size_t>(py * width_ + px);
    return !seen[i] && px_[i] != border;
  };
  int left = x, right = x, top = y, bottom = y;
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!open(sx, sy)) continue;
    // Each seed grows into the whole run of open pixels on its line, and the run is filled at
    // once.
    int a = sx;
    while (a > 0 && open(a - 1, sy)) --a;
    int b = sx;
    while (b + 1 < width_ && open(b + 1, sy)) ++b;
    const size_t first = static_cast<size_t>(sy * width_ + a);
    std::fill_n(px_.data() + first, b - a + 1, fill_);
    std::fill_n(seen.data() + first, b - a + 1, 1);
    left = std::min(left, a);
    right = std::max(right, b);
    top = std::min(top, sy);
    bottom = std::max(bottom, sy);
    // In the lines above and below the run, only the first open pixel of each open stretch becomes
    // a seed.
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= height_) continue;
      for (int i = a; i <= b; ++i)
        if (open(i, ny) && (i == a || !open(i - 1, ny))) seeds.push_back({i, ny});
    }
  }
  // The runs were written straight into the buffer, so the bounding box of all of them is reported
  // here as one change.
  Changed(left, top, right - left + 1, bottom - top + 1);
}

void Surface::PaintScaled(const Surface& source, int x, int y, int w, int h) {
  // The source is read through its const overload, so painting from it marks no damage on it.
  const auto& pic = source.StoredPicture().empty() ? source.Pixels() : source.StoredPicture();
  const int sw = source.Width();
  const int sh = source.Height();
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  // Only the part inside the surface is painted; each column's source is worked out once.
  const int i0 = std::max(0, -x);
  const int i1 = std::min(w, width_ - x);
  const int j0 = std::max(0, -y);
  const int j1 = std::min(h, height_ - y);
  if (i1 <= i0 || j1 <= j0) return;
  std::vector<int> columns(static_cast<size_t>(i1 - i0));
  // Each target column samples the source column under its centre, (2i + 1) * sw / (2w) rounded
  // down; shrinking 10 columns into 5 takes columns 1, 3, 5, 7 and 9.
  for (int i = i0; i < i1; ++i) columns[static_cast<size_t>(i - i0)] = (2 * i + 1) * sw / (2 * w);
  Pixel* row = Span(x + i0, y + j0, i1 - i0, j1 - j0);
  for (int j = j0; j < j1; ++j, row += width_) {
    const Pixel* from = pic.data() + static_cast<size_t>((2 * j + 1) * sh / (2 * h) * sw);
    for (size_t k = 0; k < columns.size(); ++k) row[k] = from[columns[k]];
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
  const Pixel* s = src.Pixels().data() + static_cast<size_t>((sy + top) * src.Width() + sx + left);
  const int ss = src.Width();
  // Plain copies go through CopyRows, so only lines that differ are written and counted; CopyRows
  // also handles a surface copied onto itself.
  if (rop == Rop::SrcCopy) {
    dst.CopyRows(x + left, y + top, cw, ch, s, ss);
    return;
  }
  // Every other operation marks the whole clipped rectangle as changed.
  Pixel* d = dst.Span(x + left, y + top, cw, ch);
  const int ds = dst.Width();
  switch (rop) {
    case Rop::SrcCopy: break;
    case Rop::SrcAnd: BlitRows(d, ds, s, ss, cw, ch, [](Pixel a, Pixel b) { return a & b; }); break;
    case Rop::SrcErase:
      // The NOT also sets the top byte, so the result is masked back to the 0x00RRGGBB layout.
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
  // For -2.5 the floor is -3 and the rest is 0.5; -3 is odd, so the result rounds up to -2.
  const double below = std::floor(v);
  const double rest = v - below;
  double r = below;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) r = below + 1.0;
  return static_cast<int>(r);
}

}  // namespace mv
