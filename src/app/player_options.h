// What the player chose in the preferences, kept in the program's own section OPTIONS of the
// settings file: HELP (the help opens at start, 1 or 0), SYMBOLS (a symbol on every colour of
// block, 1 or 0), and for the tables online ONLINE (1 or 0), SERVER (its address) and NAME (the
// name the player last submitted a game under).
#pragma once

#include <optional>
#include <string>

#include "app/profile_file.h"

namespace mv {

struct PlayerOptions {
  // None: nothing chosen yet, which is on: a new player is greeted with the help.
  std::optional<bool> helpAtStart;
  // None: nothing chosen yet, which is off.
  std::optional<bool> colourSymbols;
  // None: nothing chosen yet, which is off: no request leaves the program.
  std::optional<bool> online;
  // An address ServerAddress takes; none when none was kept, or what is kept is not one.
  std::optional<std::string> server;
  // A name for the tables, as the player typed it last.
  std::optional<std::string> name;
};

// Whether the tables online are on: chosen so, with an address to reach.
bool OnlineOn(const PlayerOptions& options);

// A key holding neither 1 nor 0 counts as not chosen.
PlayerOptions ReadOptions(const ProfileFile& file);

// Writes what was chosen; what was not leaves its line as it is.
void WriteOptions(ProfileFile& file, const PlayerOptions& options);

}  // namespace mv
