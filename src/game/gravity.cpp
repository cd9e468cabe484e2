#include "game/game.h"

namespace mv {

void Game::CompactBoard() {}
void Game::FindLandRow() {}
void Game::CheckTopOut() {}
i32 Game::Settle() { return 0; }

}  // namespace mv
