// The block generator: the wildcard schedule, the spread of the other codes, and the random
// source that equal ticks cannot fool and a fixed seed makes repeatable.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/fake_platform.h"

namespace mv::test {
namespace {

// FakePlatform is declared before Game because members are built in declaration order and game is
// constructed with a reference to os. The odds start at 25, the value the schedule returns to
// after 7.
struct Generator {
  Generator() { game.WildOdds = 25; }
  FakePlatform os;
  Game game{os};
};

TEST(BlockGenerator, LongRunFollowsTheSchedule) {
  Generator gen;
  Game& g = gen.game;
  g.FixedSeed = 12345;
  constexpr int kCalls = 1000000;
  int wild = 0;
  int sinceWild = 0;
  int longestWithout = 0;
  int codes[25] = {};
  int tests[26] = {};
  int hits[26] = {};
  // Wait and odds are read before each call because NextCode changes both. The fake clock moves
  // one millisecond per call.
  for (int i = 0; i < kCalls; ++i) {
    const i32 wait = g.WildWait;
    const i32 odds = g.WildOdds;
    g.NextCode();
    ++gen.os.now;
    // At a wait of 15 the wildcard is forced with no draw, so that call is not counted as a test
    // of the odds.
    if (wait != 15) ++tests[odds];
    if (wait != 15 && g.NewCode == kWild) ++hits[odds];
    if (g.NewCode == kWild) {
      ++wild;
      sinceWild = 0;
      ASSERT_EQ(g.WildOdds, odds) << "a wildcard leaves the odds where they were";
      ASSERT_EQ(g.WildWait, 0);
      continue;
    }
    ASSERT_NE(wait, 15) << "the sixteenth block after a wildcard is one";
    ASSERT_GE(g.NewCode, 0);
    ASSERT_LE(g.NewCode, 24);
    ++codes[g.NewCode];
    longestWithout = std::max(longestWithout, ++sinceWild);
    // Each failed test lowers the odds by one, down to 7, and then wraps to 25: odds 8 become 7,
    // and odds 7 become 25.
    ASSERT_EQ(g.WildOdds, odds == 7 ? 25 : odds - 1) << "a failed test moves the odds one step";
    ASSERT_EQ(g.WildWait, wait + 1);
  }
  // Wait rises once per plain code from 0 after a wildcard, so the sixteenth call is forced and at
  // most 15 plain codes run in a row.
  EXPECT_EQ(longestWithout, 15);
  EXPECT_NEAR(static_cast<double>(wild) / kCalls, 0.108, 0.002);
  // A test succeeds for the share of 0..99 that the odds divide.
  for (int odds = 7; odds <= 25; ++odds) {
    // This counts the multiples of odds in 0..99, zero included: odds 7 give (14 + 1) / 100 =
    // 0.15, and odds 25 give (3 + 1) / 100 = 0.04.
    const double share = ((99 / odds) + 1) / 100.0;
    EXPECT_NEAR(static_cast<double>(hits[odds]) / tests[odds], share, 0.006) << odds;
  }
  // The non-wildcard draws should spread evenly over codes 0..24, each within 3% of its even
  // share.
  const double each = (kCalls - wild) / 25.0;
  for (int code = 0; code < 25; ++code) EXPECT_NEAR(codes[code], each, each * 0.03) << code;
}

// An unchanged DrawCount shows that a forced wildcard consumes no random value.
TEST(BlockGenerator, ForcedWildcardMakesNoDraw) {
  Generator gen;
  Game& g = gen.game;
  g.WildWait = 15;
  g.WildOdds = 10;
  const auto draws = g.DrawCount;
  g.NextCode();
  EXPECT_EQ(g.NewCode, kWild);
  EXPECT_EQ(g.WildWait, 0);
  EXPECT_EQ(g.WildOdds, 10);
  EXPECT_EQ(g.DrawCount, draws);
}

// The clock never advances here, so distinct results can only come from the random source's own
// state.
TEST(BlockGenerator, EqualTicksNeverRepeatAValue) {
  Generator gen;
  std::set<i32> values;
  for (int i = 0; i < 1000; ++i) values.insert(gen.game.Draw(1 << 30));
  EXPECT_EQ(values.size(), 1000u);

  std::set<i32> codes;
  for (int i = 0; i < 200; ++i) {
    gen.game.NextCode();
    codes.insert(gen.game.NewCode);
  }
  EXPECT_GT(codes.size(), 20u) << "blocks asked for within one millisecond still vary";
}

TEST(BlockGenerator, DrawsStayInRange) {
  Generator gen;
  for (int i = 0; i < 10000; ++i) {
    const i32 r = gen.game.Draw(100);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 100);
    ++gen.os.now;
  }
}

// The start tick and the uneven steps of 1 to 7 ms make the clock differ between runs; with a
// fixed seed the codes must not follow it.
std::vector<i32> Sequence(std::uint32_t seed, std::uint32_t startTick) {
  Generator gen;
  gen.os.now = startTick;
  gen.game.FixedSeed = seed;
  std::vector<i32> out;
  for (int i = 0; i < 500; ++i) {
    gen.game.NextCode();
    out.push_back(gen.game.NewCode);
    gen.os.now += 1 + i % 7;
  }
  return out;
}

TEST(BlockGenerator, FixedSeedRepeatsTheWholeSequenceWhateverTheClock) {
  EXPECT_EQ(Sequence(99, 1000), Sequence(99, 777777));
  EXPECT_NE(Sequence(99, 1000), Sequence(100, 1000));
}

// A wait of 15 would force a wildcard, so getting 3 first proves the queue is read before the
// schedule.
TEST(BlockGenerator, QueuedCodesComeFirstAndLeaveTheScheduleAlone) {
  Generator gen;
  Game& g = gen.game;
  g.WildWait = 15;
  g.WildOdds = 12;
  g.QueuedCodes[0] = 3;
  g.QueuedCodes[1] = kWild;
  g.QueuedCodes[2] = 17;
  g.QueuedCount = 3;
  std::vector<i32> got;
  for (int i = 0; i < 3; ++i) {
    g.NextCode();
    got.push_back(g.NewCode);
  }
  EXPECT_EQ(got, (std::vector<i32>{3, kWild, 17}));
  EXPECT_EQ(g.WildWait, 15);
  EXPECT_EQ(g.WildOdds, 12);
  EXPECT_EQ(g.DrawCount, 0u);
  g.NextCode();
  EXPECT_EQ(g.NewCode, kWild) << "the schedule takes over where it stood";
}

}  // namespace
}  // namespace mv::test
