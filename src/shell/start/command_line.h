// The program's command line, read before anything needs a display, so that help, version and
// every mistake are answered the same way on a desktop and on a server.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace mv {

// Exit statuses of the program.
constexpr int kStatusFailed = 1;      // a file could not be written, or no display for the window
constexpr int kStatusBadReplay = 2;   // a replay file cannot be read or parsed
constexpr int kStatusUsage = 64;      // the command line is wrong

struct CommandLine {
  // Save the window's picture after start-up to this PNG file and end, without touching the
  // settings file.
  QString screenshot;
  // Play a replay file: in real time in a window, or with `fast` on the virtual clock as fast as
  // it goes. Its pictures, dumps and settings file go to `out`.
  QString play;
  bool fast = false;
  QString out;
  // Play a normal game and write what it takes to play it back to this file.
  QString record;
  // The window's scale chosen for this run and the next ones, 1 to 4; 0 when none was given.
  int scale = 0;
  // A window system named with -platform, which the program then leaves to the player.
  bool platformNamed = false;

  // A run that shows no window: a replay on the virtual clock, or the start-up picture.
  bool Headless() const { return fast || !screenshot.isEmpty(); }
};

// What the program says instead of running: the help, the version, or what is wrong.
struct CommandLineAnswer {
  int status = 0;
  QString text;  // to the standard output with status 0, to the standard error otherwise
};

// Either a command line to run, or an answer to give before ending.
struct ParsedCommandLine {
  std::optional<CommandLine> line;
  CommandLineAnswer answer;
};

// Reads the whole command line, the program's name first. The window system's own options
// (-platform, -display, -style and the like) are accepted and left for it.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// The arguments as the program received them.
QStringList ArgumentsOf(int argc, char* argv[]);

// Writes the answer where it belongs and returns the exit status to end with.
int Give(const CommandLineAnswer& answer);

}  // namespace mv
