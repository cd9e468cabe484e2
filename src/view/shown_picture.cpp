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
    int first = 0;
    while (shown[first] == drawn[first]) ++first;
    int last = area.w - 1;
    while (shown[last] == drawn[last]) --last;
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
