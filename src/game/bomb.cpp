// The bomb: an animation over the dimmed well that spends a power level and opens the bonus
// period, in which runs of three vanish, with its countdown in the power panel.
#include "game/game.h"

namespace mv {

namespace {

constexpr i32 kLastBombStep = 25;

struct Outline {
  int x;
  int y;
};

struct Outlines {
  int count = 0;
  Outline at[4] = {};
};

// The block outlines of one step: four in a row, the third drops out, the other three close up
// and the row blinks.
Outlines OutlinesOf(i32 step) {
  if (step == 1) return {4, {{31, 94}, {52, 94}, {73, 94}, {94, 94}}};
  if (step >= 2 && step <= 8) return {4, {{31, 94}, {52, 94}, {73, 91 + 3 * step}, {94, 94}}};
  if (step >= 9 && step <= 11)
    return {3, {{7 + 3 * step, 94}, {28 + 3 * step, 94}, {118 - 3 * step, 94}}};
  const bool rowShown = step == 12 || (step >= 15 && step <= 24 && (step - 15) % 4 < 2);
  if (rowShown) return {3, {{43, 94}, {64, 94}, {85, 94}}};
  return {};
}

// White where the outline sprite is black, the view untouched elsewhere.
void InkOutline(Game& g, Outline o) {
  BitBlt(g.Picture1[layer::kView], o.x, o.y, 21, 21, g.Picture2[sprite::kOutlineMask], 0, 0,
         SRCERASE);
  BitBlt(g.Picture1[layer::kView], o.x, o.y, 21, 21, g.Picture2[sprite::kWhiteInk], 0, 0,
         SRCINVERT);
}

bool GaugeComplete(const Game& g) {
  for (int k = 0; k < 5; ++k)
    if (g.Gauge[1][k] == 0) return false;
  return true;
}

// The bomb can be set off in the moments between a landing and the next promotion, so other
// sequences may still run beside it. Its end searches the well and may start an erase, which
// must not meet an erase, a landing, a throw or a power-up already under way (or due: a full gauge
// waits for its completion tick): the same runs would be scored twice, a block could be thrown
// into a well that is being erased, or a power-up would re-time the countdown's slot. So the end
// waits until the well is quiet, and never during a pause, when the slots are put aside.
bool BombMustWait(const Game& g) {
  return g.Paused == 1 || g.EraseStep != 0 || g.ThrowStage != 0 || g.SlotOn[slot::kPromote] == -1 ||
         g.SlotOn[slot::kSlide] == -1 || g.PowerUpStep != 0 || GaugeComplete(g);
}

void StartErase(Game& g) {
  g.EraseStep = 1;
  g.SlotOn[slot::kErase] = g.SlotOn[slot::kPopups] = -1;
  g.SlotLast[slot::kErase] = g.Now();
  g.SlotLast[slot::kPopups] = g.SlotLast[slot::kErase];
}

}  // namespace

void Game::DrawBomb() {
  if (BombStep >= kLastBombStep) {
    if (BombMustWait(*this)) {
      BombStep = kLastBombStep;  // the heartbeat keeps counting; the end stays due
      return;
    }
    EndBomb();
    return;
  }
  if (BombStep == 1 || BombStep == 11 || BombStep == 21) PlaySe(Sound::Chain, SoundMode::Async);
  const Outlines outlines = OutlinesOf(BombStep);
  for (int i = 0; i < outlines.count; ++i) InkOutline(*this, outlines.at[i]);
}

void Game::EndBomb() {
  BombActive = 0;
  BombStep = 0;
  if (PowerLevel < 2) {
    PowerLevel = 0;
    PowerBarX = 0;
  } else {
    --PowerLevel;
  }
  SlotInterval[slot::kIndicator] = 1;
  BonusTime = 10;
  RunNeed = kBonusNeed;
  ++Chain;
  FindRuns();
  if (Matched == 1) {
    StartErase(*this);
    // A block promoted during the bomb waits until the chain ends, which sets it going again.
    if (Ready == 1) SlotOn[slot::kThrow] = 0;
    return;
  }
  if (Ready == 1) ArmSlot(slot::kThrow);
  Chain = 1;
}

void Game::CountdownTick() {
  if (BonusTime == -1) {
    // The last second is over: the power indicator takes the panel back at its next tick.
    RunNeed = RunNeedNormal;
    SlotInterval[slot::kIndicator] = 100;
  } else {
    if (BonusTime == 10) SlotInterval[slot::kIndicator] = 1000;
    DrawCountdownDigits(BonusTime);
    --BonusTime;
  }
  Refresh(Picture3[panel::kPower]);
}

}  // namespace mv
