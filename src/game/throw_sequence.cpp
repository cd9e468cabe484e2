// The throw: slot 2 promotes the next block, slot 3 lets it creep through the next panel, then
// shrinks it away there, shows the warp and grows it into its cell of the well.
#include "game/game.h"
#include "view/palette.h"

namespace mv {

namespace {

constexpr int kPanelW = panel::kPlaces[panel::kNext].w;
constexpr int kPanelH = panel::kPlaces[panel::kNext].h;
constexpr int kLeftPlace = 3;    // where a thrown block shrinks and warps
constexpr int kRightPlace = 30;  // where the next block is shown
constexpr int kPlaceY = 3;

// Stages of slot 3.
constexpr i32 kPreview = 0;
constexpr i32 kShrink = 1;
constexpr i32 kWarp = 2;
constexpr i32 kGrow = 3;

// The warp shows its frames one per step and ends on the step after the last.
constexpr i32 kFirstWarpFrame = sprite::kFirstWarp;
constexpr i32 kWarpDone = sprite::kLastWarp + 1;

void Blit(Surface& dst, int x, int y, const Surface& sprite, Rop rop = SRCCOPY) {
  BitBlt(dst, x, y, kCell, kCell, sprite, 0, 0, rop);
}

// One pixel to the left per period, drawn over the dimmed next block; at the left place the block
// is thrown without waiting for Space.
void PreviewStep(Game& g) {
  Surface& panel = g.Picture3[panel::kNext];
  BitBlt(panel, 0, 0, kPanelW, kPanelH, g.Picture2[sprite::kNextFrame], 0, 0, SRCCOPY);
  g.MakeScaledBlock(g.Piece[2], 19);
  Blit(panel, kRightPlace, kPlaceY, g.Picture2[sprite::kScratch]);
  g.Picture2[sprite::kShade].SetBackColor(Palette[7]);
  Blit(panel, kRightPlace, kPlaceY, g.Picture2[sprite::kShade], SRCAND);
  Blit(panel, g.PreviewX, kPlaceY, g.Picture2[g.Piece[1]]);
  g.Refresh(panel);
  // The edge line goes in after the refresh: it shows with the panel's next repaint.
  const int edge = g.PreviewX + kCell;
  panel.Line(edge, kPlaceY, edge, kPlaceY + kCell, Palette[0]);
  const i32 drawnAt = g.PreviewX--;
  if (drawnAt != kLeftPlace) return;
  g.CountThrow();
  g.BeginThrow();
  g.ThrowLock = 1;
  g.SlotInterval[slot::kThrow] = kThrowPeriod;
}

void ShrinkStep(Game& g) {
  Surface& panel = g.Picture3[panel::kNext];
  if (g.StageStep > 2) {
    g.StageStep -= 2;
    g.MakeScaledBlock(g.Piece[1], g.StageStep);
    Blit(panel, kLeftPlace, kPlaceY, g.Picture2[sprite::kScratch]);
    g.Refresh(panel);
    return;
  }
  if (g.PowerUpStep == 0) g.PlaySe(Sound::Set, SoundMode::Async);
  g.Picture2[sprite::kScratch].SetBackColor(Palette[0]);
  g.ThrowStage = kWarp;
  g.StageStep = kFirstWarpFrame;
}

// The end of the warp: the panel is tidied, and the block either enters the well or, when its
// column was full at the throw, ends the game without touching the well.
void EndWarp(Game& g) {
  Surface& panel = g.Picture3[panel::kNext];
  Blit(panel, kRightPlace, kPlaceY, g.Picture2[g.Piece[2]]);
  Blit(panel, kLeftPlace, kPlaceY, g.Picture2[kEmpty]);
  g.Refresh(panel);
  if (g.ThrowRow == kRows + 1) {
    g.GameOver = 1;
    g.EndGame();
    return;
  }
  g.ThrowActive = 0;
  g.ThrowStage = kGrow;
  g.StageStep = -1;
  Blit(g.Picture1[layer::kBoard], CellX(g.ThrowCol), CellY(g.ThrowRow), g.Picture2[kEmpty]);
  g.ComposeView();
  g.Board[g.ThrowRow][g.ThrowCol] = g.Piece[1];
  g.FindLandRow();
}

void WarpStep(Game& g) {
  if (g.StageStep < kWarpDone) {
    Blit(g.Picture3[panel::kNext], kLeftPlace, kPlaceY, g.Picture2[g.StageStep]);
    g.Refresh(g.Picture3[panel::kNext]);
    ++g.StageStep;
    return;
  }
  EndWarp(g);
}

// The block is in the well already; the slide sequence takes over from here.
void Land(Game& g) {
  g.ThrowStage = kPreview;
  g.SlotOn[slot::kThrow] = 0;
  g.SlotInterval[slot::kThrow] = g.DropInterval;
  g.SlideDir = SlideOf(g.Board[g.ThrowRow][g.ThrowCol]);
  if (g.SlideDir != 0) {
    g.SnapBoard();
    g.MarkSlideCells();
    g.SlideStep = 1;
  } else {
    g.SlideStep = 0;
  }
  g.SlidePass = 1;
  g.ArmSlot(slot::kSlide);
}

void GrowStep(Game& g) {
  if (g.StageStep < kCell) {
    g.StageStep += 2;
    g.MakeScaledBlock(g.Piece[1], g.StageStep);
    Blit(g.Picture1[layer::kBoard], CellX(g.ThrowCol), CellY(g.ThrowRow),
         g.Picture2[sprite::kScratch]);
    g.ComposeView();
    return;
  }
  Land(g);
}

}  // namespace

void Game::DrawNextPanel() {
  Surface& panel = Picture3[panel::kNext];
  BitBlt(panel, 0, 0, kPanelW, kPanelH, Picture2[sprite::kNextFrame], 0, 0, SRCCOPY);
  Blit(panel, kRightPlace, kPlaceY, Picture2[Piece[2]]);
}

void Game::MakeScaledBlock(i32 code, i32 size) {
  Surface& tile = Picture2[sprite::kScratch];
  tile.SetBackColor(Palette[0]);
  const int at = (kCell - size) / 2;
  tile.PaintScaled(Picture2[code], at, at, size, size);
}

void Game::PromoteTick() {
  Piece[1] = Piece[2];
  NextCode();
  Piece[2] = NewCode;
  SlotOn[slot::kPromote] = 0;
  Ready = 1;
  PreviewX = kRightPlace;
  ArmSlot(slot::kThrow);
  ThrowLock = 0;
}

void Game::CountThrow() {
  if (ReliefLeft != 0) {
    if (ReliefLeft > 1) {
      --ReliefLeft;
    } else {
      ReliefLeft = 0;
      DropInterval = BaseInterval;
    }
    return;  // relieved throws do not count for the speed-up
  }
  if (DropInterval <= 10) return;
  ++ThrowCount;
  if (ThrowCount > 2 && ThrowCount % 3 == 0) {
    --DropInterval;
    BaseInterval = DropInterval;
  }
}

void Game::BeginThrow() {
  // The target is fixed now; moving the cursor later changes nothing of this throw.
  ThrowCol = CursorCol;
  ThrowRow = LandRow;
  ThrowActive = 1;
  PulseLevel = 255;
  PulseStep = -15;
  Ready = 0;
  ThrowStage = kShrink;
  StageStep = kCell;
}

void Game::ThrowTick() {
  switch (ThrowStage) {
    case kPreview: PreviewStep(*this); break;
    case kShrink: ShrinkStep(*this); break;
    case kWarp: WarpStep(*this); break;
    case kGrow: GrowStep(*this); break;
    default: break;
  }
}

}  // namespace mv
