#include "game/game.h"

namespace mv {

void Game::EraseTick() {}
void Game::PopupTick() {}

}  // namespace mv
