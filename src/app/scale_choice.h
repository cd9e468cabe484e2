// The window's scale: how many screen pixels each way a game pixel takes.
#pragma once

#include <optional>
#include <string_view>

#include "app/screen_geometry.h"

namespace mv {

constexpr int kMinScale = 1;
constexpr int kMaxScale = 4;

// A scale as a player writes it: a whole number from 1 to 4, nothing else.
std::optional<int> ScaleFromText(std::string_view text);

// The largest scale, up to `wanted`, at which the picture with `chrome` around it (menu bar, frame)
// fits the screen's available area; never below the smallest scale, even where that does not fit.
int FittingScale(int wanted, PixelSize picture, PixelSize chrome, PixelSize available);

}  // namespace mv
