// The five block colours as players with a colour-vision deficiency see them, simulated on the
// shipped artwork and on the window's own picture with the matrices of Machado, Oliveira and
// Fernandes (2009) at full severity: without the symbols some colours come close; with them, every
// two blocks differ in a shape.
#include <QCheckBox>
#include <QImage>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

#include "game/replay_file.h"
#include "shell/files/sprite_loader.h"
#include "shell/side_windows/preferences_window.h"
#include "shell/window_fixture.h"
#include "view/colour_symbols.h"

namespace mv::test {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Colour = std::array<double, 3>;

struct Deficiency {
  const char* name;
  Matrix m;  // on linear RGB
};

const Deficiency kDeficiencies[] = {
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

double ToLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Colour Linear(Pixel p) {
  return {ToLinear(((p >> 16) & 0xFF) / 255.0), ToLinear(((p >> 8) & 0xFF) / 255.0),
          ToLinear((p & 0xFF) / 255.0)};
}

Colour Simulated(const Colour& c, const Matrix& m) {
  Colour out{};
  for (int i = 0; i < 3; ++i)
    out[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
  return out;
}

// CIE L*a*b* under D65, for distances as the eye judges them.
Colour Lab(const Colour& rgb) {
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const Colour& a, const Colour& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

Surface ToSurface(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  Surface s(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) s.SetPixel(x, y, image.pixel(x, y) & 0xFFFFFF);
  s.StorePicture();
  return s;
}

using Blocks = std::array<Surface, kColours>;
using Region = std::function<bool(int x, int y)>;

// The mean colour of a picture's pixels in a region.
Colour Mean(const Surface& picture, const Region& inside) {
  Colour sum{};
  int n = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      if (!inside(x, y)) continue;
      const Colour c = Linear(picture.GetPixel(x, y));
      for (int i = 0; i < 3; ++i) sum[i] += c[i];
      ++n;
    }
  for (double& v : sum) v /= std::max(n, 1);
  return sum;
}

// Pixels where the two blocks, as the deficiency shows them, differ plainly.
int PlainlyDifferent(const Surface& a, const Surface& b, const Matrix& m) {
  constexpr double kPlain = 20;
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      n += a.GetPixel(x, y) != b.GetPixel(x, y) &&
           DeltaE(Lab(Simulated(Linear(a.GetPixel(x, y)), m)),
                  Lab(Simulated(Linear(b.GetPixel(x, y)), m))) >= kPlain;
  return n;
}

// The faces' distances without the symbols are printed for the documentation; with the symbols,
// every two blocks differ plainly in the shape of a symbol, whatever their colours look like.
void CompareEveryTwo(const Blocks& plain, const Blocks& marked, const Region& face) {
  constexpr int kShapeAtLeast = 10;
  for (const Deficiency& d : kDeficiencies) {
    std::printf("%-13s", d.name);
    for (int a = 0; a < kColours; ++a)
      for (int b = a + 1; b < kColours; ++b) {
        const double distance = DeltaE(Lab(Simulated(Mean(plain[a], face), d.m)),
                                       Lab(Simulated(Mean(plain[b], face), d.m)));
        std::printf(" %d-%d:%5.1f", a, b, distance);
        EXPECT_GE(PlainlyDifferent(marked[a], marked[b], d.m), kShapeAtLeast)
            << d.name << ": colours " << a << " and " << b;
      }
    std::printf("\n");
  }
}

TEST(ColourVision, WithTheSymbolsEveryTwoBlocksDifferUnderEachDeficiency) {
  Blocks plain, marked;
  for (int c = 0; c < kColours; ++c) {
    plain[c] = ToSurface(SpriteImage(c));
    marked[c] = plain[c];
    MarkBlock(marked[c], c);
  }
  // The face is the block inside its white frame, the centre dot left out.
  CompareEveryTwo(plain, marked, [](int x, int y) {
    const bool dot = x >= 9 && x <= 11 && y >= 9 && y <= 11;
    return x >= 1 && x < 20 && y >= 1 && y < 20 && !dot;
  });
}

// The same on what the player sees: the window's picture, as --screenshot saves it, with a block
// of each colour in turn in one cell of the well.
class ColourVisionOnScreen : public WindowTest {
 protected:
  // The window on the shipped artwork, in a game.
  void OpenOnArtwork() {
    window = std::make_unique<MainWindow>(Options());
    window->session().Follow(&time);
    window->show();
    window->Command(MenuItem::STARTG);
    Advance(500);
  }

  Blocks Pictures() {
    Blocks pictures;
    for (int c = 0; c < kColours; ++c) {
      game().Board[1][1] = CellOfLetter("RGBYM"[c]);
      game().DrawBoardLayer();
      game().ComposeView();
      pictures[c] = ToSurface(window->ClientPicture());
    }
    return pictures;
  }
};

TEST_F(ColourVisionOnScreen, WithTheSymbolsEveryTwoCellsDifferUnderEachDeficiency) {
  OpenOnArtwork();
  const Blocks plain = Pictures();
  QTest::keyClick(window.get(), Qt::Key_Comma, Qt::ControlModifier);
  ASSERT_NE(window->Preferences(), nullptr);
  window->Preferences()->SymbolsBox()->click();
  const Blocks marked = Pictures();
  // The pictures differ only in the cell, and there only where its colour shows: its face.
  CompareEveryTwo(plain, marked, [&](int x, int y) {
    for (const Surface& p : plain)
      if (p.GetPixel(x, y) != plain[0].GetPixel(x, y)) return true;
    return false;
  });
}

}  // namespace
}  // namespace mv::test
