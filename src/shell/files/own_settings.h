// The player's own settings file as a thing on the disk, whatever path names it: an output the
// player names is never allowed to replace it, nor the lock that keeps two copies from writing it.
#pragma once

#include <QString>

#include "shell/files/settings_file.h"

namespace mv {

// Whether writing path would replace the player's settings as place has them: the file read or
// written (a link standing there, or the file it leads to) or its lock. Files that exist are
// compared by device and inode, so no other name of them (a link to a folder, "..", a bind
// mount) gets through; what does not exist yet by its folder's canonical path and its name.
bool IsPlayersSettings(const QString& path, const SettingsPlace& place);

}  // namespace mv
