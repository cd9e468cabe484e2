// Every plain number of the game state, by name, with the values it can hold while a game is
// played: X(name, lowest, highest). Replays may set these variables, and only within these
// bounds, so that a file can never put the game in a state that play could not reach.
#pragma once

#include <cstdint>
#include <limits>

#include "game/game.h"

namespace mv {

// Ticks are stored as 32-bit numbers and compared by unsigned difference: every value is valid.
constexpr std::int32_t kAnyLow = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kAnyHigh = std::numeric_limits<std::int32_t>::max();
// NewCode and RunColor hold a colour or block code, or the wildcard kWild.
// Counters that grow for as long as a key is held or a game lasts; far beyond any real game,
// and far enough from the top that counting on never overflows.
constexpr std::int32_t kCounterHigh = 1'000'000'000;

#define MV_NUMERIC_VARIABLES(X)                    \
  X(NewCode, 0, 24) /* or kWild */                                \
  X(WildWait, 0, 15)                               \
  X(WildOdds, 7, 25)                               \
  X(RunNeed, 2, 3)                                 \
  X(RunNeedNormal, 3, 3)                           \
  X(Chain, 1, kRows* kCols)                        \
  X(PowerLevel, 0, 9)                              \
  X(PopupCount, 0, kMaxPopups)                            \
  X(Matched, 0, 1)                                 \
  X(Score, 0, kScoreCap)                            \
  X(ShowHigh, 0, 1)                                \
  X(RunColor, 0, 4) /* or kWild */                                \
  X(FallCount, 0, kRows* kCols)                    \
  X(ThrowCol, 0, kCols)                            \
  X(ThrowRow, 0, kRows + 1)                        \
  X(SlideDir, -2, 2)                               \
  X(SlidePass, 0, 2)                               \
  X(SlideStep, 0, 7)                               \
  X(CursorCol, 1, kCols)                           \
  X(LandRow, 1, kRows + 1)                         \
  X(ColumnFull, 0, 1)                              \
  X(GameOver, 0, 1)                                \
  X(Closing, 0, 1)                                 \
  X(Paused, 0, 1)                                  \
  X(Aborted, 0, 1)                                 \
  X(InPlay, 0, 1)                                  \
  X(OverRow, 0, 2 * kRows + 2)                     \
  X(CursorFrame, kCursorFirst, kCursorLast)        \
  X(PulseLevel, 0, 255)                            \
  X(PulseFloor, 90, 135)                           \
  X(PulseStep, -15, 15)                            \
  X(BonusShow, 0, 1)                               \
  X(BonusStep, 0, 29)                              \
  X(BombActive, 0, 1)                              \
  X(BombStep, 0, 26)                               \
  X(LeftLast, kAnyLow, kAnyHigh)                   \
  X(RightLast, kAnyLow, kAnyHigh)                  \
  X(LeftDelay, 0, 200)                             \
  X(RightDelay, 0, 200)                            \
  X(LeftRepeats, 0, kCounterHigh)                  \
  X(RightRepeats, 0, kCounterHigh)                 \
  X(NoShade, 0, 1)                                 \
  X(Ready, 0, 1)                                   \
  X(PreviewX, 2, 30)                               \
  X(ThrowLock, 0, 1)                               \
  X(ThrowStage, 0, 3)                              \
  X(StageStep, -1, 47)                             \
  X(ThrowActive, 0, 1)                             \
  X(DropInterval, 10, 300)                         \
  X(BaseInterval, 10, 300)                         \
  X(ReliefLeft, 0, 5)                              \
  X(ThrowCount, 0, kCounterHigh)                   \
  X(EraseStep, 0, 14)                              \
  X(PopupRise, 0, kCounterHigh)                    \
  X(PowerUpStep, 0, 29)                            \
  X(PowerFlash, 0, 7)                              \
  X(PowerBarX, 0, 31)                              \
  X(PowerBarStep, -1, 1)                           \
  X(Bonus, 0, 50000)                               \
  X(BonusTime, -1, 10)                             \
  X(Congrats, 0, 1)                                \
  X(PauseBlink, 0, 1)                              \
  X(OverTop, 0, kRows)                             \
  X(OverBreakBase, 0, kRows + 1)                   \
  X(BreakFrame, 0, 54)                             \
  X(Timer1Last, kAnyLow, kAnyHigh)

}  // namespace mv
