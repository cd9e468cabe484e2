#include "view/shown_picture.h"

#include <algorithm>
#include <cstring>

namespace mv {

ShownPicture::ShownPicture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

PixelRect ShownPicture::Clip(PixelRect area) const {
  const int left = std::max(area.x, 0);
  const int top = std::max(area.y, 0);
  const int right = std::min(area.x + area.w, width_);
  const int bottom = std::min(area.y + area.h, height_);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

namespace {

// Lines that differ usually differ in a cell or two: whole blocks of pixels are passed over first.
constexpr int kBlock = 8;

// Both are called on lines known to differ somewhere.
int FirstDifference(const Pixel* a, const Pixel* b, int n) {
  int i = 0;
  while (i + kBlock <= n && std::memcmp(a + i, b + i, sizeof(Pixel) * kBlock) == 0) i += kBlock;
  while (a[i] == b[i]) ++i;
  return i;
}

int LastDifference(const Pixel* a, const Pixel* b, int n) {
  int end = n;
  while (end >= kBlock &&
         std::memcmp(a + end - kBlock, b + end - kBlock, sizeof(Pixel) * kBlock) == 0)
    end -= kBlock;
  int i = end - 1;
  while (a[i] == b[i]) --i;
  return i;
}

}  // namespace

std::vector<PixelRect> ShownPicture::Changes(const Surface& now, PixelRect area) const {
  area = Clip(area);
  if (area.w == 0) return {};
  if (!known_) return {area};
  std::vector<PixelRect> bands;
  PixelRect* band = nullptr;  // the band the previous line belongs to, if it changed
  for (int y = area.y; y < area.y + area.h; ++y) {
    const Pixel* shown = pixels_.data() + y * width_ + area.x;
    const Pixel* drawn = now.Pixels().data() + y * now.Width() + area.x;
    // Most lines are unchanged: a whole-line comparison settles them fastest.
    if (std::memcmp(shown, drawn, area.w * sizeof(Pixel)) == 0) {
      band = nullptr;
      continue;
    }
    const int first = FirstDifference(shown, drawn, area.w);
    const int last = LastDifference(shown, drawn, area.w);
    const int left = area.x + first;
    const int right = area.x + last + 1;
    if (!band) {
      bands.push_back({left, y, right - left, 1});
      band = &bands.back();
      continue;
    }
    const int bandRight = std::max(band->x + band->w, right);
    band->x = std::min(band->x, left);
    band->w = bandRight - band->x;
    ++band->h;
  }
  return bands;
}

void ShownPicture::Record(const Surface& now, PixelRect area) {
  area = Clip(area);
  for (int y = area.y; y < area.y + area.h; ++y)
    std::copy_n(now.Pixels().data() + y * now.Width() + area.x, area.w,
                pixels_.data() + y * width_ + area.x);
  if (area.w == width_ && area.h == height_) known_ = true;
}

}  // namespace mv
