// The mouse on a panel of the client area, as every shell hands it to the game once it knows which
// panel the pointer is over.
#pragma once

#include <functional>

#include "game/game.h"
#include "game/replay_file.h"

namespace mv {

// A press, release or move at (x, y) within a panel. A recording (onInput, when set) hears of a
// press or a release before the game takes it; a move only changes the tool tips, never the game,
// so recordings leave it out. Returns whether the action started a game from between games.
bool PanelMouse(Game& game, MouseAction action, int panel, int x, int y,
                const std::function<void(const ReplayEvent&)>& onInput);

}  // namespace mv
