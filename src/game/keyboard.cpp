#include "game/game.h"

namespace mv {

namespace {
constexpr i16 kHeld = -32768;
}

// Conditions under which a held Space throws; Ready is not tested, ThrowLock stands for it.
static bool SpaceAccepted(const Game& g) {
  return g.BombActive == 0 && g.PowerUpStep == 0 && g.ThrowStage == 0 && g.SlideStep == 0 &&
         g.EraseStep == 0 && g.ThrowLock == 0;
}

// Conditions under which a held B sets off the bomb; BombActive, ThrowLock and Ready are not
// tested.
static bool BombAccepted(const Game& g) {
  return g.PowerLevel > 0 && g.PowerUpStep == 0 && g.RunNeed == kNormalNeed && g.ThrowStage == 0 &&
         g.SlideStep == 0 && g.EraseStep == 0;
}

// One move of the cursor by a held arrow key, with the cadence 0 / 200 / 80 ms.
static void MoveCursor(Game& g, i32& last, i32& delay, i32& repeats, int step) {
  last = g.Now();
  ++repeats;
  delay = repeats == 1 ? 200 : 80;
  const i32 target = g.CursorCol + step;
  if (target < 1 || target > kCols) return;
  g.RedrawCursorColumn();
  g.CursorCol = target;
  g.FindLandRow();
  g.DrawCursor();
}

void Game::ReadKeys() {
  LeftKey = Os.KeyState(VK_LEFT);
  if (LeftKey == kHeld && RightKey == 0 &&
      Since(LeftLast) >= static_cast<std::uint32_t>(LeftDelay)) {
    MoveCursor(*this, LeftLast, LeftDelay, LeftRepeats, -1);
  } else if (LeftKey == 0) {
    LeftDelay = 0;
    LeftRepeats = 0;
  }

  RightKey = Os.KeyState(VK_RIGHT);
  if (RightKey == kHeld && LeftKey == 0 &&
      Since(RightLast) >= static_cast<std::uint32_t>(RightDelay)) {
    MoveCursor(*this, RightLast, RightDelay, RightRepeats, 1);
  } else if (RightKey == 0) {
    RightDelay = 0;
    RightRepeats = 0;
  }

  if (Os.KeyState(VK_SPACE) == kHeld && SpaceAccepted(*this)) {
    ThrowLock = 1;
    DrawNextPanel();
    CountThrow();
    BeginThrow();
    SlotInterval[slot::kThrow] = kThrowPeriod;
  }

  if (Os.KeyState(VK_B) == kHeld && BombAccepted(*this)) {
    if (Ready == 1) SlotOn[slot::kThrow] = 0;
    if (ColumnFull == 1) {
      NoShade = 1;
      DrawCursor();
      NoShade = 0;
    }
    BombActive = 1;
  }
}

// When the next pass would act on the keys as they are held now. The loop only needs to run for
// the keys when a poll would change something: a key whose state the last poll did not see, a held
// arrow whose delay runs out, a Space or B that would be accepted now.
std::optional<std::uint32_t> Game::KeyDueIn() {
  const i16 left = Os.KeyState(VK_LEFT);
  const i16 right = Os.KeyState(VK_RIGHT);
  if (left != LeftKey || right != RightKey) return 0;
  std::optional<std::uint32_t> due;
  auto consider = [&](i32 last, i32 delay) {
    const std::uint32_t since = Since(last);
    const std::uint32_t wait = since >= static_cast<std::uint32_t>(delay) ? 0 : delay - since;
    if (!due || wait < *due) due = wait;
  };
  if (left == kHeld && RightKey == 0) consider(LeftLast, LeftDelay);
  if (right == kHeld && left == 0) consider(RightLast, RightDelay);
  if (Os.KeyState(VK_SPACE) == kHeld && SpaceAccepted(*this)) return 0;
  // Holding B through the bomb changes nothing, except that it stops a block promoted meanwhile.
  if (Os.KeyState(VK_B) == kHeld && BombAccepted(*this) &&
      (BombActive == 0 || (Ready == 1 && SlotOn[slot::kThrow] == -1)))
    return 0;
  return due;
}

bool Game::KeyDueNow() {
  const auto due = KeyDueIn();
  return due && *due == 0;
}

}  // namespace mv
