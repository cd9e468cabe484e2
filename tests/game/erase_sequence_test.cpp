// The erase and chain: the frames of a link, the chain through falling blocks, and what the end
// of a chain settles.
#include <gtest/gtest.h>

#include "game/well_scenario.h"

namespace mv::test {
namespace {

// A yellow block and a wildcard marked for the erase, away from the cursor's column.
struct MarkedPair : Sim {
  MarkedPair() {
    StartWithBlockThrown(*this);
    SetRows(game, {"YW"});
    game.EraseMark[1][1] = game.EraseMark[1][2] = 1;
    ArmErase(game);
    t0 = os.now;
  }
  std::uint32_t t0 = 0;
};

TEST(EraseFrames, FlashTheBlockThenCrumbleItThenEmptyTheCell) {
  MarkedPair s;
  Game& g = s.game;
  std::vector<Pixel> yellow = SpritePixels(g.Picture2[3]);
  std::vector<Pixel> wild = SpritePixels(g.Picture2[kWild]);
  for (int step = 1; step <= 14; ++step) {
    s.Advance(119);
    EXPECT_EQ(g.EraseStep, step) << "a step waits its full 120 ms";
    s.Advance(1);
    const Surface& layer = g.Picture1[layer::kBoard];
    if (step <= 8 && step % 2 == 1) {
      EXPECT_EQ(CellPixels(layer, 1, 1), SpritePixels(g.Picture2[sprite::kLitFace])) << step;
      EXPECT_EQ(CellPixels(layer, 2, 1), SpritePixels(g.Picture2[sprite::kLitFace])) << step;
    } else if (step <= 8) {
      EXPECT_EQ(CellPixels(layer, 1, 1), yellow) << step;
      EXPECT_EQ(CellPixels(layer, 2, 1), wild) << "a wildcard shows sprite 82, step " << step;
    } else if (step <= 13) {
      const std::vector<Pixel> stencil = SpritePixels(g.Picture2[step + 40]);
      for (size_t i = 0; i < stencil.size(); ++i) {
        yellow[i] &= stencil[i];
        wild[i] &= stencil[i];
      }
      EXPECT_EQ(CellPixels(layer, 1, 1), yellow) << "crumble step " << step;
      EXPECT_EQ(CellPixels(layer, 2, 1), wild) << "crumble step " << step;
    } else {
      EXPECT_EQ(CellPixels(layer, 1, 1), SpritePixels(g.Picture2[kEmpty]));
      EXPECT_EQ(CellPixels(layer, 2, 1), SpritePixels(g.Picture2[kEmpty]));
    }
    if (step < 14) {
      EXPECT_EQ(g.EraseStep, step + 1);
    }
  }
  EXPECT_EQ(g.Board[1][1], kEmpty);
  EXPECT_EQ(g.Board[1][2], kEmpty);
  EXPECT_EQ(g.EraseStep, 0);
  EXPECT_EQ(TicksOf(s.os, Sound::Complete), (std::vector<std::uint32_t>{s.t0 + 120}));
}

TEST(EraseFrames, PopupsRiseEvery100MsAndShowUntilTheEighthStep) {
  MarkedPair s;
  Game& g = s.game;
  g.PopupCount = 1;
  g.Popups[1] = {2, 5, 4000};
  g.PopupRise = 0;
  s.Advance(300);
  EXPECT_EQ(g.PopupRise, 3);
  const auto popupShown = [&] {
    return CellPixels(g.Picture1[layer::kView], 2, 5) !=
           CellPixels(g.Picture1[layer::kBoard], 2, 5);
  };
  EXPECT_TRUE(popupShown());
  s.Advance(960 - 300);
  EXPECT_EQ(g.EraseStep, 9);
  EXPECT_TRUE(popupShown());
  s.Advance(40);  // the popup slot composes again, now at step 9
  EXPECT_EQ(g.PopupRise, 10);
  EXPECT_FALSE(popupShown());
}

// A chain of three links: the reds of row 2 let the greens of column 1 close up, and their fall
// lets a blue complete row 1.
TEST(Chain, ThreeLinksScoreWithRisingChainAndRedrawTheScoreOnce) {
  Sim s;
  StartWithBlockThrown(s);
  Game& g = s.game;
  SetRows(g, {"GBBB", "RRRR", "G", "G", "G", "B"});
  SearchAndErase(g);
  ASSERT_EQ(g.Matched, 1);
  const std::uint32_t t0 = s.os.now;
  EXPECT_EQ(g.Score, 4000);
  const std::vector<Pixel> display = g.Picture3[panel::kScore].Pixels();

  s.Advance(14 * 120);
  EXPECT_EQ(g.Chain, 3);
  EXPECT_EQ(g.Score, 4000 + 8000);
  EXPECT_EQ(g.EraseStep, 1);
  EXPECT_EQ(g.Picture3[panel::kScore].Pixels(), display)
      << "the score display waits for the chain's end";

  s.Advance(14 * 120);
  EXPECT_EQ(g.Chain, 4);
  EXPECT_EQ(g.Score, 4000 + 8000 + 12000);
  EXPECT_EQ(g.Picture3[panel::kScore].Pixels(), display);

  s.Advance(14 * 120);
  EXPECT_EQ(g.Chain, 1);
  EXPECT_EQ(g.EraseStep, 0);
  EXPECT_EQ(g.Score, 24000);
  EXPECT_NE(g.Picture3[panel::kScore].Pixels(), display) << "redrawn at the end of the chain";
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) EXPECT_EQ(g.Board[r][c], kEmpty) << r << "," << c;
  for (int k = 0; k < 5; ++k) EXPECT_EQ(g.Gauge[1][k], k <= 2 ? 21 : 0) << "colour " << k;

  EXPECT_EQ(TicksOf(s.os, Sound::Complete),
            (std::vector<std::uint32_t>{t0 + 120, t0 + 1800, t0 + 3480}));
  EXPECT_EQ(TicksOf(s.os, Sound::Fall2), (std::vector<std::uint32_t>{t0 + 1680}));
  EXPECT_EQ(TicksOf(s.os, Sound::Fall), (std::vector<std::uint32_t>{t0 + 3360}))
      << "one falling cell plays FALL; none plays nothing";
}

// The fall sound counts the blocks that fall once the erased cells are gone: none is silent, one
// plays FALL, two or more play FALL2.
TEST(Chain, FallSoundFollowsHowManyBlocksFall) {
  struct Case {
    std::vector<std::string> rows;  // from row 1 up; the block of row 1, column 1 is erased
    size_t fall, fall2;
  };
  const Case cases[] = {{{"Y"}, 0, 0},
                        {{"Y", "R"}, 1, 0},
                        {{"Y", "R", "G"}, 0, 1},
                        {{"Y", "R", "G", "B"}, 0, 1},
                        {{"YR", "R."}, 1, 0}};  // a block beside the erased one stays put
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.rows));
    Sim s;
    StartWithBlockThrown(s);
    SetRows(s.game, c.rows);
    s.game.EraseMark[1][1] = 1;
    ArmErase(s.game);
    s.Advance(14 * 120);
    EXPECT_EQ(TicksOf(s.os, Sound::Fall).size(), c.fall);
    EXPECT_EQ(TicksOf(s.os, Sound::Fall2).size(), c.fall2);
  }
}

// The chain's end, reached by a last step whose search finds nothing.
struct ChainEnd : Sim {
  ChainEnd() {
    StartWithBlockThrown(*this);
    ArmErase(game);
    game.EraseStep = 14;
    game.Chain = 3;
    game.SlideStep = 7;
    game.PopupRise = 9;
    startTick = game.SlotLast[slot::kPromote];
  }
  // Runs the one pass that resolves, and nothing after it.
  void Resolve() {
    Advance(119);
    os.now += 1;
    game.RunDue();
    resolvedAt = os.now;
  }
  i32 startTick = 0;
  std::uint32_t resolvedAt = 0;
};

TEST(ChainEnd, ResetsTheSequenceAndBringsTheNextBlock) {
  for (i32 ready : {0, 1}) {
    ChainEnd s;
    Game& g = s.game;
    g.Ready = ready;
    g.ThrowLock = 1;
    s.Resolve();
    EXPECT_EQ(g.SlotOn[slot::kErase], 0);
    EXPECT_EQ(g.SlotOn[slot::kPopups], 0);
    EXPECT_EQ(g.EraseStep, 0);
    EXPECT_EQ(g.PopupRise, 0);
    EXPECT_EQ(g.SlideStep, 0);
    EXPECT_EQ(g.Chain, 1);
    if (ready == 0) {
      EXPECT_EQ(g.SlotOn[slot::kPromote], -1);
      EXPECT_EQ(g.SlotLast[slot::kPromote], s.startTick)
          << "armed without a new start of its period";
      s.Advance(0);
      EXPECT_EQ(static_cast<std::uint32_t>(g.SlotLast[slot::kPromote]), s.resolvedAt)
          << "fires on the next pass";
    } else {
      EXPECT_EQ(g.SlotOn[slot::kThrow], -1) << "the waiting block goes on";
      EXPECT_EQ(static_cast<std::uint32_t>(g.SlotLast[slot::kThrow]), s.resolvedAt);
      EXPECT_EQ(g.ThrowLock, 0);
      EXPECT_EQ(g.SlotOn[slot::kPromote], 0);
    }
  }
}

TEST(ChainEnd, CollectedColoursJoinTheGaugeOnlyOutsideTheBonusPeriod) {
  for (i32 need : {3, 2}) {
    ChainEnd s;
    Game& g = s.game;
    g.RunNeed = need;
    g.Gauge[1][0] = 7;  // red is already in the gauge
    g.Gauge[2][0] = 1;
    for (int k : {0, 2}) {
      g.GaugePending[1][k] = 21;
      g.GaugePending[2][k] = -2;
    }
    s.Resolve();
    EXPECT_EQ(g.Gauge[1][0], 7) << "a colour in the gauge is not copied again";
    EXPECT_EQ(g.Gauge[2][0], 1);
    EXPECT_EQ(g.Gauge[1][1], 0);
    EXPECT_EQ(g.Gauge[1][2], need == 3 ? 21 : 0);
    EXPECT_EQ(g.Gauge[2][2], need == 3 ? -2 : 0);
    EXPECT_EQ(g.GaugePending[1][2], 21) << "pending colours stay until the gauge completes";
    if (need == 2) {
      EXPECT_EQ(g.SlotOn[slot::kGauge], 0) << "nothing to show in the gauge";
    }
  }
}

}  // namespace
}  // namespace mv::test
