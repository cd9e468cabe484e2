// The two values kept between runs, the sound switch and the best score, in "Morvandelsik.ini".
#pragma once

#include <QString>
#include <string>

#include "game/game.h"
#include "shell/atomic_save.h"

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

// Text of a fixed width: padded with blanks on the right or cut.
std::string FixedText(std::string text, std::size_t width);

// SeFlag and HighScore from the file; the defaults when it is missing or unreadable (not a
// regular file, or larger than kMaxSettingsBytes).
void ReadSettings(Game& game, const QString& path);

// The check mark of SE from SeFlag: 0 clears it, 1 sets it, anything else leaves it as it is.
void ApplySeFlag(Game& game);

// The window's scale, section VIEW, key SCALE: 1 to 4; a missing or any other value gives 1.
int ReadScale(const QString& path);

// SE, then HISCORE, each as its text stands, then SCALE when a scale was chosen (1 to 4; 0 for
// none, which leaves whatever the file holds); every other line of the file stays as it was.
// A file that cannot be read is left as it is. A save that fails leaves the old file whole and
// is reported in the file log; the result is false then.
bool WriteSettings(const Game& game, const SettingsPlace& place, int chosenScale = 0);

}  // namespace mv
