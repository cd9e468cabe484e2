// Plays a replay file on the game alone, without a window: menu commands, keys and clicks go
// straight to the game on the virtual clock. For the checks that hostile files cannot put the
// game in a state that play could not reach.
#pragma once

#include <cstddef>

#include "game/replay_file.h"
#include "support/fake_platform.h"

namespace mv::test {

// Runs the file's events in order, each after every pass due before it, and stops once the game
// has run passLimit passes, so that no file can hold the caller for long. Shots and dumps write
// nothing; a dump still builds the state's text.
void PlayOnCore(Sim& sim, const Replay& replay, std::size_t passLimit);

}  // namespace mv::test
