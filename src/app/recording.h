// Builds a replay from a live game: a seed for the block generator, the settings the game starts
// with, and every input at the game tick of the pass that saw it. The game's clock depends only on
// those inputs and their ticks, so playing the replay back reproduces the game exactly.
#pragma once

#include <cstdint>

#include "game/game.h"
#include "game/replay_file.h"

namespace mv {

class Recording {
 public:
  // Fixes the game's blocks to `seed` and notes the settings it starts with; before its first
  // game.
  Recording(Game& game, std::uint32_t seed);

  // A synchronous sound held the game this long on the recording machine; playback holds it as
  // long, whatever its own sounds last.
  void Hold(Sound sound, std::uint32_t ms) { replay_.holds[sound] = ms; }
  // An input handled while the game clock stood at `tick`. True when it ends the recording (the
  // window closed): the replay is complete and due to be saved.
  bool Record(ReplayEvent event, std::uint32_t tick);

  const Replay& Result() const { return replay_; }

 private:
  Replay replay_;
  bool started_ = false;
};

}  // namespace mv
