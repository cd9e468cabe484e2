// Puts a replay's scenario into a game: the well's starting stack and chosen variables.
#pragma once

#include "game/game.h"
#include "game/replay_file.h"

namespace mv {

// Before the first game: the seed and the queue of the block generator.
void PrepareGenerator(Game& game, const Replay& replay);
// Before the first event: the sound switch and the best score the recording started with, as
// though the settings had held them.
void ApplyRecordedSettings(Game& game, const Replay& replay);
// Right after the start of a game has emptied the well.
void ApplyScenario(Game& game, const Replay& replay);

}  // namespace mv
