// What the program's command line means, whatever splits it into options: the runs it asks for,
// the exit statuses, and which sets of options are wrong and how the program says so.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/translatable.h"

namespace mv {

// Exit statuses of the program.
constexpr int kStatusFailed = 1;     // a file could not be written, or no display for the window
constexpr int kStatusBadReplay = 2;  // a replay file cannot be read or parsed
constexpr int kStatusUsage = 64;     // the command line is wrong

struct CommandLine {
  // Save the window's picture after start-up to this PNG file and end, without touching the
  // settings file.
  std::string screenshot;
  // Play a replay file: in real time in a window, or with `fast` on the virtual clock as fast as
  // it goes. Its pictures, dumps and settings file go to `out`; without it nothing is written.
  std::string play;
  bool fast = false;
  std::string out;
  // Play a normal game and write what it takes to play it back to this file.
  std::string record;
  // The window's scale chosen for this run and the next ones, 1 to 4; 0 when none was given.
  int scale = 0;
  // A window system named with -platform, which the program then leaves to the player.
  bool platformNamed = false;

  // A run that shows no window: a replay on the virtual clock, or the start-up picture.
  bool Headless() const { return fast || !screenshot.empty(); }
};

// The options as they were written, before anything is checked: a value for each option given,
// none for one left out.
struct CommandLineOptions {
  std::vector<std::string> arguments;  // the words that belong to no option
  std::optional<std::string> screenshot;
  std::optional<std::string> play;
  bool fast = false;
  std::optional<std::string> out;
  std::optional<std::string> record;
  std::optional<std::string> scale;
  std::optional<std::string> platform;  // the window system's -platform
};

// What the program says instead of running: the help, the version, or what is wrong.
struct CommandLineAnswer {
  int status = 0;
  std::string text;  // to the standard output with status 0, to the standard error otherwise
};

// Either a command line to run, or an answer to give before ending.
struct ParsedCommandLine {
  std::optional<CommandLine> line;
  CommandLineAnswer answer;
};

// The answer to a wrong command line: the problem in one line, with where to look for the
// options; its words in the player's language when `say` gives it.
ParsedCommandLine Wrong(const std::string& problem, const Say& say = {});

// The command line the options ask for, or the first thing wrong with them. isInstalled tells
// whether the window system named by -platform exists; it is asked only once all else is right.
ParsedCommandLine ReadOptions(const CommandLineOptions& options,
                              const std::function<bool(const std::string&)>& isInstalled,
                              const Say& say = {});

}  // namespace mv
