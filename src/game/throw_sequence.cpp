#include "game/game.h"

namespace mv {

void Game::PromoteTick() {}
void Game::ThrowTick() {}
void Game::CountThrow() {}
void Game::BeginThrow() {}
void Game::MakeScaledBlock(i32, i32) {}

}  // namespace mv
