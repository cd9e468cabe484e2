#include "game/game.h"

namespace mv {

void Game::NextCode() {}
i32 Game::Draw(i32) { return 0; }

}  // namespace mv
