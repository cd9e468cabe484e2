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

  // The game clock: it wraps as a live one does.
  std::uint32_t Now() const { return replay_.tick0 + static_cast<std::uint32_t>(elapsed_); }
  // Every event has been handed out.
  bool Finished() const { return next_ >= replay_.events.size(); }
  // The tick of the next step, given how long until the game's next pass (none when no pass is
  // due); only while not Finished.
  std::uint32_t NextAt(std::optional<std::uint32_t> passIn) const {
    return replay_.tick0 + static_cast<std::uint32_t>(NextMoment(passIn));
  }
  // The same moment in ms from the file's tick0, on a timeline that never wraps.
  std::int64_t NextMoment(std::optional<std::uint32_t> passIn) const;
  // Moves the clock to the next step and hands it out: the pass due at or before the next event,
  // else that event. Only while not Finished.
  Step Next(std::optional<std::uint32_t> passIn);

  // A skip event: the passes that fell due within its span are left out, as the live clock left
  // them.
  void Skip(const ReplayEvent& skip);
  // How long a synchronous sound held the game where the file was recorded, when it says.
  std::optional<std::uint32_t> RecordedHold(Sound sound) const;
  // A synchronous sound holds the game for its length, heard or not.
  void Hold(std::uint32_t ms) { elapsed_ += ms; }

  const Replay& File() const { return replay_; }

 private:
  // Moments are counted in ms from tick0 along the file's own timeline, which never wraps, so that
  // a clock carried far ahead by skips and holds is never taken for one behind.
  std::optional<std::int64_t> PassBefore(std::int64_t at,
                                         std::optional<std::uint32_t> passIn) const;
  std::int64_t EventAt() const { return replay_.events[next_].time; }
  // Moves the clock on to `moment`; it never goes back.
  void MoveTo(std::int64_t moment);

  Replay replay_;
  std::int64_t elapsed_ = 0;
  std::size_t next_ = 0;
};

}  // namespace mv
