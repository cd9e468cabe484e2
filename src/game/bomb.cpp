#include "game/game.h"

namespace mv {

void Game::DrawBomb() {}
void Game::EndBomb() {}
void Game::CountdownTick() {}

}  // namespace mv
