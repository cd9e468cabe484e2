#include "app/player_options.h"

namespace mv {

namespace {

constexpr const char* kSection = "OPTIONS";
constexpr std::size_t kSwitchRead = 4;

std::optional<bool> Switch(const ProfileFile& file, const char* key) {
  const std::string value = file.Get(kSection, key, "", kSwitchRead);
  if (value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

void SetSwitch(ProfileFile& file, const char* key, std::optional<bool> value) {
  if (value) file.Set(kSection, key, *value ? "1" : "0");
}

}  // namespace

PlayerOptions ReadOptions(const ProfileFile& file) {
  return {Switch(file, "HELP"), Switch(file, "SYMBOLS")};
}

void WriteOptions(ProfileFile& file, const PlayerOptions& options) {
  SetSwitch(file, "HELP", options.helpAtStart);
  SetSwitch(file, "SYMBOLS", options.colourSymbols);
}

}  // namespace mv
