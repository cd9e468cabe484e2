// The keys: the cursor's cadence, the two arrow keys against each other, when Space and B count,
// and that held keys never keep the loop busy.
#include <gtest/gtest.h>

#include <vector>

#include "game/throw_driver.h"

namespace mv::test {

namespace {

// Ticks, relative to `from`, at which the cursor column changes within the next `ms`.
std::vector<std::uint32_t> CursorMoves(Sim& s, std::uint32_t from, std::uint32_t ms) {
  std::vector<std::uint32_t> moves;
  const std::uint32_t end = from + ms;
  for (;;) {
    const i32 col = s.game.CursorCol;
    if (!s.RunUntil([&] { return s.game.CursorCol != col; }, end - s.os.now)) break;
    moves.push_back(s.os.now - from);
  }
  s.os.now = end;
  return moves;
}

// A game running with its first block waiting and the cursor in `col`.
void StartWithCursorAt(Sim& s, i32 col) {
  s.Start();
  WaitForPromotion(s);
  s.Advance(50);
  s.game.CursorCol = col;
  s.game.FindLandRow();
}

TEST(Cursor, HeldRightMovesAtOnceThenAfter200ThenEvery80) {
  Sim s;
  StartWithCursorAt(s, 1);
  const std::uint32_t pressed = s.os.now;
  s.Press(VK_RIGHT);
  EXPECT_EQ(CursorMoves(s, pressed, 599), (std::vector<std::uint32_t>{0, 200, 280, 360, 440, 520}));
  EXPECT_EQ(s.game.CursorCol, 7);
  s.Advance(1);
  EXPECT_EQ(s.game.CursorCol, 7);
  EXPECT_EQ(s.game.RightRepeats, 7) << "a move refused at the wall still counts";
  EXPECT_EQ(static_cast<std::uint32_t>(s.game.RightLast), pressed + 600);
  s.Release(VK_RIGHT);
  s.Advance(1);
  EXPECT_EQ(s.game.RightRepeats, 0);
  EXPECT_EQ(s.game.RightDelay, 0);
}

// Left looks at Right as the previous pass polled it, so two keys that go down together let Left
// move once; from then on neither moves.
TEST(Cursor, BothArrowKeysHeldMoveNeither) {
  Sim s;
  StartWithCursorAt(s, 4);
  s.Press(VK_LEFT);
  s.Press(VK_RIGHT);
  EXPECT_EQ(CursorMoves(s, s.os.now, 1000), std::vector<std::uint32_t>{0});
  EXPECT_EQ(s.game.CursorCol, 3);
}

// The second key stops the first; released, it lets the first act again at once, its delay having
// passed long since.
TEST(Cursor, ReleasingTheSecondKeyLetsTheFirstGoOn) {
  struct Case {
    int first, second;
    i32 step;
  };
  for (const Case c : {Case{VK_RIGHT, VK_LEFT, 1}, Case{VK_LEFT, VK_RIGHT, -1}}) {
    Sim s;
    StartWithCursorAt(s, 4);
    const std::uint32_t pressed = s.os.now;
    s.Press(c.first);
    s.Advance(100);
    EXPECT_EQ(s.game.CursorCol, 4 + c.step);
    s.Press(c.second);
    s.Advance(300);
    EXPECT_EQ(s.game.CursorCol, 4 + c.step) << "no move while both are held";
    s.Release(c.second);
    EXPECT_EQ(CursorMoves(s, pressed, 479), (std::vector<std::uint32_t>{400})) << c.first;
  }
}

TEST(Cursor, NoKeyIsReadDuringAPause) {
  Sim s;
  StartWithCursorAt(s, 4);
  s.game.MenuClick(MenuItem::PAUSEG);
  ASSERT_EQ(s.game.Paused, 1);
  s.Press(VK_RIGHT);
  s.Advance(1000);
  EXPECT_EQ(s.game.CursorCol, 4);
  s.game.MenuClick(MenuItem::PAUSEG);
  s.Advance(0);
  EXPECT_EQ(s.game.CursorCol, 5) << "a key still held acts in the first pass after the pause";
}

// Each of these refuses Space; a press made while it holds is lost, not kept for later.
TEST(Space, RefusedWhileAnotherSequenceRunsAndNotRemembered) {
  struct Case {
    const char* name;
    i32 Game::*flag;
  };
  for (const Case c : {Case{"slide", &Game::SlideStep}, Case{"erase", &Game::EraseStep},
                       Case{"bomb", &Game::BombActive}, Case{"power-up", &Game::PowerUpStep}}) {
    SCOPED_TRACE(c.name);
    Sim s;
    StartWithCursorAt(s, 4);
    s.game.*c.flag = 1;
    s.Press(VK_SPACE);
    s.Advance(50);
    EXPECT_EQ(s.game.ThrowStage, 0);
    s.Release(VK_SPACE);
    s.Advance(10);
    s.game.*c.flag = 0;
    s.Advance(100);
    EXPECT_EQ(s.game.ThrowStage, 0);
    EXPECT_EQ(s.game.Ready, 1);
    EXPECT_EQ(s.game.ThrowLock, 0);
  }
}

TEST(Space, APressDuringAThrowIsLostButAHeldKeyThrowsTheNextBlockAtOnce) {
  for (const bool keepHolding : {false, true}) {
    SCOPED_TRACE(keepHolding ? "held" : "pressed during the shrink");
    Sim s;
    StartWithCursorAt(s, 4);
    s.Press(VK_SPACE);
    s.Advance(0);
    ASSERT_EQ(s.game.ThrowStage, 1);
    if (!keepHolding) {
      s.Release(VK_SPACE);
      s.Advance(100);
      s.Press(VK_SPACE);
      s.Advance(100);
      s.Release(VK_SPACE);
    }
    ASSERT_TRUE(WaitForPromotion(s));
    s.Advance(0);
    EXPECT_EQ(s.game.ThrowStage, keepHolding ? 1 : 0);
  }
}

TEST(Space, HeldWhileAGameStartsWaitsForTheFirstPromotion) {
  Sim s;
  s.Start();
  ASSERT_TRUE(WaitForPromotion(s));
  s.game.MenuClick(MenuItem::STOPG);
  s.RunUntil([&] { return !s.game.LoopActive; });
  s.Press(VK_SPACE);
  s.Start();
  s.Advance(0);
  EXPECT_EQ(s.game.ThrowStage, 0) << "nothing is thrown before the first block is promoted";
  ASSERT_TRUE(WaitForPromotion(s));
  s.Advance(0);
  EXPECT_EQ(s.game.ThrowStage, 1) << "the held key throws the first block once it is promoted";
  EXPECT_EQ(s.game.ThrowCol, 4);
}

TEST(BombKey, StopsAWaitingBlockOnlyWhenThePowerLevelAllows) {
  for (const i32 level : {0, 1}) {
    Sim s;
    StartWithCursorAt(s, 4);
    s.game.PowerLevel = level;
    s.Press(VK_B);
    s.Advance(0);
    EXPECT_EQ(s.game.BombActive, level > 0 ? 1 : 0) << level;
    EXPECT_EQ(s.game.SlotOn[slot::kThrow], level > 0 ? 0 : -1) << level;
  }
}

// The driver sleeps while held keys have nothing to do: at the wall, both arrows together, Space
// and B refused.
TEST(KeyDueIn, HeldKeysThatCannotActDoNotKeepTheLoopBusy) {
  Sim s;
  StartWithCursorAt(s, 4);
  s.game.SlideStep = 1;  // Space refused
  s.Press(VK_LEFT);
  s.Press(VK_RIGHT);
  s.Press(VK_SPACE);
  s.Press(VK_B);  // power level 0
  s.Advance(0);
  const int passes = s.Advance(3000);
  // Heartbeat every 80 ms, power indicator every 100 ms, preview every 300 ms.
  EXPECT_LE(passes, 3000 / 80 + 3000 / 100 + 3000 / 300 + 3);
}

}  // namespace
}  // namespace mv::test
