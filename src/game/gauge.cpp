#include "game/game.h"

namespace mv {

void Game::StartGauge() {}
void Game::GaugeTick() {}
void Game::PowerIndicatorTick() {}

}  // namespace mv
