// What the screen shows of a picture, pixel for pixel, so that a refresh repaints only the pixels
// that really changed. The game refreshes whole panels (the well view at every heartbeat) while a
// few of their pixels change; repainting and sending the rest costs far more than comparing it.
#pragma once

#include <cstdint>
#include <vector>

#include "view/surface.h"

namespace mv {

class ShownPicture {
 public:
  // Nothing is known to be shown yet: every pixel counts as changed until the whole picture has
  // been recorded once (the first paint of a window covers all of it).
  ShownPicture(int width, int height);

  // The rectangles inside `area` (clipped to the picture) where `now` differs from what is shown:
  // one per band of consecutive changed lines, as wide as the changes in that band.
  std::vector<PixelRect> Changes(const Surface& now, PixelRect area) const;
  // The pixels of `area` are on the screen as `now` has them.
  void Record(const Surface& now, PixelRect area);

 private:
  PixelRect Clip(PixelRect area) const;

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
  bool known_ = false;
};

}  // namespace mv
