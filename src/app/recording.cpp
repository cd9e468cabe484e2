#include "app/recording.h"

#include "game/game.h"

namespace mv {

Recording::Recording(Game& game, std::uint32_t seed, RecordingBounds bounds) : bounds_(bounds) {
  replay_.seed = seed;
  game.FixSeed(seed);
  // The settings the game starts with and the lengths of its synchronous sounds are the
  // recording machine's own; playback takes them from the file.
  replay_.sound = game.MenuIsChecked(MenuItem::SE);
  replay_.best = game.HighScoreValue();
}

namespace {

// The lines before the events (the seed, tick0, the sound switch, the best score and a hold for
// each sound) never take more than this.
constexpr std::size_t kHeadRoom = 1024;
// The closing line, "@4294967295 end".
constexpr std::size_t kEndRoom = 16;

}  // namespace

bool Recording::Fits(const ReplayEvent& event, std::size_t line) const {
  const bool end = event.kind == ReplayEvent::Kind::End;
  const std::size_t keep = end ? 0 : 1;
  const std::size_t room = end ? 0 : kEndRoom;
  return replay_.events.size() + keep < bounds_.events &&
         bytes_ + line + room + kHeadRoom <= bounds_.bytes;
}

bool Recording::Record(ReplayEvent event, std::uint32_t tick) {
  // Before the first input nothing runs, so there is nothing to skip.
  if (!started_ && event.kind == ReplayEvent::Kind::Skip) return false;
  if (!started_) {
    started_ = true;
    replay_.tick0 = tick;
  }
  event.time = tick - replay_.tick0;
  const bool end = event.kind == ReplayEvent::Kind::End;
  if (full_ && !end) return false;
  const std::size_t line = FormatEvent(event).size() + 1;
  // A line no reader takes (a dump of a name far too long) is left out alone.
  if (line > kMaxReplayLine) return false;
  if (!Fits(event, line)) {
    full_ = true;
    return false;
  }
  bytes_ += line;
  replay_.events.push_back(event);
  return end;
}

}  // namespace mv
