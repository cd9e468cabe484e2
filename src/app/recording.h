// Builds a replay from a live game: a seed for the block generator, the settings the game starts
// with, and every input at the game tick of the pass that saw it. The game's clock depends only on
// those inputs and their ticks, so playing the replay back reproduces the game exactly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/replay_file.h"

namespace mv {

class Game;

// How much a recording may hold: what a replay file may, so that every recording that is written
// can be played.
struct RecordingBounds {
  std::size_t events = kMaxReplayEvents;
  std::size_t bytes = kMaxReplayBytes;
};

class Recording {
 public:
  // Fixes the game's blocks to `seed` and notes the settings it starts with; before its first
  // game.
  Recording(Game& game, std::uint32_t seed, RecordingBounds bounds = {});

  // A synchronous sound held the game this long on the recording machine; playback holds it as
  // long, whatever its own sounds last.
  void Hold(Sound sound, std::uint32_t ms) { replay_.holds[sound] = ms; }
  // An input handled while the game clock stood at `tick`. True when it ends the recording (the
  // window closed): the replay is complete and due to be saved.
  //
  // A recording holds no more than its bounds allow. Once full it takes no input but its closing
  // line, for which room is always kept: the file plays the game up to that moment.
  bool Record(ReplayEvent event, std::uint32_t tick);
  // The recording took no input since it filled up.
  bool Full() const { return full_; }

  const Replay& Result() const { return replay_; }

 private:
  bool Fits(const ReplayEvent& event, std::size_t line) const;

  RecordingBounds bounds_;
  Replay replay_;
  bool started_ = false;
  bool full_ = false;
  std::size_t bytes_ = 0;
};

}  // namespace mv
