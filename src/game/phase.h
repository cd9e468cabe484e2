// Where the life of a game stands, as the window's menus and buttons see it.
#pragma once

namespace mv {

// Idle is before the first game, Ended after one (the end banner blinks); Ending is the animation
// in between.
enum class GamePhase { Idle, Playing, Paused, Ending, Ended };
constexpr bool BetweenGames(GamePhase p) {
  return p == GamePhase::Idle || p == GamePhase::Ended;
}

}  // namespace mv
