// Sizes and places on a screen in whole pixels, as every shell measures its window.
#pragma once

namespace mv {

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;

  bool operator==(const ScreenPoint&) const = default;
};

}  // namespace mv
