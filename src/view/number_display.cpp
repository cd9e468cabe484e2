#include "game/game.h"

namespace mv {

void Game::DrawDigit(Surface&, int, int, int, int) {}
void Game::DrawScore() {}
void Game::DrawPowerLevel() {}
void Game::DrawPopups() {}
void Game::DrawCountdownDigits(i32) {}

}  // namespace mv
