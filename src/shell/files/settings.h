// The two values kept between runs, the sound switch and the best score, in "Morvandelsik.ini".
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "game/game.h"
#include "shell/files/atomic_save.h"
#include "shell/files/best_games.h"
#include "shell/files/player_options.h"
#include "shell/window/window_memory.h"

namespace mv {

inline const QString kIniName = QStringLiteral("Morvandelsik.ini");
// Far larger than any settings file the game writes: a file of more is not one, and is neither
// read nor replaced.
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

struct SettingsPlace {
  QString readPath;   // where the values are read at start-up
  QString writePath;  // where they are saved at exit: the IniPath
};

// Beside the program when its folder can be written and is not that of an installation. Otherwise
// the file lives in the user's config folder; until it exists there, a file beside the program
// still gives the values to start with.
SettingsPlace LocateSettings(const QString& appDir, const QString& configDir);

// The settings file's text: empty when there is none; nothing when it exists but cannot be a
// settings file. Only a regular file is opened, so that a FIFO cannot hold the start and a device
// cannot be read without end, and at most kMaxSettingsBytes of it.
std::optional<std::string> SettingsText(const QString& path);

// SeFlag and HighScore from the file; the defaults when it is missing or unreadable (not a
// regular file, or larger than kMaxSettingsBytes).
void ReadSettings(Game& game, const QString& path);

// The check mark of SE from SeFlag: 0 clears it, 1 sets it, anything else leaves it as it is.
void ApplySeFlag(Game& game);

// The table of best games, section BEST; as far as it is valid.
BestGames ReadBestGames(const QString& path);

// SE, then HISCORE, each as its text stands, then what the window remembers of itself and what the
// player chose in the preferences, then the table of best games when a game entered it (a table
// edited by hand stays as it is until then); every other line of the file stays as it was. A file
// that cannot be read is left as it is. A save that fails leaves the old file whole and is reported
// in the file log; the result is false then.
bool WriteSettings(const Game& game, const SettingsPlace& place, const WindowMemory& window = {},
                   const BestGames* best = nullptr, const PlayerOptions& options = {});

// What the player chose in the preferences; nothing chosen when the file is missing or unreadable.
PlayerOptions ReadPlayerOptions(const QString& path);

}  // namespace mv
