// The program's command line.
#pragma once

#include <QString>
#include <QStringList>

namespace mv {

struct CommandLine {
  // Save the window's picture after start-up to this PNG file and end, without touching the
  // settings file.
  QString screenshot;
  // Play a replay file: in real time in a window, or with `fast` on the virtual clock as fast as
  // it goes. Its pictures and dumps go to `out`.
  QString play;
  bool fast = false;
  QString out;
  // Play a normal game and write what it takes to play it back to this file.
  QString record;
  // The window's scale chosen for this run and the next ones, 1 to 4; 0 when none was given.
  int scale = 0;
};

// Answers --help and --version, or refuses a wrong --scale with exit status 2, and ends the
// program; needs no window system, so it runs before the application object exists.
void AnswerHelp(int argc, char* argv[]);

// Reads the arguments left after the window system took its own; a wrong option ends the program.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace mv
