// The program's command line split by the toolkit, read before anything needs a display, so that
// help, version and every mistake are answered the same way on a desktop and on a server. What the
// options mean is app/command_line.h's.
#pragma once

#include <QStringList>

#include "app/command_line.h"

namespace mv {

// Reads the whole command line, the program's name first. The window system's own options
// (-platform, -display, -style and the like) are accepted and left for it.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// The arguments as the program received them.
QStringList ArgumentsOf(int argc, char* argv[]);

// Writes the answer where it belongs and returns the exit status to end with.
int Give(const CommandLineAnswer& answer);

}  // namespace mv
