// What the player chose in the preferences, kept in the program's own section OPTIONS of the
// settings file: HELP (the help opens at start, 1 or 0) and SYMBOLS (a symbol on every colour of
// block, 1 or 0).
#pragma once

#include <optional>

#include "app/profile_file.h"

namespace mv {

struct PlayerOptions {
  // None: nothing chosen yet, which is on: a new player is greeted with the help.
  std::optional<bool> helpAtStart;
  // None: nothing chosen yet, which is off.
  std::optional<bool> colourSymbols;
};

// A key holding neither 1 nor 0 counts as not chosen.
PlayerOptions ReadOptions(const ProfileFile& file);

// Writes what was chosen; what was not leaves its line as it is.
void WriteOptions(ProfileFile& file, const PlayerOptions& options);

}  // namespace mv
