#include "app/replay_schedule.h"

#include <algorithm>

namespace mv {

ReplaySchedule::ReplaySchedule(Replay replay) : replay_(std::move(replay)) {}

std::optional<std::int64_t> ReplaySchedule::PassBefore(std::int64_t at,
                                                       std::optional<std::uint32_t> passIn) const {
  if (!passIn) return std::nullopt;
  const std::int64_t due = elapsed_ + *passIn;
  if (due > at) return std::nullopt;
  return due;
}

std::int64_t ReplaySchedule::NextMoment(std::optional<std::uint32_t> passIn) const {
  const std::int64_t at = EventAt();
  return PassBefore(at, passIn).value_or(at);
}

ReplaySchedule::Step ReplaySchedule::Next(std::optional<std::uint32_t> passIn) {
  const std::int64_t at = EventAt();
  if (const auto due = PassBefore(at, passIn)) {
    elapsed_ = *due;
    return {};
  }
  // A synchronous sound may have carried the clock past the event.
  MoveTo(at);
  return {&replay_.events[next_++]};
}

void ReplaySchedule::Skip(const ReplayEvent& skip) {
  MoveTo(std::int64_t{skip.time} + skip.span);
}

std::optional<std::uint32_t> ReplaySchedule::RecordedHold(Sound sound) const {
  const auto recorded = replay_.holds.find(sound);
  if (recorded == replay_.holds.end()) return std::nullopt;
  return recorded->second;
}

void ReplaySchedule::MoveTo(std::int64_t moment) {
  elapsed_ = std::max(elapsed_, moment);
}

}  // namespace mv
