// The outputs the player names on the command line, checked before anything is drawn or played:
// none of them may be the player's own settings file, and a game is recorded only where its file
// can be written, so that no game is played to be lost at its end.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "shell/files/shell_options.h"

namespace mv {

// The answer that refuses the command line's outputs, if any: the player's own settings file (or
// its lock) named as a picture or a recording is a wrong command line; a recording that could not
// be written is a failed one.
std::optional<CommandLineAnswer> RefusedOutput(const CommandLine& line,
                                               const ShellOptions& options);

}  // namespace mv
