#include "app/settings.h"

namespace mv {

namespace {

// The read buffers count the terminating zero: one character of SE, nine of HISCORE.
constexpr std::size_t kSeWidth = 2;
constexpr std::size_t kHighScoreWidth = 10;

// The platform's writer takes a text up to its first zero character.
std::string UpToZero(const std::string& s) {
  return s.substr(0, s.find('\0'));
}

}  // namespace

ProfileFile ReadProfile(SettingsStore& store) {
  return ProfileFile(store.Read().value_or(std::string()));
}

void ReadSettings(Game& game, const ProfileFile& file) {
  game.ReadSettingTexts(file.Get("STATUS", "SE", "1", kSeWidth),
                        file.Get("RECORD", "HISCORE", "0", kHighScoreWidth));
}

void ApplySeFlag(Game& game) {
  const char c = game.SeFlag.empty() ? ' ' : game.SeFlag.front();
  if (c == '0') game.SetMenuChecked(MenuItem::SE, false);
  if (c == '1') game.SetMenuChecked(MenuItem::SE, true);
}

bool WriteSettings(SettingsStore& store, const Game& game, const WindowMemory& window,
                   const BestGames* best, const PlayerOptions& chosen) {
  const auto text = store.ReadBeforeWrite();
  if (!text) return false;
  ProfileFile file(*text);
  file.Set("STATUS", "SE", UpToZero(game.SeFlag));
  file.Set("RECORD", "HISCORE", UpToZero(game.HighScore));
  Remember(file, window);
  WriteOptions(file, chosen);
  if (best && best->Changed()) best->Write(file);
  return store.Write(file.Text());
}

}  // namespace mv
