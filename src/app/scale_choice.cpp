/*
 * Turns a typed scale into a number and picks the largest scale that fits the screen.
 */
#include "app/scale_choice.h"

#include <algorithm>

namespace mv {

std::optional<int> ScaleFromText(std::string_view text) {
  // At most two digits, so value can't overflow; "03" reads as 3.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < kMinScale || value > kMaxScale) return std::nullopt;
  return value;
}

int FittingScale(int wanted, PixelSize picture, PixelSize chrome, PixelSize available) {
  const auto fits = [&](int scale) {
    return picture.width * scale + chrome.width <= available.width &&
           picture.height * scale + chrome.height <= available.height;
  };
  int scale = std::clamp(wanted, kMinScale, kMaxScale);
  while (scale > kMinScale && !fits(scale)) --scale;
  return scale;
}

}  // namespace mv
