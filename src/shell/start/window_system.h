// The window system, chosen before the application object needs one.
#pragma once

#include <QString>

#include "app/command_line.h"

namespace mv {

// A run without a window takes the offscreen platform unless the player named one, so it works
// on a machine without a display. A run with a window needs a display; without one, this says so
// and returns false, instead of the window system aborting the program.
bool PrepareWindowSystem(const CommandLine& line);

// Whether the toolkit has the window system that -platform names (with its options after a
// colon), searching pluginFolder (-platformpluginpath) too when given.
bool IsInstalledPlatform(const QString& platform, const QString& pluginFolder);

}  // namespace mv
