// The main loop's firing rule, the heartbeat and the driver's sleeping between passes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

#include "support/fake_platform.h"

namespace mv::test {
namespace {

// A running loop with only the heartbeat armed.
struct HeartbeatOnly : Sim {
  HeartbeatOnly() {
    game.LoopActive = true;
    game.SlotInterval[slot::kCursor] = 80;
    game.PulseLevel = 255;
    game.PulseFloor = 90;
    game.PulseStep = -15;
    game.CursorFrame = 25;
    game.ArmSlot(slot::kCursor);
  }
  int Beats() const { return beats; }
  void PassAt(std::uint32_t t) {
    os.now = t;
    const i32 before = game.CursorFrame;
    game.Pass();
    if (game.CursorFrame != before) ++beats;
  }
  int beats = 0;
};

TEST(FiringRule, FirstFiringComesOnePeriodAfterArming) {
  HeartbeatOnly s;
  const std::uint32_t t = s.os.now;
  s.PassAt(t + 79);
  EXPECT_EQ(s.Beats(), 0);
  s.PassAt(t + 80);
  EXPECT_EQ(s.Beats(), 1);
  EXPECT_EQ(static_cast<std::uint32_t>(s.game.SlotLast[slot::kCursor]), t + 80);
}

TEST(FiringRule, PeriodChangeTakesEffectAtTheNextTest) {
  HeartbeatOnly s;
  const std::uint32_t t = s.os.now;
  s.PassAt(t + 20);
  s.game.SlotInterval[slot::kCursor] = 20;
  s.PassAt(t + 20);
  EXPECT_EQ(s.Beats(), 1);
}

TEST(FiringRule, AtMostOncePerPassAndLatenessShiftsLaterFirings) {
  HeartbeatOnly s;
  const std::uint32_t t = s.os.now;
  s.PassAt(t + 500);  // six periods late: one firing only
  EXPECT_EQ(s.Beats(), 1);
  s.PassAt(t + 579);
  EXPECT_EQ(s.Beats(), 1);
  s.PassAt(t + 580);  // measured from the late firing, not from when it was due
  EXPECT_EQ(s.Beats(), 2);
}

TEST(FiringRule, TickWrapNeitherStopsNorFiresEarly) {
  HeartbeatOnly s;
  s.os.now = 0xFFFFFFF0u;
  s.game.ArmSlot(slot::kCursor);
  s.PassAt(0xFFFFFFF0u + 79);  // still before the wrap... and just after it for the next checks
  EXPECT_EQ(s.Beats(), 0);
  s.PassAt(0x00000040u);  // 80 ms later across the wrap
  EXPECT_EQ(s.Beats(), 1);
  s.PassAt(0x00000040u + 79);
  EXPECT_EQ(s.Beats(), 1);
  s.PassAt(0x00000040u + 80);
  EXPECT_EQ(s.Beats(), 2);
}

TEST(FiringRule, SwitchedOffSlotNeverFires) {
  HeartbeatOnly s;
  s.game.SlotOn[slot::kCursor] = 0;
  s.PassAt(s.os.now + 10000);
  EXPECT_EQ(s.Beats(), 0);
}

TEST(Heartbeat, PulseIsATriangleOnTheGridForBothFloors) {
  for (auto [floor, length] : {std::pair{90, 22}, {135, 16}}) {
    HeartbeatOnly s;
    s.game.PulseFloor = floor;
    std::vector<i32> levels;
    for (int i = 0; i < 2 * length; ++i) {
      s.PassAt(s.os.now + 80);
      levels.push_back(s.game.PulseLevel);
    }
    for (size_t i = 0; i + length < levels.size(); ++i) EXPECT_EQ(levels[i], levels[i + length]);
    std::set<i32> seen(levels.begin(), levels.end());
    EXPECT_EQ(*seen.begin(), floor);
    EXPECT_EQ(*seen.rbegin(), 255);
    for (i32 v : levels) EXPECT_EQ((255 - v) % 15, 0) << v;
    EXPECT_EQ(levels[0], 240) << "the first beat after a restart turns the step and goes down";
  }
}

TEST(Heartbeat, CursorFramesCycle25To28) {
  HeartbeatOnly s;
  std::vector<i32> frames;
  for (int i = 0; i < 8; ++i) {
    s.PassAt(s.os.now + 80);
    frames.push_back(s.game.CursorFrame);
  }
  EXPECT_EQ(frames, (std::vector<i32>{26, 27, 28, 25, 26, 27, 28, 25}));
}

TEST(Driver, SleepsBetweenPassesInsteadOfSpinning) {
  HeartbeatOnly s;
  const int passes = s.Advance(1000);
  EXPECT_GE(passes, 12);
  EXPECT_LE(passes, 13);
}

TEST(Driver, NothingIsDueBetweenGamesUntilTimer1IsOn) {
  Sim s;
  EXPECT_FALSE(s.game.DueIn().has_value());
  EXPECT_EQ(s.Advance(60000), 0);
}

// A slot that fires on every pass without the clock moving (a fault) fails the advance at once,
// naming the slot, instead of hanging the suite; so does the same fault reached through RunUntil.
TEST(Driver, ARunawaySlotFailsTheAdvanceNamingIt) {
  HeartbeatOnly s;
  s.game.SlotInterval[slot::kCursor] = 0;
  for (const auto& run : std::vector<std::function<void()>>{
           [&] { s.Advance(100); }, [&] { s.RunUntil([] { return false; }); }}) {
    try {
      run();
      ADD_FAILURE() << "the runaway went unnoticed";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("slot 1 "), std::string::npos) << e.what();
    }
  }
}

TEST(NewGameBoard, WallsHold99AndAnUpwardScanOfAFullColumnStopsAtRow11) {
  Sim s;
  s.Start();
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(s.game.Board[11][c], kWall);
  for (int r = 1; r <= 11; ++r) EXPECT_EQ(s.game.Board[r][8], kWall);
  for (int r = 1; r <= 10; ++r) s.game.Board[r][3] = 2;
  int r = 1;
  while (s.game.Board[r][3] != kEmpty && s.game.Board[r][3] != kWall) ++r;
  EXPECT_EQ(r, 11);
}

}  // namespace
}  // namespace mv::test
