#include "game/game.h"

namespace mv {

void Game::ComposeView() {}
void Game::DrawCursor() {}
void Game::EraseCursor() {}
void Game::RedrawCursorColumn() {}

}  // namespace mv
