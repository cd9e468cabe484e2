#include "app/recording.h"

namespace mv {

Recording::Recording(Game& game, std::uint32_t seed, std::optional<bool> symbols) {
  replay_.seed = seed;
  game.FixSeed(seed);
  // The settings the game starts with and the lengths of its synchronous sounds are the
  // recording machine's own; playback takes them from the file.
  replay_.sound = game.MenuIsChecked(MenuItem::SE);
  replay_.best = game.HighScoreValue();
  replay_.symbols = symbols;
}

bool Recording::Record(ReplayEvent event, std::uint32_t tick) {
  // Before the first input nothing runs, so there is nothing to skip.
  if (!started_ && event.kind == ReplayEvent::Kind::Skip) return false;
  if (!started_ && event.kind == ReplayEvent::Kind::Symbols) {
    replay_.symbols = event.on;
    return false;
  }
  if (!started_) {
    started_ = true;
    replay_.tick0 = tick;
  }
  event.time = tick - replay_.tick0;
  replay_.events.push_back(event);
  return event.kind == ReplayEvent::Kind::End;
}

}  // namespace mv
