#include "game/game.h"

namespace mv {

void Game::SnapBoard() {}
void Game::MarkSlideCells() {}
i32 Game::SlideDestination(i32 c) const { return c; }
void Game::BuildSlideRow() {}
void Game::CommitSlide() {}

}  // namespace mv
