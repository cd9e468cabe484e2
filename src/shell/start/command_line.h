// The program's command line split by the toolkit, read before anything needs a display, so that
// help, version and every mistake are answered the same way on a desktop and on a server. What the
// options mean is app/command_line.h's.
#pragma once

#include <QStringList>

#include "app/command_line.h"

namespace mv {

// Reads the whole command line, the program's name first. The window system's own options
// (-platform, -display, -style and the like) are accepted and left for it. An output (a picture,
// a recording, a replay's folder) named by one of `unnameable` is refused.
ParsedCommandLine ParseCommandLine(const QStringList& arguments,
                                   const QStringList& unnameable = {});

// The arguments as the program received them. A name that is not valid UTF-8 and can be reached
// neither as it is nor through its folder (something yet to be made whose own name is no text)
// is also listed in `unnameable`, as the text the arguments hold for it: the toolkit would make
// it under that text, another name than the one given.
QStringList ArgumentsOf(int argc, char* argv[], QStringList* unnameable = nullptr);

// Writes the answer where it belongs and returns the exit status to end with.
int Give(const CommandLineAnswer& answer);

}  // namespace mv
