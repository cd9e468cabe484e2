// The window system, chosen before the application object needs one.
#pragma once

#include "shell/start/command_line.h"

namespace mv {

// A run without a window takes the offscreen platform unless the player named one, so it works
// on a machine without a display. A run with a window needs a display; without one, this says so
// and returns false, instead of the window system aborting the program.
bool PrepareWindowSystem(const CommandLine& line);

}  // namespace mv
