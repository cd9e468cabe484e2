// The colour gauge, the power-up that completes it, and the power indicator.
#include <gtest/gtest.h>

#include <vector>

#include "support/fake_platform.h"
#include "view/palette.h"

namespace mv::test {
namespace {

void Collect(Game& g, std::initializer_list<int> colours) {
  for (int k : colours) {
    g.Gauge[1][k] = 21;
    g.Gauge[2][k] = -2;
  }
}

// A running loop with the gauge and the power indicator on their slots and nothing else armed.
struct GaugeRig : Sim {
  GaugeRig() {
    game.LoopActive = true;
    game.SlotInterval[slot::kThrow] = 300;
    game.SlotInterval[slot::kGauge] = 100;
    game.SlotInterval[slot::kIndicator] = 100;
    game.ArmSlot(slot::kIndicator);
  }
  void Collect(std::initializer_list<int> colours) { test::Collect(game, colours); }
  void CollectAll() { Collect({0, 1, 2, 3, 4}); }
  // Advances one millisecond at a time until the condition holds; returns the time it took.
  template <typename F>
  std::uint32_t MsUntil(F cond, std::uint32_t limit = 5000) {
    const std::uint32_t start = os.now;
    while (!cond() && os.now - start < limit) Advance(1);
    return os.now - start;
  }
  Pixel Panel(int x, int y) const { return game.Picture3[panel::kGauge].GetPixel(x, y); }
};

TEST(Gauge, StartsOnlyWithACollectedColourOutsideTheBonusPeriod) {
  GaugeRig s;
  s.game.StartGauge();
  EXPECT_EQ(s.game.SlotOn[slot::kGauge], 0);
  s.Collect({3});
  s.game.RunNeed = 2;
  s.game.StartGauge();
  EXPECT_EQ(s.game.SlotOn[slot::kGauge], 0);
  s.game.RunNeed = 3;
  s.game.StartGauge();
  EXPECT_EQ(s.game.SlotOn[slot::kGauge], -1);
  EXPECT_EQ(static_cast<std::uint32_t>(s.game.SlotLast[slot::kGauge]), s.os.now);
}

TEST(Gauge, ACollectedColourPulsesEveryTenthOfASecond) {
  GaugeRig s;
  s.Collect({2});
  s.game.StartGauge();
  s.Advance(99);
  EXPECT_EQ(s.game.Gauge[1][2], 21) << "no tick before the period";
  std::vector<i32> drawn;
  for (int i = 0; i < 6; ++i) {
    drawn.push_back(s.game.Gauge[1][2]);
    s.Advance(i == 0 ? 1 : 100);
  }
  EXPECT_EQ(drawn, (std::vector<i32>{21, 19, 17, 19, 21, 19}));
  EXPECT_EQ(s.game.PowerUpStep, 0);
}

TEST(Gauge, IconIsDrawnAtItsPulseSizeCentredInItsPlace) {
  GaugeRig s;
  s.Collect({1});
  s.game.StartGauge();
  s.game.MakeScaledBlock(1, 21);
  ASSERT_NE(s.game.Picture2[sprite::kScratch].GetPixel(10, 10), Palette[0]);
  const int x = 22 * 1 + 3;
  const int y = 3;
  // Sizes 21, 19, 17: the square's top-left corner moves in by one pixel each time.
  for (int inset : {0, 1, 2}) {
    s.Advance(100);
    EXPECT_EQ(s.Panel(x + inset, y + inset), s.game.Picture2[1].GetPixel(0, 0)) << inset;
    if (inset > 0) {
      EXPECT_EQ(s.Panel(x + inset - 1, y + inset - 1), Palette[0]) << inset;
    }
  }
}

struct CompletionCase {
  i32 level;
  i32 bonus;
  i32 levelAfter;
};

TEST(Gauge, FiveColoursCompleteItAndThePowerUpRaisesTheLevel) {
  for (CompletionCase c : {CompletionCase{0, 10000, 1}, {8, 10000, 9}, {9, 50000, 9}}) {
    GaugeRig s;
    s.game.PowerLevel = c.level;
    s.CollectAll();
    s.game.GaugePending[1][0] = 21;
    s.game.StartGauge();
    s.Advance(99);
    EXPECT_EQ(s.game.PowerUpStep, 0);
    s.Advance(1);
    EXPECT_EQ(s.game.PowerUpStep, 1);
    EXPECT_EQ(s.game.BonusShow, 1);
    EXPECT_EQ(s.game.Bonus, c.bonus);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(s.game.Gauge[1][k], 0);
      EXPECT_EQ(s.game.GaugePending[1][k], 0);
    }
    s.Advance(3000);
    EXPECT_EQ(s.game.PowerLevel, c.levelAfter) << "from level " << c.level;
    EXPECT_EQ(s.game.PowerPeak, c.levelAfter) << "the game's highest level so far";
  }
}

TEST(PowerUp, RunsTwentyNineStepsAndHoldsTheWaitingBlock) {
  GaugeRig s;
  s.game.Ready = 1;
  s.game.ArmSlot(slot::kThrow);
  s.CollectAll();
  s.game.StartGauge();
  s.Advance(100);  // the completion tick
  ASSERT_EQ(s.game.PowerUpStep, 1);
  s.os.requested.clear();

  EXPECT_EQ(s.MsUntil([&] { return s.game.PowerUpStep == 2; }), 100u);
  ASSERT_EQ(s.os.requested.size(), 1u);
  EXPECT_EQ(s.os.requested[0].sound, Sound::PowerUp);
  EXPECT_EQ(s.os.requested[0].mode, SoundMode::Async);
  EXPECT_EQ(s.game.SlotOn[slot::kThrow], 0);

  EXPECT_EQ(s.MsUntil([&] { return s.game.PowerUpStep == 11; }), 900u);  // step 10 done at 1.0 s
  EXPECT_EQ(s.game.SlotInterval[slot::kGauge], 40);
  EXPECT_EQ(s.game.SlotInterval[slot::kIndicator], 50);
  EXPECT_EQ(s.game.PowerFlash, 7);

  bool slot3Held = true;
  const std::uint32_t toEnd = s.MsUntil([&] {
    slot3Held = slot3Held && (s.game.PowerUpStep == 0 || s.game.SlotOn[slot::kThrow] == 0);
    return s.game.PowerUpStep == 0;
  });
  EXPECT_EQ(toEnd, 760u);  // step 29 at 1.76 s
  EXPECT_TRUE(slot3Held);
  EXPECT_EQ(s.game.PowerLevel, 1);
  EXPECT_EQ(s.game.PowerFlash, 0);
  EXPECT_EQ(s.game.SlotOn[slot::kGauge], 0);
  EXPECT_EQ(s.game.SlotInterval[slot::kGauge], 100);
  EXPECT_EQ(s.game.SlotInterval[slot::kIndicator], 100);
  EXPECT_EQ(s.game.SlotOn[slot::kThrow], -1);
  EXPECT_EQ(static_cast<std::uint32_t>(s.game.SlotLast[slot::kThrow]), s.os.now)
      << "a fresh period";
}

TEST(PowerUp, IconsBlinkThenSlideOutUnderTheFlashingArrow) {
  GaugeRig s;
  auto step = [&](i32 n) {
    s.game.PowerUpStep = n;
    s.game.GaugeTick();
  };
  const Pixel icon3 = s.game.Picture2[3].GetPixel(5, 5);
  step(2);
  EXPECT_EQ(s.Panel(22 * 3 + 3 + 5, 3 + 5), Palette[0]) << "hidden";
  step(3);
  EXPECT_EQ(s.Panel(22 * 3 + 3 + 5, 3 + 5), icon3) << "shown";

  step(12);  // each icon 7 pixels right of its place; the arrow light cyan
  EXPECT_EQ(s.Panel(22 * 3 + 10 + 5, 3 + 5), icon3);
  EXPECT_EQ(s.Panel(22 * 0 + 10 - 1, 13), s.game.Picture2[sprite::kGaugeFrame].GetPixel(9, 13))
      << "gauge behind";
  EXPECT_EQ(s.Panel(114, 13), Palette[11]);

  step(13);  // icon 4 now reaches under the arrow's strip, which stays on top
  EXPECT_EQ(s.Panel(111, 5), s.game.Picture2[4].GetPixel(6, 2));
  EXPECT_EQ(s.Panel(114, 13), Palette[15]);
  EXPECT_EQ(s.Panel(112, 5), s.game.Picture2[sprite::kGaugeFrame].GetPixel(112, 5));

  step(28);  // all icons gone, the arrow back in its own colour
  EXPECT_EQ(s.Panel(114, 13), Palette[3]);
  for (int x = 0; x < 118; ++x)
    for (int y = 0; y < 27; ++y)
      ASSERT_EQ(s.Panel(x, y), s.game.Picture2[sprite::kGaugeFrame].GetPixel(x, y))
          << x << "," << y;
  EXPECT_EQ(s.game.PowerUpStep, 29);
}

TEST(PowerUp, BonusIsPaidAfterTheLevelHasRisen) {
  Sim s;
  s.Start();
  s.game.SlotOn[slot::kPromote] =
      0;  // no blocks: only the gauge, the heartbeat and the indicator run
  Collect(s.game, {0, 1, 2, 3, 4});
  s.game.StartGauge();
  const std::uint32_t start = s.os.now;
  ASSERT_TRUE(s.RunUntil([&] { return s.game.PowerUpStep == 1; }, 200));
  const std::uint32_t completion = s.os.now;
  EXPECT_EQ(completion - start, 100u);
  ASSERT_TRUE(s.RunUntil([&] { return s.game.PowerLevel == 1; }, 3000));
  EXPECT_EQ(s.os.now - completion, 1760u);
  EXPECT_EQ(s.game.Score, 0);
  ASSERT_TRUE(s.RunUntil([&] { return s.game.Score == 10000; }, 1000));
  // 29 heartbeats of 80 ms; the heartbeat's phase against the completion adds at most one beat.
  EXPECT_GE(s.os.now - completion, 29u * 80 - 80);
  EXPECT_LE(s.os.now - completion, 29u * 80);
  EXPECT_EQ(s.game.BonusShow, 0);
}

TEST(Gauge, AWildcardRunFillsEveryMissingColour) {
  Sim s;
  s.Start();
  s.game.SlotOn[slot::kPromote] = 0;
  for (int c = 1; c <= 4; ++c) s.game.Board[1][c] = kWild;
  s.game.GaugePending[1][1] = 21;
  s.game.GaugePending[2][1] = -2;
  s.game.Chain = 2;
  s.game.FindRuns();
  ASSERT_EQ(s.game.Matched, 1);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(s.game.GaugePending[1][k], 21) << k;
}

// The power panel: the word Power dim (sprite 60) with a lit window (sprite 61) over it.
struct PowerPanel : GaugeRig {
  Pixel At(int x, int y) const { return game.Picture3[panel::kPower].GetPixel(x, y); }
  bool Lit(int x, int y) const {
    return At(x, y) == game.Picture2[sprite::kPowerLit].GetPixel(x, y - 2);
  }
  bool Dim(int x, int y) const {
    return At(x, y) == game.Picture2[sprite::kPowerDim].GetPixel(x, y - 2);
  }
  // The columns of row y that show the lit picture; row 4 lies above the level's digits.
  std::vector<int> LitColumns(int y = 4) const {
    std::vector<int> xs;
    for (int x = 1; x < 30; ++x) {
      EXPECT_TRUE(Lit(x, y) || Dim(x, y)) << x;
      if (Lit(x, y)) xs.push_back(x);
    }
    return xs;
  }
};

TEST(PowerIndicator, AtLevelNineTheWindowIs27PixelsWideAndSweepsBetween0And4) {
  PowerPanel s;
  s.game.PowerLevel = 9;
  std::vector<i32> positions;
  for (int i = 0; i < 10; ++i) {
    const i32 x = s.game.PowerBarX;
    positions.push_back(x);
    s.game.PowerIndicatorTick();
    const std::vector<int> lit = s.LitColumns();
    ASSERT_FALSE(lit.empty());
    EXPECT_EQ(lit.front(), std::max(x, 1));
    EXPECT_EQ(lit.back(), std::min(x + 26, 29));
  }
  EXPECT_EQ(positions, (std::vector<i32>{0, 1, 2, 3, 4, 3, 2, 1, 0, 1}));
}

TEST(PowerIndicator, AtLevelZeroTheWindowIsEmptyAndOnlyMoves) {
  PowerPanel s;
  s.game.PowerBarX = 5;
  s.game.PowerBarStep = 1;
  s.game.PowerIndicatorTick();
  EXPECT_TRUE(s.LitColumns().empty());
  EXPECT_EQ(s.game.PowerBarX, 6);
}

TEST(PowerIndicator, ABandScansTheLettersEvery50MsDuringThePowerUp) {
  PowerPanel s;
  s.CollectAll();
  s.game.StartGauge();
  s.MsUntil([&] { return s.game.PowerUpStep == 13; }, 2000);
  std::vector<std::pair<std::uint32_t, i32>> bands;  // (time, first lit row of the sprite)
  i32 last = s.game.PowerFlash;
  while (s.game.PowerUpStep != 0 && bands.size() < 8) {
    s.Advance(1);
    if (s.game.PowerFlash == last) continue;
    // The tick has just drawn the band at rows `last`, `last` + 1 and moved it on.
    for (int row = 1; row <= 9; ++row) {
      const bool inBand = row == last || row == last + 1;
      for (int x : {2, 3, 28}) EXPECT_EQ(s.Lit(x, row + 2), inBand) << "row " << row;
    }
    bands.push_back({s.os.now, last});
    last = s.game.PowerFlash;
  }
  ASSERT_GE(bands.size(), 5u);
  for (size_t i = 1; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].first - bands[i - 1].first, 50u);
    const i32 prev = bands[i - 1].second;
    EXPECT_EQ(bands[i].second, prev == 1 ? 7 : prev - 2);
  }
}

}  // namespace
}  // namespace mv::test
