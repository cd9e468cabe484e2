#include "game/game.h"

namespace mv {

void Game::SlideTick() {}
void Game::ResolveLanding() {}

}  // namespace mv
