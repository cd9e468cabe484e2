// Where the window finds its files: the program's folder, the user's config folder and the
// folders searched for the sound effects. Tests point them at folders of their own.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace mv {

struct ShellOptions {
  QString appDir;
  QString configDir;
  std::vector<std::string> soundFolders;
  // Where the settings are written instead of the player's own file, when given: playback shows
  // what a game would write without touching the player's record, or writes nothing at all when
  // the path is empty.
  std::optional<QString> settingsOut;

  // The folders of the installed or unpacked program that is running. Without HOME in the
  // environment, the home folder is taken from the user database.
  static ShellOptions ForProgram();
  // The folders of a program standing in appDir, with the user's config folder configDir.
  static ShellOptions ForProgramIn(const QString& appDir, const QString& configDir);
};

// The data folder of a program installed under a prefix: <prefix>/share/morvandelsik for a
// program in <prefix>/bin, or in <prefix>/games as Debian places games. Found from the program's
// own folder, so an installation can be moved.
QString InstalledDataDir(const QString& appDir);

// True when the program stands in the bin or games folder of an installation, that is when its data folder
// is there. Such a program folder is shared, never a place for one user's files.
bool IsInstalled(const QString& appDir);

}  // namespace mv
