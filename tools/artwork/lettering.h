// Every word and number the game shows: the digit strips and their shared mask, the power sign,
// the tab labels, the word Power, PAUSE, GAME OVER and the congratulation banner.
#pragma once

#include <string_view>

#include "pixel_font.h"

namespace art {

// How an outlined letter is inked: its body, lit along the left side of every stroke and shaded
// along the bottom, a ring around it and a drop shadow below and to the right of the ring.
struct Inks {
  Pixel lit, body, shade, ring, shadow;
};

struct Outlined {
  Shape body, ring, shadow;
  Shape Covered() const { return Union(Union(body, ring), shadow); }
};

inline Outlined Outline(const Shape& body) {
  const Shape grown = Grown(body);
  return {body, Ring(body), Minus(Shifted(grown, 1, 1), grown)};
}

// The picture over white, so that it stays white wherever its mask (Covered) is white.
inline Surface Inked(const Outlined& o, const Inks& k) {
  Surface s(o.body.Width(), o.body.Height(), kWhite);
  Paint(s, o.shadow, k.shadow);
  Paint(s, o.ring, k.ring);
  Paint(s, o.body, k.body);
  const Shape& b = o.body;
  Paint(s, Where(b, [&](int x, int y) { return b.At(x, y) && !b.At(x, y + 1); }), k.shade);
  Paint(s, Where(b, [&](int x, int y) { return b.At(x, y) && !b.At(x - 1, y); }), k.lit);
  return s;
}

// ---- Digit strips -------------------------------------------------------------------------------

constexpr int kDigitCell = 11;

// The digits stand low in their cells, so that the power level drawn at y 8 of the power panel
// leaves the word Power above it free.
inline Outlined DigitStripShape() {
  Shape body(10 * kDigitCell, 16);
  for (int d = 0; d < 10; ++d) StampGlyph(body, DigitGlyph(d), kDigitCell * d + 2, 4);
  return Outline(body);
}

inline Outlined PowerSignShape() {
  Shape body(kDigitCell, 16);
  Stamp(body, 2, 5, {"##...##", "###.###", ".#####.", "..###..", ".#####.", "###.###", "##...##"});
  return Outline(body);
}

inline constexpr Inks kScoreInks = {Rgb(208, 228, 255), Rgb(40, 112, 255), Rgb(8, 56, 192), kBlack,
                                    Rgb(0, 0, 48)};
inline constexpr Inks kHighScoreInks = {Rgb(255, 192, 176), Rgb(232, 16, 16), Rgb(144, 0, 0),
                                        kBlack, Rgb(48, 0, 0)};
inline constexpr Inks kRedEdgedInks = {kWhite, kWhite, Rgb(255, 216, 208), Rgb(232, 0, 0),
                                       Rgb(112, 0, 0)};
inline constexpr Inks kPopupInks = {kWhite, kWhite, Rgb(0, 216, 232), kBlack, Rgb(0, 56, 96)};

// ---- Tab labels
// -----------------------------------------------------------------------------------

// A tab with rounded corners on the left and a point to the right; both labels share it.
inline Shape TabShape() {
  Shape s(50, 16);
  for (int y = 0; y < 16; ++y) {
    const int right = 41 + std::min(y, 15 - y);
    for (int x = 0; x <= right; ++x) s.Set(x, y);
  }
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {0, 15}, {1, 15}, {0, 14}})
    s.Set(x, y, false);
  return s;
}

inline Surface TabLabel(std::string_view word) {
  const Shape tab = TabShape();
  Surface s(50, 16, kWhite);
  Paint(s, tab, Rgb(24, 72, 200));
  Paint(s, Where(tab, [&](int x, int y) { return tab.At(x, y) && y > 7; }), Rgb(16, 56, 176));
  Paint(s, LitEdge(tab), Rgb(120, 168, 255));
  Paint(s, ShadeEdge(tab), Rgb(0, 16, 96));
  Shape text(50, 16);
  Write(text, LabelFont(), word, 6, 4, 1, 3);
  Paint(s, Minus(Shifted(text, 1, 1), text), Rgb(0, 16, 88));
  Paint(s, text, kWhite);
  return s;
}

// ---- Power
// ----------------------------------------------------------------------------------------

// The letters fill rows 1 to 8: the power-up's scan band sweeps exactly those rows.
inline Surface PowerWord(Pixel ink, Pixel top) {
  Shape text(31, 23);
  const int w = TextWidth(LabelFont(), "Power", 1, 3);
  Write(text, LabelFont(), "Power", (31 - w) / 2, 1, 1, 3);
  Surface s(31, 23);
  Paint(s, text, ink);
  Paint(s, Where(text, [&](int x, int y) { return text.At(x, y) && y <= 2; }), top);
  return s;
}

// ---- Big words
// ------------------------------------------------------------------------------------

// Big letters: the 5 x 7 face doubled and smoothed, placed at (x, y) of a w x h shape.
inline Shape BigWord(std::string_view text, int w, int h, int x, int y) {
  const int width = TextWidth(BigFont(), text, 1, 3);
  Shape small(width, 7);
  Write(small, BigFont(), text, 0, 0, 1, 3);
  const Shape big = Scale2x(small);
  return Where(Shape(w, h), [&](int i, int j) { return big.At(i - x, j - y); });
}

inline int BigWordWidth(std::string_view text) {
  return 2 * TextWidth(BigFont(), text, 1, 3);
}

// White letters with a red shadow falling to the lower right, on black; a deep shadow has a
// second, darker step.
inline Surface ShadowedWhite(const Shape& letters, bool deep) {
  Surface s(letters.Width(), letters.Height());
  const Shape near = Minus(Shifted(letters, 1, 1), letters);
  const Shape far = Minus(Minus(Shifted(letters, 2, 2), letters), near);
  if (deep) Paint(s, far, Rgb(128, 0, 0));
  Paint(s, near, Rgb(240, 16, 16));
  Paint(s, letters, kWhite);
  Paint(s, ShadeEdge(letters), Rgb(232, 224, 224));
  Paint(s, LitEdge(letters), kWhite);
  return s;
}

inline Shape PauseShape() {
  const int w = BigWordWidth("PAUSE");
  return BigWord("PAUSE", 63, 21, (63 - w) / 2, 3);
}

inline Surface GameOverBanner() {
  const int w = BigWordWidth("GAME OVER");
  return ShadowedWhite(BigWord("GAME OVER", 105, 21, (105 - w - 2) / 2, 2), true);
}

// The smiley (^^) and "おめでとう！".
inline Surface CongratulationBanner() {
  const std::string_view smiley = "(^^)";
  const auto& kana = CongratulationGlyphs();
  int kanaWidth = 0;
  for (const Glyph& g : kana) kanaWidth += GlyphWidth(g) + 1 + 1;
  const int smileyWidth = BigWordWidth(smiley);
  const int space = 8;
  const int x0 = (147 - (smileyWidth + space + kanaWidth - 1 + 2)) / 2;
  Shape letters = BigWord(smiley, 147, 21, x0, 2);
  Shape strokes(147, 21);
  int x = x0 + smileyWidth + space;
  for (const Glyph& g : kana) {
    StampGlyph(strokes, g, x, 3);
    x += GlyphWidth(g) + 2;
  }
  letters = Union(letters, Emboldened(strokes));
  return ShadowedWhite(letters, false);
}

}  // namespace art
