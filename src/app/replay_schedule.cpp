/*
 * Keeps the replay's game clock and hands out steps in order. Next compares the game's next pass,
 * measured from now_, with the next file event, measured from tick0. It then either moves the
 * clock to that pass or hands out the event. Only MoveTo and Hold change the clock.
 */
#include "app/replay_schedule.h"

namespace mv {

namespace {

// Whether tick a comes after tick b on a clock that wraps.
bool After(std::uint32_t a, std::uint32_t b) {
  // Read as signed, so the order holds across wraparound: a = 5, b = 0xFFFFFFFE gives 7, so a is
  // after b.
  return static_cast<std::int32_t>(a - b) > 0;
}

}  // namespace

ReplaySchedule::ReplaySchedule(Replay replay) : replay_(std::move(replay)), now_(replay_.tick0) {}

std::uint32_t ReplaySchedule::EventAt() const {
  // Event times are offsets from tick0, and their sum wraps with the clock.
  return replay_.tick0 + replay_.events[next_].time;
}

std::optional<std::uint32_t> ReplaySchedule::PassBefore(std::uint32_t at,
                                                        std::optional<std::uint32_t> passIn) const {
  if (!passIn) return std::nullopt;
  const std::uint32_t due = now_ + *passIn;
  // Only a pass strictly later than the event is refused, so a pass due at the event's own tick
  // runs first.
  if (After(due, at)) return std::nullopt;
  return due;
}

std::uint32_t ReplaySchedule::NextAt(std::optional<std::uint32_t> passIn) const {
  const std::uint32_t at = EventAt();
  return PassBefore(at, passIn).value_or(at);
}

ReplaySchedule::Step ReplaySchedule::Next(std::optional<std::uint32_t> passIn) {
  const std::uint32_t at = EventAt();
  if (const auto due = PassBefore(at, passIn)) {
    now_ = *due;
    return {};
  }
  // A synchronous sound may have carried the clock past the event.
  MoveTo(at);
  return {&replay_.events[next_++]};
}

void ReplaySchedule::Skip(const ReplayEvent& skip) {
  // The clock jumps to the end of the skip's span unless it already stands past it.
  MoveTo(replay_.tick0 + skip.time + skip.span);
}

std::optional<std::uint32_t> ReplaySchedule::RecordedHold(Sound sound) const {
  const auto recorded = replay_.holds.find(sound);
  if (recorded == replay_.holds.end()) return std::nullopt;
  return recorded->second;
}

void ReplaySchedule::MoveTo(std::uint32_t tick) {
  if (After(tick, now_)) now_ = tick;
}

}  // namespace mv
