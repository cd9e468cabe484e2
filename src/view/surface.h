// A pixel buffer with the handful of drawing operations the game's artwork is built from.
#pragma once

#include <cstdint>
#include <vector>

namespace mv {

using Pixel = std::uint32_t;  // 0x00RRGGBB

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

constexpr Pixel Rgb(int r, int g, int b) {
  return (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) |
         static_cast<Pixel>(b & 0xFF);
}

// Raster operations, applied bitwise to the whole pixel word.
enum class Rop : std::uint32_t {
  SrcCopy = 0xCC0020,    // S
  SrcAnd = 0x8800C6,     // D AND S
  SrcErase = 0x440328,   // S AND (NOT D)
  SrcInvert = 0x660046,  // D XOR S
};
constexpr Rop SRCCOPY = Rop::SrcCopy;
constexpr Rop SRCAND = Rop::SrcAnd;
constexpr Rop SRCERASE = Rop::SrcErase;
constexpr Rop SRCINVERT = Rop::SrcInvert;

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Pixel back = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Assigning the background colour fills the whole surface with it.
  void SetBackColor(Pixel c);
  void Clear();
  void SetFillColor(Pixel c) { fill_ = c; }
  void SetDrawWidth(int w) { drawWidth_ = w; }

  Pixel GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Pixel c);
  // The first point is painted, the last one is not.
  void Line(int x1, int y1, int x2, int y2, Pixel c);
  // Outline in c, inside in the fill colour.
  void FilledCircle(int cx, int cy, int radius, Pixel c);
  // Every pixel connected to (x, y) that is not of the border colour takes the fill colour.
  void FloodFill(int x, int y, Pixel border);

  // The picture the surface was created with; the scaled paint reads it.
  void StorePicture() { stored_ = px_; }
  const std::vector<Pixel>& StoredPicture() const { return stored_; }
  // Paints the source's stored picture, scaled (nearest neighbour) into the rectangle.
  void PaintScaled(const Surface& source, int x, int y, int w, int h);

  const std::vector<Pixel>& Pixels() const { return px_; }
  // Writing through this counts as a change of the whole surface.
  std::vector<Pixel>& Pixels();
  // The first pixel of a rectangle (inside the surface) that the caller is about to write.
  Pixel* Span(int x, int y, int w, int h);
  // Copies w x h pixels (inside the surface) from rows `stride` pixels apart. Only lines that
  // differ are written and count as a change: the board is drawn again cell by cell after every
  // move, and what the layers above copy on and compare follows from what really changed.
  void CopyRows(int x, int y, int w, int h, const Pixel* from, int stride);

  // The smallest rectangle that holds every pixel written since the damage was last taken (all of
  // a new surface); a copy counts only the lines it changed. A picture built up from layers copies
  // on only what changed: the well view changes by a cell or two at a heartbeat, and copying and
  // comparing all of it each time cost more than everything else the game does.
  PixelRect TakeDamage();
  const PixelRect& Damage() const { return damage_; }
  // Grows with every write, so that a reader can tell whether anyone wrote to the surface since.
  std::uint64_t Writes() const { return writes_; }

  // Where a visible surface stands on the window's client area.
  bool Visible = false;
  int Left = 0;
  int Top = 0;

 private:
  void Plot(int x, int y, Pixel c);
  void Changed(int x, int y, int w, int h);

  int width_ = 0;
  int height_ = 0;
  Pixel back_ = 0;
  Pixel fill_ = 0;
  int drawWidth_ = 1;
  std::vector<Pixel> px_;
  std::vector<Pixel> stored_;
  PixelRect damage_;
  std::uint64_t writes_ = 0;
};

// Combines the source rectangle at (sx, sy) with the destination rectangle at (x, y); both are
// clipped to their surfaces.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop);

// Half pixels are rounded half to even: 5.5 gives 6, 16.5 gives 16, 94.5 gives 94.
int RoundHalfEven(double v);

}  // namespace mv
