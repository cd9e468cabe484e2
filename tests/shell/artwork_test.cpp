// The shipped artwork: every picture is there at its size, the images agree with their masks so
// that transparent drawing works, and the pictures the game recolours or stencils with have the
// exact shapes it relies on.
#include <gtest/gtest.h>

#include <QFile>
#include <random>

#include "app/session.h"
#include "game/game.h"
#include "shell/files/sprite_loader.h"
#include "support/fake_front_end.h"
#include "view/surface.h"

namespace mv {
namespace {

constexpr Pixel kWhite = 0xFFFFFF;

Surface ToSurface(const QImage& source) {
  const QImage img = source.convertToFormat(QImage::Format_RGB32);
  Surface s(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) s.SetPixel(x, y, img.pixel(x, y) & 0xFFFFFFu);
  return s;
}

Surface Sprite(int n) {
  return ToSurface(SpriteImage(n));
}

struct Size {
  int w, h;
};

Size SizeOf(int n) {
  if (n == 30 || n == 31 || n == 66) return {50, 16};
  if (n == 32 || n == 33 || (n >= 36 && n <= 40)) return {33, 19};
  if (n == 34 || n == 35) return {85, 19};
  if (n == 84) return {147, 21};
  if ((n >= 54 && n <= 57) || n == 83) return {110, 16};
  if (n == 60 || n == 61) return {31, 23};
  if (n == 64 || n == 65) return {11, 16};
  if (n == 69 || n == 70) return {63, 21};
  if (n == 72) return {105, 21};
  return {21, 21};
}

TEST(Artwork, EveryBitmapSpriteHasItsSize) {
  for (int n = 0; n < 85; ++n) {
    const QImage img = SpriteImage(n);
    if (!HasBitmap(n)) {
      EXPECT_TRUE(img.isNull()) << "sprite " << n << " is drawn by the game";
      continue;
    }
    ASSERT_FALSE(img.isNull()) << "sprite " << n;
    EXPECT_EQ(img.width(), SizeOf(n).w) << "sprite " << n;
    EXPECT_EQ(img.height(), SizeOf(n).h) << "sprite " << n;
  }
  EXPECT_EQ(BackgroundImage().size(), QSize(161, 331));
  const auto icons = WindowIcon().availableSizes();
  for (int size : {16, 32, 48, 256}) EXPECT_TRUE(icons.contains(QSize(size, size))) << size;
}

// The installed icons: every size a desktop asks for, with the blocks opaque on a transparent
// ground, so that they sit on any panel colour.
TEST(Artwork, IconsAreOpaqueBlocksOnATransparentGround) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QImage icon(QStringLiteral(MORVANDELSIK_ASSETS_DIR "/icons/%1.png").arg(size));
    ASSERT_EQ(icon.size(), QSize(size, size)) << size;
    // The gap between the blocks takes in the line just before the middle at every size.
    const int gap = size / 2 - 1, quarter = size / 4;
    EXPECT_EQ(qAlpha(icon.pixel(gap, quarter)), 0) << size << ": between the upper blocks";
    EXPECT_EQ(qAlpha(icon.pixel(quarter, gap)), 0) << size << ": between the left blocks";
    for (const QPoint centre : {QPoint(quarter, quarter), QPoint(size - 1 - quarter, quarter)})
      EXPECT_EQ(qAlpha(icon.pixel(centre)), 255) << size << ": inside a block";
  }
  QFile svg(QStringLiteral(MORVANDELSIK_ASSETS_DIR "/icons/scalable.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("viewBox=\"0 0 512 512\""));
}

// The game's surfaces hold the pictures as decoded, pixel for pixel, row after row.
TEST(Artwork, LoadsIntoTheGamePixelForPixel) {
  test::FakeFrontEnd front;
  Session session(front);
  LoadArtwork(session);
  const Game& game = session.GameForTests();
  for (int n = 0; n < sprite::kCount; ++n) {
    if (!HasBitmap(n)) continue;
    const Surface& loaded = game.Picture2[n];
    EXPECT_EQ(loaded.Pixels(), Sprite(n).Pixels()) << "sprite " << n;
    EXPECT_EQ(loaded.StoredPicture(), loaded.Pixels()) << "sprite " << n;
  }
  EXPECT_EQ(game.Form1.Pixels(), ToSurface(BackgroundImage()).Pixels());
}

TEST(Artwork, LastWarpFrameRepeatsThePreviousOne) {
  EXPECT_EQ(Sprite(46).Pixels(), Sprite(45).Pixels());
}

struct Pair {
  int image, mask;
};
const Pair kPairs[] = {{54, 57}, {55, 57}, {56, 57}, {83, 57}, {64, 65}, {30, 66},
                       {31, 66}, {69, 70}, {74, 75}, {76, 77}, {78, 79}, {80, 81}};

TEST(Artwork, MasksAreBlackAndWhite) {
  for (int n : {57, 62, 65, 66, 70, 75, 77, 79, 81}) {
    const Surface mask = Sprite(n);
    for (Pixel p : mask.Pixels()) ASSERT_TRUE(p == 0 || p == kWhite) << "mask " << n;
  }
}

TEST(Artwork, ImagesAreWhiteWhereTheirMaskIs) {
  for (const Pair& p : kPairs) {
    const Surface image = Sprite(p.image), mask = Sprite(p.mask);
    ASSERT_EQ(image.Width(), mask.Width());
    ASSERT_EQ(image.Height(), mask.Height());
    for (size_t i = 0; i < mask.Pixels().size(); ++i) {
      if (mask.Pixels()[i] == kWhite) {
        ASSERT_EQ(image.Pixels()[i], kWhite) << "image " << p.image << " pixel " << i;
      }
    }
  }
}

// The power-up's scan band sweeps rows 1 to 8 of the word Power, and the lit window shows the
// whole height of sprite 61 over the panel: the letters must fill those rows and nothing else.
TEST(Artwork, WordPowerFillsRowsOneToEight) {
  for (int n : {60, 61}) {
    const Surface s = Sprite(n);
    for (int y = 0; y < s.Height(); ++y) {
      bool ink = false;
      for (int x = 0; x < s.Width(); ++x) ink = ink || s.GetPixel(x, y) != 0;
      EXPECT_EQ(ink, y >= 1 && y <= 8) << "sprite " << n << " row " << y;
    }
  }
}

// The mask with SRCERASE, then the image with SRCINVERT.
void TransparentDraw(Surface& dst, const Surface& image, const Surface& mask) {
  BitBlt(dst, 0, 0, image.Width(), image.Height(), mask, 0, 0, SRCERASE);
  BitBlt(dst, 0, 0, image.Width(), image.Height(), image, 0, 0, SRCINVERT);
}

TEST(Artwork, TransparentDrawShowsTheImageInsideTheMaskAndIsIdempotent) {
  std::mt19937 rng(7);
  for (const Pair& p : kPairs) {
    const Surface image = Sprite(p.image), mask = Sprite(p.mask);
    Surface back(image.Width(), image.Height());
    for (Pixel& px : back.Pixels()) px = rng() & 0xFFFFFF;
    Surface once = back;
    TransparentDraw(once, image, mask);
    Surface twice = once;
    TransparentDraw(twice, image, mask);
    EXPECT_EQ(once.Pixels(), twice.Pixels()) << "image " << p.image;
    for (size_t i = 0; i < back.Pixels().size(); ++i) {
      const Pixel want = mask.Pixels()[i] == 0 ? image.Pixels()[i] : back.Pixels()[i];
      ASSERT_EQ(once.Pixels()[i], want) << "image " << p.image << " pixel " << i;
    }
  }
}

TEST(Artwork, ButtonsHaveWhiteCorners) {
  for (int n = 32; n <= 40; ++n) {
    const Surface b = Sprite(n);
    const int r = b.Width() - 1, d = b.Height() - 1;
    EXPECT_EQ(b.GetPixel(0, 0), kWhite) << "button " << n;
    EXPECT_EQ(b.GetPixel(r, 0), kWhite) << "button " << n;
    EXPECT_EQ(b.GetPixel(r, d), kWhite) << "button " << n;
    EXPECT_EQ(b.GetPixel(0, d), kWhite) << "button " << n;
  }
}

// A crumble stencil is a subset of the 5 x 5 grid of 3 x 3 squares on a 4-pixel pitch.
std::vector<bool> SquaresOf(const Surface& s) {
  std::vector<bool> squares;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      const Pixel first = s.GetPixel(1 + 4 * c, 1 + 4 * r);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(s.GetPixel(1 + 4 * c + x, 1 + 4 * r + y), first);
      squares.push_back(first == kWhite);
    }
  return squares;
}

TEST(Artwork, CrumbleStencilsAreNestedGridsOfSquares) {
  std::vector<bool> previous(25, true);
  for (int k = 0; k < 5; ++k) {
    const Surface s = Sprite(49 + k);
    const std::vector<bool> squares = SquaresOf(s);
    int count = 0, white = 0;
    for (int i = 0; i < 25; ++i) {
      count += squares[static_cast<size_t>(i)];
      EXPECT_TRUE(previous[static_cast<size_t>(i)] || !squares[static_cast<size_t>(i)])
          << "stencil " << 49 + k << " square " << i;
    }
    for (Pixel p : s.Pixels()) {
      ASSERT_TRUE(p == 0 || p == kWhite) << "stencil " << 49 + k;
      white += p == kWhite;
    }
    EXPECT_EQ(count, 25 - 5 * k) << "stencil " << 49 + k;
    EXPECT_EQ(white, 9 * count) << "stencil " << 49 + k << " has white outside its squares";
    previous = squares;
  }
}

// The cursor's disc is recoloured with a fill from its centre up to black: the fill must take the
// whole disc with its highlight and nothing of the white marks around it.
TEST(Artwork, CursorFillRecoloursExactlyTheDisc) {
  for (int n = 25; n <= 28; ++n) {
    Surface s = Sprite(n);
    EXPECT_EQ(s.GetPixel(9, 9), kWhite) << "cursor " << n;
    const Pixel red = 0xFF0000;
    s.SetFillColor(red);
    s.FloodFill(11, 11, 0);
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 21; ++x) {
        const int dx = x - 10, dy = y - 10;
        const bool disc = dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2 && dx * dx + dy * dy < 8;
        EXPECT_EQ(s.GetPixel(x, y) == red, disc) << "cursor " << n << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace mv
