// The highest score and power level a game reaches; a screen reader tells them as ranges.
#pragma once

#include <cstdint>

namespace mv {

constexpr std::int32_t kScoreCap = 99999999;
// The highest power level.
constexpr std::int32_t kTopLevel = 9;

}  // namespace mv
