// The mouse on a panel: what a recording hears of it, and when it starts a game.
#include "app/panel_mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fake_platform.h"

namespace mv {
namespace {

constexpr int kButtons = 4;  // the start button at x 60, the quit button at x 10

class PanelMouseTest : public ::testing::Test {
 protected:
  test::Sim sim;
  std::vector<ReplayEvent> heard;
  std::vector<GamePhase> phaseWhenHeard;
  std::function<void(const ReplayEvent&)> record = [this](const ReplayEvent& e) {
    heard.push_back(e);
    phaseWhenHeard.push_back(sim.game.Phase());
  };
};

TEST_F(PanelMouseTest, APressAndAReleaseAreHeardBeforeTheGameTakesThem) {
  EXPECT_TRUE(PanelMouse(sim.game, MouseAction::Down, kButtons, 60, 5, record));
  EXPECT_EQ(sim.game.Phase(), GamePhase::Playing);
  EXPECT_FALSE(PanelMouse(sim.game, MouseAction::Up, kButtons, 61, 6, record))
      << "the game was already running";
  ASSERT_EQ(heard.size(), 2u);
  for (const ReplayEvent& e : heard) {
    EXPECT_EQ(e.kind, ReplayEvent::Kind::Mouse);
    EXPECT_EQ(e.panel, kButtons);
  }
  EXPECT_EQ(phaseWhenHeard[0], GamePhase::Idle) << "heard before the game took it";
  EXPECT_EQ(heard[0].mouse, MouseAction::Down);
  EXPECT_EQ(heard[0].x, 60);
  EXPECT_EQ(heard[1].mouse, MouseAction::Up);
  EXPECT_EQ(heard[1].y, 6);
}

TEST_F(PanelMouseTest, AMoveIsNeitherHeardNorTakenByTheGame) {
  EXPECT_FALSE(PanelMouse(sim.game, MouseAction::Move, kButtons, 60, 5, record));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(sim.game.Phase(), GamePhase::Idle);
}

TEST_F(PanelMouseTest, OnlyAPressThatStartsAGameSaysSo) {
  EXPECT_FALSE(PanelMouse(sim.game, MouseAction::Down, kButtons, 10, 5, record));
  EXPECT_TRUE(sim.os.unloadRequested) << "the quit button between games closes the window";
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(PanelMouseTest, AGameStartsWithNothingRecording) {
  EXPECT_TRUE(PanelMouse(sim.game, MouseAction::Down, kButtons, 60, 5, nullptr));
  EXPECT_EQ(sim.game.Phase(), GamePhase::Playing);
}

}  // namespace
}  // namespace mv
