// Slot 4: the slide of an arrow block's row, seven steps of 3 pixels per pass, the fall that
// follows it, and the resolution of every landing.
#include "game/game.h"

namespace mv {

namespace {

constexpr int kStripW = 147;
constexpr int kStepsPerPass = 7;
constexpr int kStepPixels = 3;

// A piece of a block: which columns of its sprite go to which x of the row strip.
struct BlockPiece {
  int srcX;
  int width;
  int dstX;
};

// A block crossing the wall shows the part that has left on one side entering on the other.
void EdgePieces(bool left, int d, BlockPiece (&pieces)[2]) {
  if (left) {
    pieces[0] = {d, kCell - d, 0};
    pieces[1] = {0, d, kStripW - d};
  } else {
    pieces[0] = {0, kCell - d, kStripW - kCell + d};
    pieces[1] = {kCell - d, d, 0};
  }
}

// The arrow marks flash white on odd steps and cyan on even steps.
int OverlayMask(i32 slideDir) {
  switch (slideDir) {
    case -1: return sprite::kLeftOverlayMask;
    case 1: return sprite::kRightOverlayMask;
    case -2: return sprite::kDoubleLeftOverlayMask;
    default: return sprite::kDoubleRightOverlayMask;
  }
}

void DrawArrowOverlay(Game& g, const BlockPiece& p, int y) {
  const int mask = OverlayMask(g.SlideDir);
  const int image = g.SlideStep % 2 == 1 ? sprite::kWhiteInk : mask - 1;
  g.TransparentDraw(g.Picture1[layer::kBoard], p.dstX, y, p.width, kCell, image, mask, p.srcX, 0);
}

void DrawMovingBlock(Game& g, int c, i32 code, int y) {
  const bool left = g.SlideDir < 0;
  const int d = kStepPixels * g.SlideStep;
  const bool crossing = left ? c == 1 : c == kCols;
  BlockPiece pieces[2];
  int count = 1;
  if (crossing) {
    EdgePieces(left, d, pieces);
    count = 2;
  } else {
    pieces[0] = {0, kCell, CellX(c) + (left ? -d : d)};
  }
  for (int i = 0; i < count; ++i)
    BitBlt(g.Picture1[layer::kBoard], pieces[i].dstX, y, pieces[i].width, kCell, g.Picture2[code],
           pieces[i].srcX, 0, SRCCOPY);
  if (!IsArrow(code)) return;
  for (int i = 0; i < count; ++i) DrawArrowOverlay(g, pieces[i], y);
}

// The row is blacked out and drawn again from the snapshot: staying blocks in place, moving blocks
// d pixels on. The new row is then built from the same snapshot.
void DrawSlideStep(Game& g) {
  if (g.SlideStep == 1 && g.SlidePass == 1 && g.PowerUpStep == 0)
    g.PlaySe(Sound::Slide, SoundMode::Async);
  const int y = CellY(g.ThrowRow);
  BitBlt(g.Picture1[layer::kBoard], 0, y, kStripW, kCell, g.Picture2[sprite::kBlankStrip], 0, 0,
         SRCCOPY);
  for (int c = 1; c <= kCols; ++c) {
    const i32 code = g.BoardSnap[g.ThrowRow][c];
    if (code == kEmpty) continue;
    if (g.SlideMask[c] == 0)
      BitBlt(g.Picture1[layer::kBoard], CellX(c), y, kCell, kCell, g.Picture2[code], 0, 0, SRCCOPY);
    else
      DrawMovingBlock(g, c, code, y);
  }
  g.BuildSlideRow();
}

void PlayFallSound(Game& g, i32 fell) {
  if (g.PowerUpStep != 0 || fell == 0) return;
  g.PlaySe(fell == 1 ? Sound::Fall : Sound::Fall2, SoundMode::Async);
}

void EndPass(Game& g) {
  const bool lastPass = g.SlideDir == -1 || g.SlideDir == 1 || g.SlidePass == 2;
  g.CommitSlide();
  if (lastPass) g.DrawBoardCell(g.ThrowRow, g.ThrowCol);
  PlayFallSound(g, g.Settle());
  if (lastPass) {
    g.FindLandRow();
    g.ResolveLanding();
    return;
  }
  // A double arrow pushes again, from wherever the fall has put it.
  g.SnapBoard();
  g.MarkSlideCells();
  g.SlideStep = 1;
  g.SlidePass = 2;
  g.EraseCursor();
  g.FindLandRow();
}

}  // namespace

// Gravity after a push, shown at once with the cursor in its new landing cell.
i32 Game::Settle() {
  CompactBoard();
  DrawBoardLayer();
  FindLandRow();
  DrawCursor();
  ComposeView();
  return FallCount;
}

void Game::SlideTick() {
  if (SlideStep == 0) {
    ResolveLanding();
    return;
  }
  DrawSlideStep(*this);
  FindLandRow();
  DrawCursor();
  ComposeView();
  if (SlideStep < kStepsPerPass) {
    ++SlideStep;
    return;
  }
  EndPass(*this);
}

void Game::ResolveLanding() {
  SlotOn[slot::kSlide] = 0;
  ++Chain;
  FindRuns();
  if (Matched == 1) {
    EraseStep = 1;
    const i32 tick = Now();
    SlotOn[slot::kErase] = SlotOn[slot::kPopups] = -1;
    SlotLast[slot::kErase] = SlotLast[slot::kPopups] = tick;
    return;
  }
  CheckTopOut();
  if (GameOver == 1) {
    EndGame();
    return;
  }
  // SlideStep is still 7 when this resolution ends a slide.
  if (SlideStep != 0) {
    SlideStep = 0;
    SlidePass = 0;
  }
  Chain = 1;
  ArmSlot(slot::kPromote);
}

}  // namespace mv
