/*
 * Reads and writes the player's choices in the OPTIONS section, where switches are 1 or 0 and
 * texts are single lines. Reading turns anything unexpected into no choice. Writing skips what was
 * not chosen, so a key the player never set keeps its line.
 */
#include "app/player_options.h"

#include "app/server_address.h"

namespace mv {

namespace {

constexpr const char* kSection = "OPTIONS";
constexpr std::size_t kSwitchRead = 4;
// Longer than any address or name kept: a longer line is no choice of the player's.
constexpr std::size_t kTextRead = 400;
constexpr std::size_t kMaxName = 80;

std::optional<bool> Switch(const ProfileFile& file, const char* key) {
  // The read is limited to 4 characters, and only exactly "1" or "0" counts; "yes" or "01" means
  // no choice.
  const std::string value = file.Get(kSection, key, "", kSwitchRead);
  if (value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

void SetSwitch(ProfileFile& file, const char* key, std::optional<bool> value) {
  if (value) file.Set(kSection, key, *value ? "1" : "0");
}

std::optional<std::string> Text(const ProfileFile& file, const char* key) {
  std::string value = file.Get(kSection, key, "", kTextRead);
  // An empty or absent key gives none.
  if (value.empty()) return std::nullopt;
  return value;
}

// A value on one line: a line break would start another key.
void SetText(ProfileFile& file, const char* key, const std::optional<std::string>& value) {
  // The explicit length 3 keeps NUL in the set, where the literal alone would end before it; a
  // value with a line break is not written.
  if (value && value->find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos)
    file.Set(kSection, key, *value);
}

}  // namespace

PlayerOptions ReadOptions(const ProfileFile& file) {
  PlayerOptions options;
  options.helpAtStart = Switch(file, "HELP");
  options.colourSymbols = Switch(file, "SYMBOLS");
  options.online = Switch(file, "ONLINE");
  if (const auto server = Text(file, "SERVER")) options.server = ServerAddress(*server);
  // A name longer than 80 characters is left unread.
  if (const auto name = Text(file, "NAME"); name && name->size() <= kMaxName) options.name = name;
  return options;
}

void WriteOptions(ProfileFile& file, const PlayerOptions& options) {
  SetSwitch(file, "HELP", options.helpAtStart);
  SetSwitch(file, "SYMBOLS", options.colourSymbols);
  SetSwitch(file, "ONLINE", options.online);
  SetText(file, "SERVER", options.server);
  SetText(file, "NAME", options.name);
}

bool OnlineOn(const PlayerOptions& options) {
  return options.online.value_or(false) && options.server.has_value();
}

}  // namespace mv
