// The well view: the board layer with the cursor, and the overlays laid over it on every
// composition (popups, bomb box, pause text).
#include "game/game.h"
#include "view/palette.h"

namespace mv {

namespace {

constexpr int kViewW = layer::kWellW;
constexpr int kViewH = layer::kWellH;

// The bomb box and the pause text, centred in the view.
constexpr int kBoxX = 16;
constexpr int kBoxY = 58;
constexpr int kBoxW = layer::kBoxW;
constexpr int kBoxH = layer::kBoxH;
constexpr int kPauseW = 63;
constexpr int kPauseH = 21;

// Board holds sprite numbers; a number outside Picture2's range draws nothing.
bool IsSprite(i32 n) {
  return n >= 0 && n < sprite::kCount;
}
// Rows and columns count from 1, up to kRows and kCols.
bool InWell(i32 row, i32 col) {
  return row >= 1 && row <= kRows && col >= 1 && col <= kCols;
}

// Puts sprite n opaquely into the board layer at cell (col, row).
void CopyToCell(Game& g, i32 n, i32 row, i32 col) {
  if (!IsSprite(n) || !InWell(row, col)) return;
  BitBlt(g.Picture1[layer::kBoard], CellX(col), CellY(row), kCell, kCell, g.Picture2[n], 0, 0,
         SRCCOPY);
}

void RestoreCell(Game& g, i32 row, i32 col) {
  CopyToCell(g, g.Board[row][col], row, col);
}

bool ErasingCell(const Game& g, i32 row, i32 col) {
  return g.EraseMark[row][col] != 0;
}

// The shade is an AND with a grey square, so it would compound on itself. Every cell of the cursor
// column is first put back from Board, then darkened once at the current PulseLevel; level 128,
// for example, keeps only the top bit of each channel. Cells being erased are skipped in both
// passes, so their erase picture is left as it is.
void ShadeFullColumn(Game& g) {
  const i32 col = g.CursorCol;
  if (col < 1 || col > kCols) return;
  for (i32 row = 1; row <= kRows; ++row)
    if (!ErasingCell(g, row, col)) RestoreCell(g, row, col);
  if (g.NoShade != 0) return;
  const i32 l = g.PulseLevel;
  Surface& shade = g.Picture2[sprite::kShade];
  shade.SetBackColor(Rgb(l, l, l));
  for (i32 row = 1; row <= kRows; ++row)
    if (!ErasingCell(g, row, col))
      BitBlt(g.Picture1[layer::kBoard], CellX(col), CellY(row), kCell, kCell, shade, 0, 0, SRCAND);
}

// Recolours the cursor sprite itself on each call. The flood fill from (11, 11) out to black
// replaces the previous fill with a red level while throwing and a cyan one otherwise. Three fixed
// pixels are then set again before the sprite is copied onto the landing cell.
void DrawFreeCursor(Game& g) {
  if (!IsSprite(g.CursorFrame)) return;
  const i32 l = g.PulseLevel;
  Surface& frame = g.Picture2[g.CursorFrame];
  const bool throwing = g.ThrowActive == 1;
  frame.SetFillColor(throwing ? Rgb(l, 0, 0) : Rgb(0, l, l));
  const Pixel edge = Palette[throwing ? 4 : 3];
  frame.FloodFill(11, 11, Palette[0]);
  frame.SetPixel(9, 9, Palette[15]);
  frame.SetPixel(11, 12, edge);
  frame.SetPixel(12, 11, edge);
  CopyToCell(g, g.CursorFrame, g.LandRow, g.CursorCol);
}

}  // namespace

// Redraws every cell from Board, column by column, then lays the double-slide overlay over the
// thrown cell when needed.
void Game::DrawBoardLayer() {
  for (i32 c = 1; c <= kCols; ++c)
    for (i32 r = 1; r <= kRows; ++r) RestoreCell(*this, r, c);
  // Between the passes of a double arrow the block that will slide again keeps its marks.
  if ((SlideDir == -2 || SlideDir == 2) && SlidePass == 1) {
    const bool left = SlideDir < 0;
    TransparentDraw(Picture1[layer::kBoard], CellX(ThrowCol), CellY(ThrowRow), kCell, kCell,
                    left ? sprite::kDoubleLeftOverlay : sprite::kDoubleRightOverlay,
                    left ? sprite::kDoubleLeftOverlayMask : sprite::kDoubleRightOverlayMask);
  }
}

void Game::DrawBoardCell(i32 row, i32 col) {
  RestoreCell(*this, row, col);
}

void Game::ComposeView() {
  Surface& view = Picture1[layer::kView];
  Surface& board = Picture1[layer::kBoard];
  // The board's damage is taken on every call, so it only ever covers changes made since the last
  // composition.
  const PixelRect changed = board.TakeDamage();
  const bool plain =
      !(EraseStep >= 1 && EraseStep <= 8) && BonusShow != 1 && BombActive != 1 && Paused != 1;
  // A partial copy is enough only when the last composition also had no overlays and nothing has
  // written to the view since; only then does the view still match the board outside the changed
  // rectangle. Otherwise the whole board is copied, which also wipes out old overlays.
  if (plain && ViewIsBoard && view.Writes() == ViewWrites)
    BitBlt(view, changed.x, changed.y, changed.w, changed.h, board, changed.x, changed.y, SRCCOPY);
  else
    BitBlt(view, 0, 0, kViewW, kViewH, board, 0, 0, SRCCOPY);
  if (EraseStep >= 1 && EraseStep <= 8) DrawPopups();
  if (BonusShow == 1) DrawPopups();
  if (BombActive == 1) {
    // Dims the view and XORs the tint over the box. The mask and frame pair then puts the frame
    // colour where the mask is black and leaves the tinted view where both are white.
    BitBlt(view, 0, 0, kViewW, kViewH, Picture1[layer::kDim], 0, 0, SRCAND);
    BitBlt(view, kBoxX, kBoxY, kBoxW, kBoxH, Picture1[layer::kBombTint], 0, 0, SRCINVERT);
    BitBlt(view, kBoxX, kBoxY, kBoxW, kBoxH, Picture1[layer::kBombFrameMask], 0, 0, SRCERASE);
    BitBlt(view, kBoxX, kBoxY, kBoxW, kBoxH, Picture1[layer::kBombFrame], 0, 0, SRCINVERT);
    DrawBomb();
  }
  if (Paused == 1) {
    BitBlt(view, 0, 0, kViewW, kViewH, Picture1[layer::kDim], 0, 0, SRCAND);
    if (PauseBlink == 0)
      TransparentDraw(view, (kViewW - kPauseW) / 2, RoundHalfEven((kViewH - kPauseH) / 2.0),
                      kPauseW, kPauseH, sprite::kPauseWord, sprite::kPauseWordMask);
  }
  // Recorded after the overlays, so the next call can tell whether anything else wrote to the view
  // in between.
  ViewIsBoard = plain;
  ViewWrites = view.Writes();
  Refresh(view);
}

void Game::DrawCursor() {
  // A full column is shaded rather than marked, except while the bomb box is up or a throw holds
  // the lock with no erase running.
  if (ColumnFull == 1) {
    if (BombActive == 1 || (ThrowLock == 1 && EraseStep == 0)) return;
    ShadeFullColumn(*this);
    return;
  }
  DrawFreeCursor(*this);
}

void Game::EraseCursor() {
  // Only an empty landing cell is blanked; a filled one is left as drawn.
  if (!InWell(LandRow, CursorCol) || Board[LandRow][CursorCol] != kEmpty) return;
  CopyToCell(*this, kEmpty, LandRow, CursorCol);
}

void Game::RedrawCursorColumn() {
  if (ColumnFull == 0) {
    EraseCursor();
    return;
  }
  if (CursorCol < 1 || CursorCol > kCols) return;
  for (i32 row = 1; row <= kRows; ++row) {
    // Puts the column's cells back from Board to remove the shade, skipping the cell a stage-3
    // throw is growing in and any cells being erased.
    const bool growing = ThrowStage == 3 && row == ThrowRow;
    if (!growing && !ErasingCell(*this, row, CursorCol)) RestoreCell(*this, row, CursorCol);
  }
}

}  // namespace mv
