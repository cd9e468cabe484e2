// Whole games played by the bot: the well keeps its invariants and the score never goes down.
#include <gtest/gtest.h>

#include "support/auto_player.h"

namespace mv::test {
namespace {

TEST(Soak, BotPlaysGamesWithoutBreakingTheWell) {
  const SoakReport r = Soak(200, 7);
  EXPECT_EQ(r.fault, "");
  EXPECT_EQ(r.games, 200);
  EXPECT_GT(r.throws, r.games * 5);
}

}  // namespace
}  // namespace mv::test
