// The values kept between runs: the sound switch (SE) and the best score (HISCORE) as the game
// holds them, the table of best games and what the window remembers of itself, all in one
// profile text.
#pragma once

#include "app/best_games.h"
#include "app/player_options.h"
#include "app/profile_file.h"
#include "app/settings_store.h"
#include "app/window_memory.h"
#include "game/game.h"

namespace mv {

// The stored text as a profile; an empty one when there is none or it cannot be settings.
ProfileFile ReadProfile(SettingsStore& store);

// SeFlag and HighScore from the text, cut to their read widths; the defaults where they are
// missing.
void ReadSettings(Game& game, const ProfileFile& file);

// The check mark of SE from SeFlag: 0 clears it, 1 sets it, anything else leaves it as it is.
void ApplySeFlag(Game& game);

// SE, then HISCORE, each as its text stands, then what the window remembers of itself and what the
// player chose in the preferences, then the table of best games when a game entered it (a table
// edited by hand stays as it is until then); every other line of the text stays as it was. A text
// that cannot be read is left as it is. The result is false when nothing was saved.
bool WriteSettings(SettingsStore& store, const Game& game, const WindowMemory& window = {},
                   const BestGames* best = nullptr, const PlayerOptions& chosen = {});

}  // namespace mv
