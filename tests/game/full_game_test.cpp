// A whole game played with keys on the virtual clock, from the start command to the banner, with
// the well checked after every pass of the loop.
#include <gtest/gtest.h>

#include <functional>

#include "game/well_scenario.h"

namespace mv::test {
namespace {

// Walls hold 99 and the field only blocks, the empty cell and the wildcard.
std::string WellFault(const Game& g) {
  for (int c = 1; c <= kCols; ++c)
    if (g.Board[11][c] != kWall) return "wall row 11, column " + std::to_string(c);
  for (int r = 1; r <= 11; ++r)
    if (g.Board[r][8] != kWall) return "wall column 8, row " + std::to_string(r);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      const i32 v = g.Board[r][c];
      if (!IsBlock(v) && v != kEmpty && v != kWild)
        return "code " + std::to_string(v) + " at row " + std::to_string(r) + ", column " +
               std::to_string(c);
    }
  return "";
}

class ScriptedGame : public Sim {
 public:
  // Runs pass after pass until the condition holds, checking the well after each; false when the
  // time runs out or nothing is due.
  bool Until(const std::function<bool()>& cond, std::uint32_t limitMs) {
    const std::uint32_t end = os.now + limitMs;
    while (!cond()) {
      const auto due = game.DueIn();
      if (!due || static_cast<std::int32_t>(os.now + *due - end) > 0) return false;
      os.now += *due;
      game.RunDue();
      ++passes;
      const std::string fault = WellFault(game);
      if (!fault.empty() && firstFault.empty()) firstFault = fault;
    }
    return true;
  }

  bool Over() const { return game.GameOver == 1; }

  // Holds the arrow key until the cursor stands over the column.
  void MoveTo(int col) {
    while (!Over() && game.CursorCol != col) {
      const int key = game.CursorCol < col ? VK_RIGHT : VK_LEFT;
      const i32 from = game.CursorCol;
      Press(key);
      Until([&] { return Over() || game.CursorCol != from; }, 1000);
      Release(key);
    }
  }

  // Holds Space until the block is thrown; false when no throw came.
  bool Throw() {
    Press(VK_SPACE);
    const bool thrown = Until([&] { return Over() || game.ThrowLock == 1; }, 20000);
    Release(VK_SPACE);
    return thrown;
  }

  std::string firstFault;
  int passes = 0;
};

TEST(FullGame, ScriptedThrowsPlayAGameToItsBanner) {
  ScriptedGame s;
  Game& g = s.game;
  g.FixedSeed = 20240611;
  s.Start();
  ASSERT_TRUE(s.Until([&] { return g.Ready == 1; }, 100));
  const int columns[] = {4, 1, 7, 2, 6, 3, 5, 4, 4, 2};
  int throws = 0;
  while (!s.Over() && throws < 2000) {
    s.MoveTo(columns[throws % 10]);
    if (s.Over()) break;
    ASSERT_TRUE(s.Throw()) << "no throw after " << throws << " throws";
    ++throws;
    // The next block is promoted once the landing and any chain are over.
    ASSERT_TRUE(s.Until([&] { return s.Over() || g.ThrowLock == 0; }, 60000))
        << "stuck after throw " << throws;
  }
  ASSERT_TRUE(s.Over()) << "the well never filled";
  EXPECT_GT(throws, 10);
  EXPECT_GT(g.Score, 0) << "runs were erased on the way";
  ASSERT_TRUE(s.Until([&] { return !g.LoopActive; }, 10000));
  EXPECT_EQ(g.InPlay, 0);
  EXPECT_TRUE(s.Until([&] { return g.OverRow == 1; }, 600)) << "the banner shows";
  const int banner = g.Congrats == 1 ? 84 : 72;
  EXPECT_TRUE(Shows(g.Picture1[layer::kView], banner == 84 ? 0 : 21, 94, g.Picture2[banner]));
  EXPECT_EQ(s.firstFault, "");
}

}  // namespace
}  // namespace mv::test
