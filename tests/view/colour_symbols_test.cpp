// The symbols on the block colours: five shapes that differ from one another, drawn where nothing
// of the block's own marks stands, on and off again without a trace.
#include "view/colour_symbols.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace mv::test {
namespace {

TEST(ColourSymbols, EveryTwoSymbolsDifferInShape) {
  // A quarter of the symbol at least, so that no two read alike at a glance.
  constexpr int kFewest = kSymbolSize * kSymbolSize / 4;
  for (int a = 0; a < kColours; ++a)
    for (int b = a + 1; b < kColours; ++b) {
      int differ = 0;
      for (int y = 0; y < kSymbolSize; ++y)
        for (int x = 0; x < kSymbolSize; ++x)
          differ += ColourSymbol(a)[y][x] != ColourSymbol(b)[y][x];
      EXPECT_GE(differ, kFewest) << a << " and " << b;
    }
}

// Every pixel of the block a colour of its own, so that any pixel the mark changes shows.
Surface Patterned() {
  Surface s(21, 21);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) s.SetPixel(x, y, Rgb(x * 12 + 1, y * 12 + 1, 77));
  s.StorePicture();
  return s;
}

TEST(ColourSymbols, AMarkLeavesTheFrameTheCentreDotAndTheArrowsAlone) {
  const Surface plain = Patterned();
  for (int colour = 0; colour < kColours; ++colour) {
    Surface block = plain;
    MarkBlock(block, colour);
    int changed = 0;
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 21; ++x) {
        const Pixel p = block.GetPixel(x, y);
        if (p == plain.GetPixel(x, y)) continue;
        ++changed;
        EXPECT_TRUE(p == Rgb(255, 255, 255) || p == 0) << x << "," << y;
        // The frame is row and column 0 and 20, the dot 9 to 11, the arrows from 12 on.
        EXPECT_TRUE(x >= 1 && y >= 1 && x + y < 18)
            << "colour " << colour << " at " << x << "," << y;
      }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(block.StoredPicture(), block.Pixels()) << "the scaled blocks carry it too";
  }
}

TEST(ColourSymbols, TheOptionMarksTheBlocksInTheWellAndComesOffWithoutATrace) {
  Sim sim;
  Game& g = sim.game;
  for (int n = 0; n < sprite::kFirstCursor; ++n) g.Picture2[n].StorePicture();
  const auto shipped = g.Picture2;
  sim.Start();
  sim.Advance(200);
  g.Board[1][1] = 7;  // an arrow block of colour 2
  ColourSymbols symbols;
  symbols.Show(g, true);
  for (int n = 0; n < sprite::kFirstCursor; ++n) {
    Surface marked = shipped[n];
    MarkBlock(marked, n % kColours);
    EXPECT_EQ(g.Picture2[n].Pixels(), marked.Pixels()) << n;
  }
  const Surface& board = g.Picture1[layer::kBoard];
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x)
      ASSERT_EQ(board.GetPixel(x, 189 + y), g.Picture2[7].GetPixel(x, y)) << x << "," << y;

  symbols.Show(g, false);
  for (int n = 0; n < sprite::kFirstCursor; ++n) {
    EXPECT_EQ(g.Picture2[n].Pixels(), shipped[n].Pixels()) << n;
    EXPECT_EQ(g.Picture2[n].StoredPicture(), shipped[n].StoredPicture()) << n;
  }
  EXPECT_EQ(board.GetPixel(4, 193), shipped[7].GetPixel(4, 4));
}

}  // namespace
}  // namespace mv::test
