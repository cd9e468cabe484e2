// The two values kept between runs, the sound switch and the best score, in "Morvandelsik.ini".
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

#include "game/game.h"
#include "shell/best_games.h"
#include "shell/window_memory.h"

namespace mv {

inline const QString kIniName = QStringLiteral("Morvandelsik.ini");

struct SettingsPlace {
  QString readPath;   // where the values are read at start-up
  QString writePath;  // where they are saved at exit: the IniPath
};

// Beside the program when its folder can be written and is not that of an installation. Otherwise
// the file lives in the user's config folder; until it exists there, a file beside the program
// still gives the values to start with.
SettingsPlace LocateSettings(const QString& appDir, const QString& configDir);

// SeFlag and HighScore from the file; the defaults when it is missing or unreadable.
void ReadSettings(Game& game, const QString& path);

// The check mark of SE from SeFlag: 0 clears it, 1 sets it, anything else leaves it as it is.
void ApplySeFlag(Game& game);

// The table of best games, section BEST; as far as it is valid.
BestGames ReadBestGames(const QString& path);

// SE, then HISCORE, each as its text stands, then what the window remembers of itself, then the
// table of best games when a game entered it (a table edited by hand stays as it is until then);
// every other line of the file stays as it was.
bool WriteSettings(const Game& game, const SettingsPlace& place, const WindowMemory& window = {},
                   const BestGames* best = nullptr);

// Writes a whole file through a temporary that replaces it only once complete, so a crash or a
// full disk leaves the old file or the new one, never a part. mayCommit, when given, decides at
// the last moment whether the new file replaces the old one.
bool SaveAtomically(const QString& path, const QByteArray& data,
                    const std::function<bool()>& mayCommit = {});

}  // namespace mv
