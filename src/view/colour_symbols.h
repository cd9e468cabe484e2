// A symbol of its own on each of the five block colours, for players who cannot tell some of the
// colours apart: a disc on red, a triangle on green, a hollow square on blue, a thin plus on yellow
// and a cross on magenta. Each stands white, edged in black, in the dark upper-left half of the
// block, clear of the centre dot and of the arrows in the lower right.
#pragma once

#include <array>
#include <string_view>

#include "game/game.h"
#include "view/surface.h"

namespace mv {

constexpr int kColours = 5;
constexpr int kSymbolSize = 7;
// Where the symbol's top-left pixel stands in a block.
constexpr int kSymbolAt = 2;

using SymbolRows = std::array<std::string_view, kSymbolSize>;

// The symbol of colour 0 to 4, '#' for a pixel of it.
const SymbolRows& ColourSymbol(int colour);

// Draws the symbol of `colour` onto the block picture at its place, in the picture and in its
// stored copy that the scaled paint reads.
void MarkBlock(Surface& block, int colour);

// The option that puts the symbols on a game's blocks (sprites 0 to 24), wherever they are shown:
// the well, the next panel, the shrinking and growing blocks and the gauge icons. While it is off
// the game's pictures stay exactly as the artwork has them.
class ColourSymbols {
 public:
  bool On() const { return on_; }
  // Puts the symbols on or takes them off, and shows the change in a game in play on the blocks at
  // rest in the well. The next panel, the gauge and the cells that an animation owns take it when
  // they are next drawn: the next panel's picture depends on where its promotion stands.
  void Show(Game& game, bool on);

 private:
  std::array<Surface, sprite::kFirstCursor> plain_;  // the blocks as they ship, while on
  bool on_ = false;
};

}  // namespace mv
