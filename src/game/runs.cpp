#include "game/game.h"

namespace mv {

void Game::FindRuns() {}

}  // namespace mv
