#include "web/web_settings.h"

#include "shell/files/profile_file.h"

namespace mv {

SettingValues ReadSettingValues(const std::string& text) {
  const ProfileFile file(text);
  return {file.Get("STATUS", "SE", "1", 2), file.Get("RECORD", "HISCORE", "0", 10)};
}

bool UpdateSettings(std::string& text, const Game& game) {
  const auto upToZero = [](const std::string& s) { return s.substr(0, s.find('\0')); };
  ProfileFile file(text);
  file.Set("STATUS", "SE", upToZero(game.SeFlag));
  file.Set("RECORD", "HISCORE", upToZero(game.HighScore));
  const bool changed = file.Text() != text;
  text = file.Text();
  return changed;
}

}  // namespace mv
