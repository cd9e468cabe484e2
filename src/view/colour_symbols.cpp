#include "view/colour_symbols.h"

namespace mv {

namespace {

constexpr SymbolRows kSymbols[kColours] = {
    {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."},
    {"...#...", "...#...", "..###..", "..###..", ".#####.", ".#####.", "#######"},
    {"#######", "#######", "##...##", "##...##", "##...##", "#######", "#######"},
    {"...#...", "...#...", "...#...", "#######", "...#...", "...#...", "...#..."},
    {"##...##", "###.###", ".#####.", "..###..", ".#####.", "###.###", "##...##"},
};

bool InSymbol(const SymbolRows& rows, int x, int y) {
  return x >= 0 && y >= 0 && x < kSymbolSize && y < kSymbolSize &&
         rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
}

// Black where a pixel touches the symbol without being part of it, so the symbol reads on the
// brightest colour as on the darkest.
bool OnEdge(const SymbolRows& rows, int x, int y) {
  if (InSymbol(rows, x, y)) return false;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (InSymbol(rows, x + dx, y + dy)) return true;
  return false;
}

constexpr int kDotCorner = 18;  // x + y of the centre dot's upper-left pixel

void Stamp(Surface& block, const SymbolRows& rows) {
  constexpr Pixel kInk = Rgb(255, 255, 255);
  constexpr Pixel kEdge = Rgb(0, 0, 0);
  for (int y = -1; y <= kSymbolSize; ++y)
    for (int x = -1; x <= kSymbolSize; ++x) {
      const int px = kSymbolAt + x;
      const int py = kSymbolAt + y;
      if (InSymbol(rows, x, y)) block.SetPixel(px, py, kInk);
      // The black centre dot edges the symbol where they meet.
      if (OnEdge(rows, x, y) && px + py < kDotCorner) block.SetPixel(px, py, kEdge);
    }
}

}  // namespace

const SymbolRows& ColourSymbol(int colour) {
  return kSymbols[colour];
}

void MarkBlock(Surface& block, int colour) {
  Stamp(block, ColourSymbol(colour));
  // The scaled paint (shrinking and growing blocks, the gauge icons) reads the stored picture,
  // which for a block is the block itself.
  if (!block.StoredPicture().empty()) block.StorePicture();
}

namespace {

void RedrawBlocksShown(Game& g) {
  if (g.InPlay == 0) return;
  for (i32 c = 1; c <= kCols; ++c)
    for (i32 r = 1; r <= kRows; ++r)
      if (g.Board[r][c] < sprite::kFirstCursor && g.EraseMark[r][c] == 0) g.DrawBoardCell(r, c);
  g.ComposeView();
}

}  // namespace

void ColourSymbols::Show(Game& game, bool on) {
  if (on == on_) return;
  on_ = on;
  for (std::size_t n = sprite::kFirstBlock; n < plain_.size(); ++n) {
    Surface& block = game.Picture2[n];
    if (on) {
      plain_[n] = block;
      MarkBlock(block, static_cast<int>(n) % kColours);
    } else {
      block = plain_[n];
    }
  }
  RedrawBlocksShown(game);
}

}  // namespace mv
