/*
 * Checks, from the command line and environment, that the toolkit will have a window system,
 * before the application object is made.
 */
#include "shell/start/window_system.h"

#include <QtGlobal>
#include <cstdio>

namespace mv {

bool PrepareWindowSystem(const CommandLine& line) {
  // Checked before Headless, so a platform chosen by option or environment wins even for a run
  // without a window.
  if (line.platformNamed || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  if (line.Headless()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
  }
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return true;
  // Reached only by a windowed run with neither DISPLAY nor WAYLAND_DISPLAY set.
  std::fputs("morvandelsik: no display to open the window on (DISPLAY is not set); "
             "--play FILE --fast and --screenshot FILE need none\n",
             stderr);
  return false;
}

}  // namespace mv
