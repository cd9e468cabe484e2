// The bomb: its key, its animation, its end and the bonus period it opens.
#include <gtest/gtest.h>

#include <vector>

#include "support/fake_platform.h"
#include "view/palette.h"

namespace mv::test {
namespace {

void EmptyWell(Game& g) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) g.Board[r][c] = kEmpty;
  for (int c = 1; c <= kCols; ++c) g.Board[11][c] = kWall;
  for (int r = 1; r <= 11; ++r) g.Board[r][8] = kWall;
}

// A running loop at power level 1 with the power indicator on slot 8, a block waiting in the
// next panel and nothing else under way.
struct BombRig : Sim {
  BombRig() {
    game.LoopActive = true;
    EmptyWell(game);
    game.PowerLevel = 1;
    game.Chain = 1;
    game.Ready = 1;
    game.SlotInterval[slot::kThrow] = 300;
    game.SlotInterval[slot::kIndicator] = 100;
    game.ArmSlot(slot::kIndicator);
  }
  void PressBomb() {
    Press(VK_B);
    game.Pass();
    Release(VK_B);
  }
  // The moment the animation reaches its last step.
  void EndNow() {
    game.BombActive = 1;
    game.BombStep = 25;
    game.DrawBomb();
  }
};

TEST(BombKey, IsRefusedWhileAnythingForbidsIt) {
  struct Case {
    const char* what;
    void (*set)(Game&);
  };
  const Case cases[] = {
      {"level 0", [](Game& g) { g.PowerLevel = 0; }},
      {"bonus period", [](Game& g) { g.RunNeed = 2; }},
      {"power-up", [](Game& g) { g.PowerUpStep = 4; }},
      {"throw", [](Game& g) { g.ThrowStage = 1; }},
      {"slide", [](Game& g) { g.SlideStep = 2; }},
      {"erase", [](Game& g) { g.EraseStep = 5; }},
  };
  for (const Case& c : cases) {
    BombRig s;
    s.game.ArmSlot(slot::kThrow);
    c.set(s.game);
    s.PressBomb();
    EXPECT_EQ(s.game.BombActive, 0) << c.what;
    EXPECT_EQ(s.game.SlotOn[slot::kThrow], -1) << c.what;
  }
  BombRig s;
  s.game.ArmSlot(slot::kThrow);
  s.PressBomb();
  EXPECT_EQ(s.game.BombActive, 1);
  EXPECT_EQ(s.game.SlotOn[slot::kThrow], 0) << "the waiting block stops";
  EXPECT_EQ(s.game.PowerLevel, 1) << "the level is paid at the end";
}

struct OutlineCase {
  i32 step;
  std::vector<std::pair<int, int>> at;
};

TEST(DrawBomb, DrawsTheOutlinesOfEachStepInWhite) {
  const OutlineCase cases[] = {
      {1, {{31, 94}, {52, 94}, {73, 94}, {94, 94}}},
      {5, {{31, 94}, {52, 94}, {73, 106}, {94, 94}}},
      {8, {{31, 94}, {52, 94}, {73, 115}, {94, 94}}},
      {9, {{34, 94}, {55, 94}, {91, 94}}},
      {11, {{40, 94}, {61, 94}, {85, 94}}},
      {12, {{43, 94}, {64, 94}, {85, 94}}},
      {13, {}},
      {15, {{43, 94}, {64, 94}, {85, 94}}},
      {22, {}},
      {24, {{43, 94}, {64, 94}, {85, 94}}},
  };
  for (const OutlineCase& c : cases) {
    BombRig s;
    Surface& view = s.game.Picture1[layer::kView];
    view.Clear();
    s.game.BombActive = 1;
    s.game.BombStep = c.step;
    s.game.DrawBomb();
    // The fixture's outline sprite is black inside a white frame: the inside turns white.
    int white = 0;
    for (int y = 0; y < view.Height(); ++y)
      for (int x = 0; x < view.Width(); ++x) white += view.GetPixel(x, y) == Palette[15];
    EXPECT_EQ(white, static_cast<int>(c.at.size()) * 19 * 19) << "step " << c.step;
    for (auto [x, y] : c.at) {
      EXPECT_EQ(view.GetPixel(x + 1, y + 1), Palette[15]) << "step " << c.step << " x " << x;
      EXPECT_EQ(view.GetPixel(x + 19, y + 19), Palette[15]) << "step " << c.step << " x " << x;
    }
  }
}

TEST(DrawBomb, ChainSoundsBeforeSteps1_11And21) {
  BombRig s;
  s.game.BombActive = 1;
  for (i32 step = 0; step <= 24; ++step) {
    s.game.BombStep = step;
    s.game.DrawBomb();
  }
  std::vector<Sound> sounds;
  for (const SoundCall& c : s.os.requested) sounds.push_back(c.sound);
  EXPECT_EQ(sounds, (std::vector<Sound>{Sound::Chain, Sound::Chain, Sound::Chain}));
}

TEST(EndBomb, PaysALevelAndOpensTheBonusPeriod) {
  struct Case {
    i32 level;
    i32 barX;
    i32 levelAfter;
    i32 barAfter;
  };
  for (Case c : {Case{1, 7, 0, 0}, {5, 7, 4, 7}, {9, 3, 8, 3}}) {
    BombRig s;
    s.game.PowerLevel = c.level;
    s.game.PowerBarX = c.barX;
    s.game.ArmSlot(slot::kThrow);
    s.game.SlotOn[slot::kThrow] = 0;
    s.os.now += 500;
    s.EndNow();
    EXPECT_EQ(s.game.BombActive, 0);
    EXPECT_EQ(s.game.BombStep, 0);
    EXPECT_EQ(s.game.PowerLevel, c.levelAfter);
    EXPECT_EQ(s.game.PowerBarX, c.barAfter);
    EXPECT_EQ(s.game.RunNeed, 2);
    EXPECT_EQ(s.game.BonusTime, 10);
    EXPECT_EQ(s.game.SlotInterval[slot::kIndicator], 1);
    // Nothing to erase: the waiting block goes on with a fresh period.
    EXPECT_EQ(s.game.EraseStep, 0);
    EXPECT_EQ(s.game.Chain, 1);
    EXPECT_EQ(s.game.SlotOn[slot::kThrow], -1);
    EXPECT_EQ(static_cast<std::uint32_t>(s.game.SlotLast[slot::kThrow]), s.os.now);
  }
}

TEST(EndBomb, RunsOfThreeVanishAsAChainScoredWithChain2) {
  BombRig s;
  s.game.SlotOn[slot::kThrow] = 0;
  for (int c = 2; c <= 4; ++c) s.game.Board[1][c] = 1;
  s.EndNow();
  ASSERT_EQ(s.game.Matched, 1);
  EXPECT_EQ(s.game.Chain, 2);
  EXPECT_GT(s.game.Score, 0);
  EXPECT_EQ(s.game.EraseStep, 1);
  EXPECT_EQ(s.game.SlotOn[slot::kErase], -1);
  EXPECT_EQ(s.game.SlotOn[slot::kPopups], -1);
  EXPECT_EQ(s.game.SlotLast[slot::kErase], s.game.SlotLast[slot::kPopups]);
  EXPECT_EQ(s.game.SlotOn[slot::kThrow], 0) << "the waiting block waits for the chain's end";
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(s.game.EraseMark[1][c], 1);
  const i32 scored = s.game.Score;
  ASSERT_TRUE(s.RunUntil([&] { return s.game.EraseStep == 0; }, 5000));
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(s.game.Board[1][c], kEmpty);
  EXPECT_EQ(s.game.Score, scored);
  EXPECT_EQ(s.game.SlotOn[slot::kThrow], -1);
}

// Every change of the countdown: when it happened after the bomb's end, and the value it left.
std::vector<std::pair<std::uint32_t, i32>> CountDown(BombRig& s) {
  std::vector<std::pair<std::uint32_t, i32>> changes;
  const std::uint32_t end = s.os.now;
  i32 last = s.game.BonusTime;
  while (s.game.RunNeed == 2 && s.os.now - end < 20000) {
    s.Advance(1);
    if (s.game.BonusTime != last) changes.push_back({s.os.now - end, last = s.game.BonusTime});
  }
  changes.push_back({s.os.now - end, s.game.RunNeed});
  return changes;
}

TEST(BonusPeriod, CountsTenToZeroAndThenGivesThePanelBack) {
  BombRig s;
  s.EndNow();
  const std::vector<std::pair<std::uint32_t, i32>> expected = {
      {1, 9},    {1001, 8}, {2001, 7}, {3001, 6}, {4001, 5},   {5001, 4},
      {6001, 3}, {7001, 2}, {8001, 1}, {9001, 0}, {10001, -1}, {11001, 3}};
  EXPECT_EQ(CountDown(s), expected);  // the last entry: RunNeed back to 3
  EXPECT_EQ(s.game.SlotInterval[slot::kIndicator], 100);
  const i32 bar = s.game.PowerBarX;
  s.Advance(99);
  EXPECT_EQ(s.game.PowerBarX, bar);
  s.Advance(1);
  EXPECT_NE(s.game.PowerBarX, bar) << "the power indicator 1.1 s after the 0";
}

TEST(BonusPeriod, ShowsTheCountInThePowerPanel) {
  BombRig s;
  // Each digit of the strip in a colour of its own, so the panel tells which digit stands where.
  Surface& strip = s.game.Picture2[sprite::kPanelDigits];
  auto colourOf = [](int d) { return Rgb(20 * d + 10, 200, 100); };
  for (int y = 0; y < strip.Height(); ++y)
    for (int x = 0; x < strip.Width(); ++x) strip.SetPixel(x, y, colourOf(x / 11));
  const Surface& panel = s.game.Picture3[panel::kPower];
  auto digitAt = [&](int d, int x) { return panel.GetPixel(x + 5, 6 + 8) == colourOf(d); };

  s.EndNow();
  s.Advance(1);
  ASSERT_EQ(panel.GetPixel(16 + 5, 14), colourOf(0));
  EXPECT_TRUE(digitAt(1, 6));
  EXPECT_TRUE(digitAt(0, 16));
  for (int t = 9; t >= 0; --t) {
    s.Advance(1000);
    EXPECT_TRUE(digitAt(t, 11)) << t;
    EXPECT_EQ(panel.GetPixel(10, 14), s.game.Picture2[sprite::kPowerFrame].GetPixel(10, 14)) << t;
    EXPECT_EQ(panel.GetPixel(22, 14), s.game.Picture2[sprite::kPowerFrame].GetPixel(22, 14)) << t;
  }
}

TEST(BonusPeriod, APauseLengthensIt) {
  BombRig s;
  s.Start();
  s.game.SlotOn[slot::kPromote] = 0;
  s.game.PowerLevel = 1;
  s.EndNow();
  const std::uint32_t end = s.os.now;
  s.Advance(3500);
  s.game.PauseTrigger();
  ASSERT_EQ(s.game.SlotOn[slot::kIndicator], 0);
  const i32 shown = s.game.BonusTime;
  s.Advance(5000);
  EXPECT_EQ(s.game.BonusTime, shown) << "the countdown stands still";
  s.game.PauseTrigger();
  ASSERT_TRUE(s.RunUntil([&] { return s.game.RunNeed == 3; }, 20000));
  // The second under way at the pause is finished at the resume, as every slot resumes.
  EXPECT_EQ(s.os.now - end, 11001u + (8500u - 4001u));
}

// The bomb set off in the short moment between a landing and the resolution of that landing.
// Its end must wait until the chain that the landing started has ended, so that no run is scored
// twice and no block is thrown while the well is being erased.
TEST(BombOverlap, EndWaitsWhileTheWellIsBusy) {
  struct Case {
    const char* what;
    void (*set)(Game&);
  };
  const Case cases[] = {
      {"erase", [](Game& g) { g.EraseStep = 3; }},
      {"landing", [](Game& g) { g.ArmSlot(slot::kSlide); }},
      {"promotion", [](Game& g) { g.SlotOn[slot::kPromote] = -1; }},
      {"throw", [](Game& g) { g.ThrowStage = 2; }},
      {"power-up", [](Game& g) { g.PowerUpStep = 7; }},
      {"completed gauge",
       [](Game& g) {
         for (int k = 0; k < 5; ++k) g.Gauge[1][k] = 19;
       }},
      {"pause", [](Game& g) { g.Paused = 1; }},
  };
  for (const Case& c : cases) {
    BombRig s;
    c.set(s.game);
    s.game.BombActive = 1;
    s.game.BombStep = 27;  // the heartbeat went on counting while it waited
    s.game.DrawBomb();
    EXPECT_EQ(s.game.BombActive, 1) << c.what;
    EXPECT_EQ(s.game.BombStep, 25) << c.what;
    EXPECT_EQ(s.game.RunNeed, 3) << c.what;
    EXPECT_EQ(s.game.PowerLevel, 1) << c.what;
  }
}

TEST(BombOverlap, EndsAsSoonAsTheWellIsQuiet) {
  BombRig s;
  s.game.EraseStep = 3;
  s.game.BombActive = 1;
  s.game.BombStep = 25;
  s.game.DrawBomb();
  ASSERT_EQ(s.game.BombActive, 1);
  s.game.EraseStep = 0;
  s.game.BombStep = 26;
  s.game.DrawBomb();
  EXPECT_EQ(s.game.BombActive, 0);
  EXPECT_EQ(s.game.RunNeed, 2);
}

TEST(BombOverlap, TheEraseAfterTheBombHoldsABlockPromotedMeanwhile) {
  BombRig s;
  s.game.ArmSlot(slot::kThrow);  // promoted during the bomb, moving in the next panel
  for (int c = 2; c <= 4; ++c) s.game.Board[1][c] = 1;
  s.game.Matched = 1;
  s.EndNow();
  EXPECT_EQ(s.game.EraseStep, 1);
  EXPECT_EQ(s.game.SlotOn[slot::kThrow], 0);
}

// Throws a blue block into the column and sets off the bomb in the moment after its landing,
// while the landing is still being resolved.
void BombRightAfterALanding(Sim& s, i32 col) {
  s.game.Piece[2] = 2;
  s.game.CursorCol = col;
  s.game.FindLandRow();
  ASSERT_TRUE(s.RunUntil([&] { return s.game.Ready == 1; }, 500));
  s.Press(VK_SPACE);
  const bool landed = s.RunUntil(
      [&] {
        return s.game.ThrowStage == 0 && s.game.Ready == 0 && s.game.SlotOn[slot::kSlide] == -1;
      },
      3000);
  s.Release(VK_SPACE);
  ASSERT_TRUE(landed);
  s.Press(VK_B);
  s.Advance(1);
  s.Release(VK_B);
  ASSERT_EQ(s.game.BombActive, 1);
}

TEST(BombOverlap, BombAfterALandingNeverScoresARunTwice) {
  Sim s;
  s.game.FixedSeed = 7;
  s.Start();
  s.game.PowerLevel = 1;
  // A blue thrown into column 1 completes a row of four blues; when they vanish, the reds above
  // fall beside the red in column 5: a chain of two links, longer than the bomb.
  for (int c = 2; c <= 4; ++c) {
    s.game.Board[1][c] = 2;
    s.game.Board[2][c] = 0;
  }
  s.game.Board[1][5] = 0;
  BombRightAfterALanding(s, 1);
  if (HasFatalFailure()) return;

  i32 lastScore = s.game.Score;
  int increases = 0;
  bool thrownDuringErase = false;
  s.RunUntil(
      [&] {
        if (s.game.Score != lastScore) {
          ++increases;
          lastScore = s.game.Score;
        }
        thrownDuringErase = thrownDuringErase || (s.game.EraseStep != 0 && s.game.ThrowStage != 0);
        return s.game.BombActive == 0 && s.game.EraseStep == 0 && s.game.Ready == 1;
      },
      10000);
  ASSERT_NE(increases, 0);
  EXPECT_EQ(increases, 2) << "each link scored once";
  EXPECT_FALSE(thrownDuringErase);
  EXPECT_EQ(s.game.RunNeed, 2);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(s.game.Board[1][c], kEmpty) << c;
}

TEST(BombOverlap, ABlockPromotedDuringTheBombIsNotThrownDuringItsErase) {
  Sim s;
  s.game.FixedSeed = 7;
  s.Start();
  s.game.PowerLevel = 1;
  s.game.DropInterval = s.game.BaseInterval = 100;  // the next block reaches the edge in 2.7 s
  // A run of three waits for the bonus period; the blue thrown into column 7 makes no run.
  for (int c = 1; c <= 3; ++c) s.game.Board[1][c] = 0;
  BombRightAfterALanding(s, 7);
  if (HasFatalFailure()) return;

  bool erased = false;
  bool thrownDuringErase = false;
  s.RunUntil(
      [&] {
        erased = erased || s.game.EraseStep != 0;
        thrownDuringErase = thrownDuringErase || (s.game.EraseStep != 0 && s.game.ThrowStage != 0);
        return erased && s.game.EraseStep == 0;
      },
      10000);
  ASSERT_TRUE(erased);
  EXPECT_FALSE(thrownDuringErase);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(s.game.Board[1][c], kEmpty) << c;
  EXPECT_EQ(s.game.Ready, 1) << "the block still waits, and goes on now";
  EXPECT_EQ(s.game.SlotOn[slot::kThrow], -1);
}

}  // namespace
}  // namespace mv::test
