// The erase and chain: marked cells flash, crumble and empty, the blocks above fall, and the search
// repeats until it finds nothing; then the chain's score and colours are settled.
#include "game/cell_drawing.h"
#include "game/game.h"

namespace mv {

namespace {

constexpr i32 kLastFlashStep = 8;
constexpr i32 kClearStep = 14;

// Flashes on the odd steps and shows the block itself on the even ones, then crumbles it through
// the stencils and leaves the cell empty.
void DrawEraseFrame(Game& g) {
  Surface& layer = g.Picture1[layer::kBoard];
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      if (g.EraseMark[r][c] != 1) continue;
      if (g.EraseStep == kClearStep) {
        DrawCell(layer, c, r, g.Picture2[kEmpty], SRCCOPY);
      } else if (g.EraseStep > kLastFlashStep) {
        StencilCell(layer, c, r,
                    g.Picture2[sprite::kFirstCrumble + g.EraseStep - kLastFlashStep - 1]);
      } else if (g.EraseStep % 2 == 1) {
        DrawCell(layer, c, r, g.Picture2[sprite::kLitFace], SRCCOPY);
      } else {
        DrawCell(layer, c, r, g.Picture2[g.Board[r][c]], SRCCOPY);
      }
    }
}

// Colours already in the gauge keep their place; the ones the chain collected join it now.
void TransferGauge(Game& g) {
  for (int k = 0; k < 5; ++k) {
    if (g.Gauge[1][k] != 0) continue;
    g.Gauge[1][k] = g.GaugePending[1][k];
    g.Gauge[2][k] = g.GaugePending[2][k];
  }
}

void BringNextBlock(Game& g) {
  if (g.Ready == 0) {
    g.SlotOn[slot::kPromote] =
        -1;  // its last firing is long past, so the next pass promotes the next block
  } else {
    g.ArmSlot(slot::kThrow);  // the block that waited through the bomb goes on from where it stood
    g.ThrowLock = 0;
  }
}

void EndChain(Game& g) {
  g.DrawScore();
  const bool capped = g.Congrats == 1;
  if (capped) {
    g.GameOver = 1;
    g.EndGame();
  } else if (g.RunNeed == kNormalNeed) {
    TransferGauge(g);
    g.StartGauge();
  }
  g.SlotOn[slot::kPopups] = 0;
  g.PopupRise = 0;
  g.SlotOn[slot::kErase] = 0;
  g.SlideStep = 0;
  g.EraseStep = 0;
  g.Chain = 1;
  if (!capped) BringNextBlock(g);
}

void ResolveErase(Game& g) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c)
      if (g.EraseMark[r][c] == 1) g.Board[r][c] = kEmpty;
  g.CompactBoard();
  g.DrawBoardLayer();
  if (g.FallCount == 1) g.PlaySe(Sound::Fall, SoundMode::Async);
  if (g.FallCount >= 2) g.PlaySe(Sound::Fall2, SoundMode::Async);
  g.FindLandRow();
  ++g.Chain;
  g.FindRuns();
  if (g.Matched == 1) {
    g.EraseStep = 1;  // the next link: slots 5 and 6 stay armed and the popups keep rising
    return;
  }
  EndChain(g);
}

}  // namespace

void Game::EraseTick() {
  if (EraseStep == 1) PlaySe(Sound::Complete, SoundMode::Async);
  DrawEraseFrame(*this);
  ComposeView();
  if (EraseStep >= 1 && EraseStep < kClearStep) {
    ++EraseStep;
    return;
  }
  ResolveErase(*this);
}

void Game::PopupTick() {
  ++PopupRise;
  ComposeView();
}

}  // namespace mv
