// The order of a replay's passes and events on the game clock, whatever shell plays it.
#include "app/replay_schedule.h"

#include <gtest/gtest.h>

#include <string>

namespace mv {
namespace {

ReplayEvent Event(ReplayEvent::Kind kind, std::uint32_t time, std::uint32_t span = 0) {
  ReplayEvent e;
  e.kind = kind;
  e.time = time;
  e.span = span;
  return e;
}

Replay File(std::uint32_t tick0) {
  using Kind = ReplayEvent::Kind;
  Replay r;
  r.tick0 = tick0;
  r.events = {Event(Kind::Menu, 0), Event(Kind::KeyDown, 100), Event(Kind::KeyUp, 100),
              Event(Kind::Skip, 200, 100), Event(Kind::End, 400)};
  return r;
}

// A step: the game's next pass due in `passIn` (none: no pass due), what comes (-1 a pass, else
// the event's index), the clock then.
struct Step {
  std::optional<std::uint32_t> passIn;
  int event;
  std::uint32_t now;
  std::uint32_t hold = 0;  // a synchronous sound the step plays
};

void Play(ReplaySchedule& schedule, const std::vector<Step>& steps) {
  const std::uint32_t tick0 = schedule.File().tick0;
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(i++));
    ASSERT_FALSE(schedule.Finished());
    const std::uint32_t at = schedule.NextAt(s.passIn);
    const ReplaySchedule::Step step = schedule.Next(s.passIn);
    const int index =
        step.event ? static_cast<int>(step.event - schedule.File().events.data()) : -1;
    EXPECT_EQ(index, s.event);
    if (step.event && step.event->kind == ReplayEvent::Kind::Skip) schedule.Skip(*step.event);
    EXPECT_EQ(schedule.Now() - tick0, s.now);
    EXPECT_LE(static_cast<std::int32_t>(at - tick0), static_cast<std::int32_t>(s.now))
        << "the step comes at its moment or later, never before";
    schedule.Hold(s.hold);
  }
  EXPECT_TRUE(schedule.Finished());
}

// Every pass due up to and including an event's moment runs first, each at its tick; a
// synchronous sound carries the clock past an event, which never sends it back; a skip jumps over
// its span.
TEST(ReplayScheduleTest, PassesDueUpToAnEventComeFirstAndTheClockNeverGoesBack) {
  const std::vector<Step> steps = {
      {30, 0, 0},              // the event at 0 comes before the pass due at 30
      {40, -1, 40},            // a pass before the event at 100
      {60, -1, 100},           // a pass due at the event's very moment comes first
      {30, 1, 100, 150},       // the event, then a sound holds the game for 150
      {std::nullopt, 2, 250},  // the event at 100 is handled at 250
      {std::nullopt, 3, 300},  // the skip at 200 jumps its span of 100 on from its moment
      {10, -1, 310},           // passes run again after the skip
      {std::nullopt, 4, 400},  // the end at 400 comes after the pass
  };
  for (const std::uint32_t tick0 : {1000u, 0xFFFFFF00u}) {
    SCOPED_TRACE("from " + std::to_string(tick0) + ", the clock wrapping");
    ReplaySchedule schedule(File(tick0));
    Play(schedule, steps);
  }
}

TEST(ReplayScheduleTest, NextMomentIsTheEarlierOfThePassAndTheEvent) {
  ReplaySchedule schedule(File(1000));
  schedule.Next(std::nullopt);
  EXPECT_EQ(schedule.NextAt(std::nullopt), 1100u);
  EXPECT_EQ(schedule.NextAt(40), 1040u);
  EXPECT_EQ(schedule.NextAt(100), 1100u);
  EXPECT_EQ(schedule.NextAt(101), 1100u);
}

TEST(ReplayScheduleTest, SoundsHoldAsLongAsWhereTheFileWasRecorded) {
  Replay file = File(1000);
  file.holds[Sound::GameOver] = 2400;
  const ReplaySchedule schedule(file);
  EXPECT_EQ(schedule.RecordedHold(Sound::GameOver), 2400u);
  EXPECT_EQ(schedule.RecordedHold(Sound::Set), std::nullopt) << "the player's own length then";
}

}  // namespace
}  // namespace mv
