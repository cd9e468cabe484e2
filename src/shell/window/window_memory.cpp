#include "shell/window/window_memory.h"

#include <charconv>

#include "shell/files/settings.h"
#include "shell/window/pixel_scale.h"

namespace mv {

namespace {

// Room enough that a longer number such as 10 is read whole and refused, not cut to a valid 1.
constexpr std::size_t kValueRead = 16;
// Farther than any desktop reaches; a larger value is a damaged file, not a position.
constexpr int kFarthest = 100000;

ProfileFile FileAt(const QString& path) {
  return ProfileFile(SettingsText(path).value_or(std::string()));
}

std::optional<int> Coordinate(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  if (value < -kFarthest || value > kFarthest) return std::nullopt;
  return value;
}

}  // namespace

bool WindowSystemKnowsPlaces(const QString& platformName) {
  return !platformName.startsWith(QLatin1String("wayland"));
}

int ReadScale(const QString& path) {
  const std::string text = FileAt(path).Get("VIEW", "SCALE", "", kValueRead);
  return ScaleFromText(text).value_or(kMinScale);
}

std::optional<QPoint> ReadPosition(const QString& path) {
  const ProfileFile file = FileAt(path);
  const auto left = Coordinate(file.Get("VIEW", "LEFT", "", kValueRead));
  const auto top = Coordinate(file.Get("VIEW", "TOP", "", kValueRead));
  if (!left || !top) return std::nullopt;
  return QPoint(*left, *top);
}

void Remember(ProfileFile& file, const WindowMemory& memory) {
  if (memory.scale >= kMinScale && memory.scale <= kMaxScale)
    file.Set("VIEW", "SCALE", std::to_string(memory.scale));
  if (!memory.position) return;
  file.Set("VIEW", "LEFT", std::to_string(memory.position->x()));
  file.Set("VIEW", "TOP", std::to_string(memory.position->y()));
}

}  // namespace mv
