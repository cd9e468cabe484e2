#include "app/window_memory.h"

#include <charconv>

#include "app/scale_choice.h"

namespace mv {

namespace {

// Room enough that a longer number such as 10 is read whole and refused, not cut to a valid 1.
constexpr std::size_t kValueRead = 16;
// Farther than any desktop reaches; a larger value is a damaged file, not a position.
constexpr int kFarthest = 100000;

std::optional<int> Coordinate(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  if (value < -kFarthest || value > kFarthest) return std::nullopt;
  return value;
}

}  // namespace

int ReadScale(const ProfileFile& file) {
  const std::string text = file.Get("VIEW", "SCALE", "", kValueRead);
  if (text.empty()) return 0;
  return ScaleFromText(text).value_or(kMinScale);
}

std::optional<ScreenPoint> ReadPosition(const ProfileFile& file) {
  const auto left = Coordinate(file.Get("VIEW", "LEFT", "", kValueRead));
  const auto top = Coordinate(file.Get("VIEW", "TOP", "", kValueRead));
  if (!left || !top) return std::nullopt;
  return ScreenPoint{*left, *top};
}

void Remember(ProfileFile& file, const WindowMemory& memory) {
  if (memory.scale >= kMinScale && memory.scale <= kMaxScale)
    file.Set("VIEW", "SCALE", std::to_string(memory.scale));
  if (!memory.position) return;
  file.Set("VIEW", "LEFT", std::to_string(memory.position->x));
  file.Set("VIEW", "TOP", std::to_string(memory.position->y));
}

}  // namespace mv
