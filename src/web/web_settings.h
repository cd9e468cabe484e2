// The settings text the page keeps: the sound switch and the best score, as the desktop writes
// them into its settings file.
#pragma once

#include <string>

#include "game/game.h"

namespace mv {

struct SettingValues {
  std::string seFlag;
  std::string highScore;
};

SettingValues ReadSettingValues(const std::string& text);
// Puts the game's values into the text; returns whether the text changed.
bool UpdateSettings(std::string& text, const Game& game);

}  // namespace mv
