// Raster operations, lines, fills and rounding of the pixel surfaces.
#include "view/surface.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "view/palette.h"

namespace mv::test {
namespace {

// A surface read back as rows of characters: '#' for the colour c, '.' for anything else.
std::vector<std::string> Picture(const Surface& s, Pixel c) {
  std::vector<std::string> rows;
  for (int y = 0; y < s.Height(); ++y) {
    std::string row;
    for (int x = 0; x < s.Width(); ++x) row += s.GetPixel(x, y) == c ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(RasterOps, CombineDestinationAndSourceBitwise) {
  const Pixel d = 0x0F0F33;
  const Pixel s = 0x3355FF;
  struct Case {
    Rop rop;
    Pixel want;
  } cases[] = {
      {SRCCOPY, 0x3355FF}, {SRCAND, 0x030533}, {SRCERASE, 0x3050CC}, {SRCINVERT, 0x3C5ACC}};
  for (const Case& c : cases) {
    Surface dst(2, 2, d);
    const Surface src(2, 2, s);
    BitBlt(dst, 0, 0, 2, 2, src, 0, 0, c.rop);
    EXPECT_EQ(dst.GetPixel(1, 1), c.want) << static_cast<unsigned>(c.rop);
  }
}

TEST(RasterOps, RectanglesAreClippedToBothSurfaces) {
  Surface dst(4, 4, 0);
  Surface src(3, 3, 0);
  src.SetPixel(0, 0, 0x111111);
  src.SetPixel(2, 2, 0x222222);
  BitBlt(dst, 2, 2, 5, 5, src, 0, 0, SRCCOPY);  // runs past the destination's edge
  EXPECT_EQ(dst.GetPixel(2, 2), 0x111111u);
  EXPECT_EQ(dst.GetPixel(1, 1), 0u);
  BitBlt(dst, -2, -2, 3, 3, src, 0, 0, SRCCOPY);  // starts left of and above it
  EXPECT_EQ(dst.GetPixel(0, 0), 0x222222u);
  BitBlt(dst, 0, 3, 4, 1, src, 1, 2, SRCCOPY);  // source row 2 from x 1: only two pixels exist
  EXPECT_EQ(dst.GetPixel(1, 3), 0x222222u);
  EXPECT_EQ(dst.GetPixel(2, 3), 0u);
}

// Mask then image: white in the mask keeps the destination, black shows the image, white
// included; a second draw changes nothing.
TEST(TransparentDraw, MaskDecidesWhatShows) {
  const Pixel white = 0xFFFFFF;
  Surface mask(3, 1, white);
  mask.SetPixel(1, 0, 0);
  mask.SetPixel(2, 0, 0);
  Surface image(3, 1, white);
  image.SetPixel(1, 0, 0x123456);  // (2, 0) stays white: opaque white
  Surface dst(3, 1, 0x5A3C96);
  for (int pass = 0; pass < 2; ++pass) {
    BitBlt(dst, 0, 0, 3, 1, mask, 0, 0, SRCERASE);
    BitBlt(dst, 0, 0, 3, 1, image, 0, 0, SRCINVERT);
    EXPECT_EQ(dst.GetPixel(0, 0), 0x5A3C96u);
    EXPECT_EQ(dst.GetPixel(1, 0), 0x123456u);
    EXPECT_EQ(dst.GetPixel(2, 0), white);
  }
}

TEST(Line, FirstPointIsPaintedAndLastIsNot) {
  Surface s(6, 6, 0);
  s.Line(1, 2, 4, 2, 0xFF);
  s.Line(5, 5, 5, 0, 0xFF);  // drawn upwards
  EXPECT_EQ(Picture(s, 0xFF),
            (std::vector<std::string>{"......", ".....#", ".###.#", ".....#", ".....#", ".....#"}));
}

TEST(Line, StartingOutsideTheSurfacePaintsWhatLiesInside) {
  Surface s(4, 2, 0);
  s.Line(-1, 0, 3, 0, 0xFF);
  s.Line(6, 1, -3, 1, 0xFF);
  EXPECT_EQ(Picture(s, 0xFF), (std::vector<std::string>{"###.", "####"}));
}

// A pen two pixels wide covers the point and its neighbours above and to the left, so the four
// lines of a box frame make a closed border two pixels thick inside the surface.
TEST(Line, TwoPixelPenDrawsTheBoxFrame) {
  Surface s(8, 6, 0);
  s.SetDrawWidth(2);
  s.Line(1, 1, 7, 1, 0xFF);
  s.Line(7, 1, 7, 5, 0xFF);
  s.Line(7, 5, 1, 5, 0xFF);
  s.Line(1, 5, 1, 1, 0xFF);
  s.SetDrawWidth(1);
  s.Line(3, 3, 5, 3, 0xFF);
  EXPECT_EQ(Picture(s, 0xFF), (std::vector<std::string>{"########", "########", "##....##",
                                                        "##.##.##", "########", "########"}));
}

TEST(FloodFill, FillsUpToTheBorderColour) {
  Surface s(7, 5, 0x00FF00);
  const Pixel border = 0;
  for (int x = 1; x <= 5; ++x) s.SetPixel(x, 0, border), s.SetPixel(x, 4, border);
  for (int y = 0; y <= 4; ++y) s.SetPixel(1, y, border), s.SetPixel(5, y, border);
  s.SetPixel(3, 2, 0x0000FF);  // another colour inside is filled as well
  s.SetFillColor(0xFF0000);
  s.FloodFill(2, 1, border);
  EXPECT_EQ(Picture(s, 0xFF0000),
            (std::vector<std::string>{".......", "..###..", "..###..", "..###..", "......."}));
  EXPECT_EQ(s.GetPixel(0, 2), 0x00FF00u);
  EXPECT_EQ(s.GetPixel(6, 2), 0x00FF00u);

  s.SetFillColor(0xABCDEF);
  s.FloodFill(1, 1, border);  // starting on the border fills nothing
  EXPECT_EQ(s.GetPixel(1, 1), border);
  EXPECT_EQ(s.GetPixel(2, 2), 0xFF0000u);
}

TEST(FilledCircle, OutlineInTheColourInsideInTheFillColour) {
  Surface s(9, 9, 0);
  s.SetFillColor(0x00FF00);
  s.FilledCircle(4, 4, 2, 0xFF0000);
  EXPECT_EQ(s.GetPixel(4, 4), 0x00FF00u);
  EXPECT_EQ(s.GetPixel(5, 5), 0x00FF00u);
  for (auto [x, y] : {std::pair{2, 4}, {6, 4}, {4, 2}, {4, 6}})
    EXPECT_EQ(s.GetPixel(x, y), 0xFF0000u);
  // Nothing beyond the radius, and the square's corners stay clear.
  for (auto [x, y] : {std::pair{1, 4}, {7, 4}, {4, 1}, {4, 7}, {2, 2}, {6, 6}})
    EXPECT_EQ(s.GetPixel(x, y), 0u) << x << "," << y;
}

TEST(PaintScaled, ReadsTheStoredPictureNotTheCurrentContents) {
  Surface source(2, 2, 0x0000FF);
  source.SetPixel(1, 1, 0xFF0000);
  source.StorePicture();
  source.SetBackColor(0x00FF00);
  Surface dst(4, 4, 0);
  dst.PaintScaled(source, 0, 0, 4, 4);
  EXPECT_EQ(dst.GetPixel(0, 0), 0x0000FFu);
  EXPECT_EQ(dst.GetPixel(3, 3), 0xFF0000u);
  EXPECT_EQ(dst.GetPixel(2, 2), 0xFF0000u);
  EXPECT_EQ(dst.GetPixel(1, 1), 0x0000FFu);
}

// Every way of writing grows the damage to cover what it wrote, clipped to the surface; taking the
// damage empties it, and writes outside the surface leave it alone.
TEST(Damage, CoversEveryPixelWrittenSinceItWasTaken) {
  const Surface src(4, 4, 0x123456);
  struct Case {
    const char* what;
    void (*draw)(Surface&, const Surface&);
    PixelRect want;
  } cases[] = {
      {"nothing", [](Surface&, const Surface&) {}, {}},
      {"one pixel", [](Surface& s, const Surface&) { s.SetPixel(3, 2, 1); }, {3, 2, 1, 1}},
      {"a pixel outside", [](Surface& s, const Surface&) { s.SetPixel(-1, 2, 1); }, {}},
      {"two pixels",
       [](Surface& s, const Surface&) {
         s.SetPixel(3, 2, 1);
         s.SetPixel(1, 6, 1);
       },
       {1, 2, 3, 5}},
      {"a clipped blit",
       [](Surface& s, const Surface& f) { BitBlt(s, 8, -2, 4, 4, f, 0, 0, SRCAND); },
       {8, 0, 2, 2}},
      {"a blit outside",
       [](Surface& s, const Surface& f) { BitBlt(s, 10, 0, 4, 4, f, 0, 0, SRCCOPY); },
       {}},
      {"a line", [](Surface& s, const Surface&) { s.Line(2, 7, 6, 3, 1); }, {2, 4, 4, 4}},
      {"a fill", [](Surface& s, const Surface&) { s.FloodFill(0, 0, 0x999999); }, {0, 0, 10, 8}},
      {"a circle", [](Surface& s, const Surface&) { s.FilledCircle(1, 1, 1, 1); }, {0, 0, 3, 3}},
      {"a scaled paint",
       [](Surface& s, const Surface& f) { s.PaintScaled(f, 5, 5, 2, 9); },
       {5, 5, 2, 3}},
      {"clearing", [](Surface& s, const Surface&) { s.Clear(); }, {0, 0, 10, 8}},
      {"a copy of pixels already there",
       [](Surface& s, const Surface& f) {
         BitBlt(s, 0, 0, 4, 4, f, 0, 0, SRCCOPY);
         s.TakeDamage();
         BitBlt(s, 0, 0, 4, 4, f, 0, 0, SRCCOPY);
       },
       {}},
      {"a copy that changes one line",
       [](Surface& s, const Surface& f) {
         BitBlt(s, 2, 2, 4, 4, f, 0, 0, SRCCOPY);
         s.SetPixel(3, 4, 0);
         s.TakeDamage();
         BitBlt(s, 2, 2, 4, 4, f, 0, 0, SRCCOPY);
       },
       {2, 4, 4, 1}},
  };
  for (const Case& c : cases) {
    Surface s(10, 8);
    EXPECT_EQ(s.TakeDamage(), (PixelRect{0, 0, 10, 8})) << "a new surface is all damage";
    EXPECT_TRUE(s.TakeDamage().Empty());
    const auto writes = s.Writes();
    c.draw(s, src);
    EXPECT_EQ(s.TakeDamage(), c.want) << c.what;
    if (!c.want.Empty()) {
      EXPECT_GT(s.Writes(), writes) << c.what;
    }
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double v;
    int want;
  } cases[] = {{4.5, 4},   {5.5, 6},   {94.5, 94}, {16.5, 16}, {8.5, 8},   {-0.5, 0},
               {-1.5, -2}, {-2.5, -2}, {3.4, 3},   {3.6, 4},   {-3.6, -4}, {7.0, 7}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.want) << c.v;
}

}  // namespace
}  // namespace mv::test

namespace mv::test {
namespace {

// The plain definitions the fast drawing must agree with, pixel for pixel.
void ReferenceFill(Surface& s, int x, int y, Pixel border, Pixel fill) {
  if (!s.Contains(x, y) || s.GetPixel(x, y) == border) return;
  std::vector<bool> seen(static_cast<size_t>(s.Width() * s.Height()));
  std::vector<std::pair<int, int>> todo{{x, y}};
  while (!todo.empty()) {
    auto [px, py] = todo.back();
    todo.pop_back();
    if (!s.Contains(px, py)) continue;
    const size_t i = static_cast<size_t>(py * s.Width() + px);
    if (seen[i] || s.GetPixel(px, py) == border) continue;
    seen[i] = true;
    s.SetPixel(px, py, fill);
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) todo.push_back({px + dx, py + dy});
  }
}

void ReferenceScaled(Surface& d, const Surface& source, int x, int y, int w, int h) {
  const auto& pic = source.StoredPicture();
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      d.SetPixel(x + i, y + j,
                 pic[static_cast<size_t>((2 * j + 1) * source.Height() / (2 * h) * source.Width() +
                                         (2 * i + 1) * source.Width() / (2 * w))]);
}

}  // namespace

// Random mazes of three colours, one of them the fill colour itself, and random scaled paints that
// stick out of the surface on any side: the fast versions give the same pixels and damage.
TEST(FastDrawing, AgreesWithThePlainDefinitions) {
  std::mt19937 random(7);
  const Pixel colours[] = {0, 0x00FF00, 0xFF0000};
  for (int round = 0; round < 300; ++round) {
    const int w = 1 + static_cast<int>(random() % 24);
    const int h = 1 + static_cast<int>(random() % 24);
    Surface fast(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) fast.SetPixel(x, y, colours[random() % 3]);
    Surface plain = fast;
    fast.TakeDamage();
    plain.TakeDamage();
    const int x = static_cast<int>(random() % static_cast<unsigned>(w));
    const int y = static_cast<int>(random() % static_cast<unsigned>(h));
    fast.SetFillColor(0xFF0000);
    fast.FloodFill(x, y, 0);
    ReferenceFill(plain, x, y, 0, 0xFF0000);
    ASSERT_EQ(std::as_const(fast).Pixels(), std::as_const(plain).Pixels()) << "fill, round " << round;
    ASSERT_EQ(fast.TakeDamage(), plain.TakeDamage()) << "fill, round " << round;

    Surface source(1 + static_cast<int>(random() % 21), 1 + static_cast<int>(random() % 21));
    for (Pixel& p : source.Pixels()) p = static_cast<Pixel>(random() & 0xFFFFFF);
    source.StorePicture();
    const int sw = 1 + static_cast<int>(random() % 30);
    const int sh = 1 + static_cast<int>(random() % 30);
    const int at = static_cast<int>(random() % 40) - 20;
    const int down = static_cast<int>(random() % 40) - 20;
    fast.PaintScaled(source, at, down, sw, sh);
    ReferenceScaled(plain, source, at, down, sw, sh);
    ASSERT_EQ(std::as_const(fast).Pixels(), std::as_const(plain).Pixels()) << "scaled paint, round " << round;
    ASSERT_EQ(fast.TakeDamage(), plain.TakeDamage()) << "scaled paint, round " << round;
  }
}

}  // namespace mv::test
