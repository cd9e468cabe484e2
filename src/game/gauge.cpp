// The colour gauge under the well, the power-up it leads to, and the power indicator beside it.
#include <algorithm>

#include "game/game.h"
#include "view/palette.h"

namespace mv {

namespace {

constexpr int kColours = 5;
constexpr int kLastPowerUpStep = 29;

// Icon place of colour k in the gauge panel.
int IconX(int k) {
  return 22 * k + 3;
}
constexpr int kIconY = 3;

void CopySprite(Game& g, Surface& dst, int x, int y, int sprite) {
  BitBlt(dst, x, y, 21, 21, g.Picture2[sprite], 0, 0, SRCCOPY);
}

void ShowIcons(Game& g) {
  for (int k = 0; k < kColours; ++k) CopySprite(g, g.Picture3[panel::kGauge], IconX(k), kIconY, k);
}

void HideIcons(Game& g) {
  for (int k = 0; k < kColours; ++k)
    CopySprite(g, g.Picture3[panel::kGauge], IconX(k), kIconY, kEmpty);
}

// One pulse step of every collected colour; returns how many colours the gauge holds.
int PulseIcons(Game& g) {
  int count = 0;
  for (int k = 0; k < kColours; ++k) {
    i32& size = g.Gauge[1][k];
    i32& step = g.Gauge[2][k];
    if (size == 0) continue;
    g.MakeScaledBlock(k, size);
    CopySprite(g, g.Picture3[panel::kGauge], IconX(k), kIconY, sprite::kScratch);
    if (size == 17 || size == 21) step = -step;
    size -= step;
    ++count;
  }
  return count;
}

void CompleteGauge(Game& g) {
  for (int e = 1; e <= 2; ++e)
    for (int k = 0; k < kColours; ++k) g.Gauge[e][k] = g.GaugePending[e][k] = 0;
  g.Bonus = g.PowerLevel < kTopLevel ? 10000 : 50000;
  g.BonusShow = 1;
  g.PowerUpStep = 1;
}

// The icons slide out to the right under the arrow, which flashes as they pass.
void SlideIconsOut(Game& g, i32 step) {
  Surface& panel = g.Picture3[panel::kGauge];
  Surface& gauge = g.Picture2[sprite::kGaugeFrame];
  BitBlt(panel, 0, 0, gauge.Width(), gauge.Height(), gauge, 0, 0, SRCCOPY);
  for (int k = 0; k < kColours; ++k) CopySprite(g, panel, 22 * k + 7 * step - 74, kIconY, k);
  const int colour = step == 28 ? 3 : (step % 2 == 0 ? 11 : 15);
  gauge.SetFillColor(Palette[colour]);
  gauge.FloodFill(114, 13, Palette[0]);
  // The arrow's strip lies over the icons, so they pass beneath it.
  BitBlt(panel, 112, 0, 6, 27, gauge, 112, 0, SRCCOPY);
}

void FinishPowerUp(Game& g) {
  g.PowerUpStep = 0;
  g.PowerFlash = 0;
  if (g.PowerLevel < kTopLevel) ++g.PowerLevel;
  g.PowerPeak = std::max(g.PowerPeak, g.PowerLevel);
  g.SlotOn[slot::kGauge] = 0;
  g.SlotInterval[slot::kGauge] = 100;
  g.SlotInterval[slot::kIndicator] = 100;
  g.ArmSlot(slot::kThrow);
}

void PowerUpTick(Game& g) {
  const i32 step = g.PowerUpStep;
  if (step == 1) {
    g.PlaySe(Sound::PowerUp, SoundMode::Async);
    ShowIcons(g);
    g.SlotOn[slot::kThrow] = 0;  // the waiting block stands still until the power-up is over
  } else if (step <= 11) {
    if (step % 2 == 0)
      HideIcons(g);
    else
      ShowIcons(g);
    if (step == 10) {
      g.SlotInterval[slot::kGauge] = 40;
      g.PowerFlash = 7;
      g.SlotInterval[slot::kIndicator] = 50;
    }
  } else if (step < kLastPowerUpStep) {
    SlideIconsOut(g, step);
  } else {
    FinishPowerUp(g);
    return;
  }
  ++g.PowerUpStep;
}

void DrawLitWindow(Game& g) {
  Surface& panel = g.Picture3[panel::kPower];
  BitBlt(panel, 0, 0, 33, 27, g.Picture2[sprite::kPowerFrame], 0, 0, SRCCOPY);
  BitBlt(panel, 0, 2, 31, 23, g.Picture2[sprite::kPowerDim], 0, 0, SRCCOPY);
  BitBlt(panel, g.PowerBarX, 2, 3 * g.PowerLevel, 23, g.Picture2[sprite::kPowerLit], g.PowerBarX, 0,
         SRCCOPY);
  if (g.PowerBarX == 0)
    g.PowerBarStep = 1;
  else if (g.PowerBarX >= 31 - 3 * g.PowerLevel)
    g.PowerBarStep = -1;
  g.PowerBarX += g.PowerBarStep;
}

// A lit band of two rows climbs the letters from their bottom rows to their top rows.
void DrawScanBand(Game& g) {
  Surface& panel = g.Picture3[panel::kPower];
  BitBlt(panel, 0, 2, 31, 23, g.Picture2[sprite::kPowerDim], 0, 0, SRCCOPY);
  BitBlt(panel, 0, g.PowerFlash + 2, 31, 2, g.Picture2[sprite::kPowerLit], 0, g.PowerFlash,
         SRCCOPY);
  g.PowerFlash = g.PowerFlash == 1 ? 7 : g.PowerFlash - 2;
}

}  // namespace

void Game::StartGauge() {
  if (RunNeed != kNormalNeed) return;
  for (int k = 0; k < kColours; ++k)
    if (Gauge[1][k] != 0) {
      ArmSlot(slot::kGauge);
      return;
    }
}

void Game::GaugeTick() {
  if (PowerUpStep != 0) {
    PowerUpTick(*this);
  } else {
    BitBlt(Picture3[panel::kGauge], 0, 0, 118, 27, Picture2[sprite::kGaugeFrame], 0, 0, SRCCOPY);
    if (PulseIcons(*this) == kColours) CompleteGauge(*this);
  }
  Refresh(Picture3[panel::kGauge]);
}

void Game::PowerIndicatorTick() {
  if (PowerUpStep <= 11)
    DrawLitWindow(*this);
  else
    DrawScanBand(*this);
  DrawPowerLevel();
  Refresh(Picture3[panel::kPower]);
}

}  // namespace mv
