// When each thing of a replay happens on the game's clock, whatever shell plays it.
//
// At each event's moment every pass due up to and including it runs first (each at the tick it is
// due), then the clock stands at the event's moment and the event is handled as the window handles
// a live one; the passes that the event makes due at once follow. A live game is driven the same
// way, so a recording plays back exactly.
#pragma once

#include <cstdint>
#include <optional>

#include "game/replay_file.h"

namespace mv {

class ReplaySchedule {
 public:
  explicit ReplaySchedule(Replay replay);

  // What comes next: a pass of the game (its event is none), or the file's next event.
  struct Step {
    const ReplayEvent* event = nullptr;
  };

  // The game clock.
  std::uint32_t Now() const { return now_; }
  // Every event has been handed out.
  bool Finished() const { return next_ >= replay_.events.size(); }
  // The tick of the next step, given how long until the game's next pass (none when no pass is
  // due); only while not Finished.
  std::uint32_t NextAt(std::optional<std::uint32_t> passIn) const;
  // Moves the clock to the next step and hands it out: the pass due at or before the next event,
  // else that event. Only while not Finished.
  Step Next(std::optional<std::uint32_t> passIn);

  // A skip event: the passes that fell due within its span are left out, as the live clock left
  // them.
  void Skip(const ReplayEvent& skip);
  // How long a synchronous sound held the game where the file was recorded, when it says.
  std::optional<std::uint32_t> RecordedHold(Sound sound) const;
  // A synchronous sound holds the game for its length, heard or not.
  void Hold(std::uint32_t ms) { now_ += ms; }

  const Replay& File() const { return replay_; }

 private:
  std::optional<std::uint32_t> PassBefore(std::uint32_t at,
                                          std::optional<std::uint32_t> passIn) const;
  std::uint32_t EventAt() const;
  // Moves the clock on to `tick`; it never goes back.
  void MoveTo(std::uint32_t tick);

  Replay replay_;
  std::uint32_t now_;
  std::size_t next_ = 0;
};

}  // namespace mv
