// The picture the window shows once the program has started.
#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "view/palette.h"

namespace mv::test {
namespace {

// One expected pixel, placed relative to the left and top that ExpectPixels is given.
struct Px {
  int x;
  int y;
  int colour;  // palette index
};

// Checks each listed pixel of s, shifted by (left, top), against its palette colour. On a failure
// it names what and the unshifted point, so one call can cover a whole frame.
void ExpectPixels(const Surface& s, int left, int top, std::initializer_list<Px> pixels,
                  const char* what) {
  for (const Px& p : pixels)
    EXPECT_EQ(s.GetPixel(left + p.x, top + p.y), Palette[p.colour])
        << what << " at (" << p.x << ", " << p.y << ")";
}

TEST(StartupPicture, WellFrameIsASunkenBevelTwoPixelsDeep) {
  Sim s;
  const Surface& frame = s.game.Picture3[panel::kWellFrame];
  // At the top right the light edge owns the corner: (150, 0) and (149, 1) are 15. At the bottom
  // left the grey one does: (0, 213) and (1, 212) are 8.
  ASSERT_EQ(frame.Left, 5);
  ASSERT_EQ(frame.Top, 56);
  // Read from the window as shown: grey top and left, white bottom and right.
  ExpectPixels(s.game.Client, 5, 56,
               {{0, 0, 8},
                {1, 1, 8},
                {75, 0, 8},
                {75, 1, 8},
                {0, 100, 8},
                {1, 100, 8},
                {0, 213, 8},
                {1, 212, 8},
                {150, 0, 15},
                {149, 1, 15},
                {150, 100, 15},
                {149, 100, 15},
                {75, 213, 15},
                {75, 212, 15},
                {150, 213, 15},
                {149, 212, 15}},
               "well frame");
  // The view starts at (7, 58), two pixels in from the frame's corner at (5, 56), just past the
  // two-pixel bevel.
  const Surface& view = s.game.Picture1[layer::kView];
  EXPECT_EQ(view.Left, 7);
  EXPECT_EQ(view.Top, 58);
}

TEST(StartupPicture, NextPanelHasABevelAndALightCyanArrowPointingLeft) {
  Sim s;
  // The panel at (102, 27) spans x 0 to 53 and y 0 to 26. The arrow is four vertical lines in
  // palette 11 at x 25 to 28, each two rows longer at both ends than the one before, so it widens
  // rightwards and points left. The row past each line's end stays 0, since a line leaves its last
  // point unpainted.
  ExpectPixels(s.game.Client, 102, 27,
               {{0, 0, 8},
                {1, 1, 8},
                {0, 13, 8},
                {1, 13, 8},
                {53, 0, 15},
                {52, 1, 15},
                {53, 13, 15},
                {52, 13, 15},
                {20, 26, 15},
                {20, 25, 15},
                // the arrow: rows 12-14, 10-16, 8-18, 6-20, last points not painted
                {25, 12, 11},
                {25, 14, 11},
                {25, 15, 0},
                {25, 11, 0},
                {26, 10, 11},
                {26, 16, 11},
                {27, 8, 11},
                {27, 18, 11},
                {28, 6, 11},
                {28, 20, 11},
                {28, 21, 0},
                {24, 13, 0},
                {29, 13, 0}},
               "next panel");
}

TEST(StartupPicture, PowerFrameIsOpenOnTheLeft) {
  Sim s;
  // Rows 0 and 1 are grey to x 31 and columns 31 and 32 are light, but columns 0 and 1 are palette
  // 0 at row 13, where a left edge would be. The light bottom rows 25 and 26 still reach x 0.
  ExpectPixels(s.game.Picture2[sprite::kPowerFrame], 0, 0,
               {{0, 0, 8},
                {0, 1, 8},
                {31, 0, 8},
                {32, 0, 15},
                {31, 1, 15},
                {32, 13, 15},
                {31, 13, 15},
                {0, 26, 15},
                {0, 25, 15},
                {32, 26, 15},
                {0, 13, 0},
                {1, 13, 0}},
               "power frame");
  // On the panel the dim word Power lies over the middle, the frame stays around it.
  ExpectPixels(s.game.Client, 123, 272, {{0, 0, 8}, {32, 0, 15}, {0, 26, 15}, {32, 13, 15}},
               "power panel");
}

TEST(StartupPicture, GaugeFrameHasFiveColouredDotsAndADarkCyanArrow) {
  Sim s;
  const Surface& gauge = s.game.Picture3[panel::kGauge];
  const int dots[5] = {12, 10, 9, 14, 13};
  for (int i = 0; i < 5; ++i) {
    // Dot centres lie at x 13, 35, 57, 79 and 101, 22 apart, all on row 13.
    const int cx = 13 + 22 * i;
    ExpectPixels(gauge, cx, 13,
                 {{0, 0, dots[i]}, {2, 0, dots[i]}, {0, -2, dots[i]}, {-1, 1, dots[i]}},
                 "gauge dot");
    // Three pixels out from the centre, to the right and below, is palette 0, so no dot reaches
    // that far.
    ExpectPixels(gauge, cx, 13, {{3, 0, 0}, {0, 3, 0}}, "beside the dot");
  }
  // The frame is 118 by 27 and open on the right, the mirror of the power frame. The left column
  // is grey down to row 26, while x 117 at row 13 is palette 0. The palette 3 arrow narrows from
  // rows 6 to 20 at x 113 to rows 12 to 14 at x 116, towards that open side.
  ExpectPixels(gauge, 0, 0,
               {{0, 0, 8},
                {117, 0, 8},
                {117, 1, 8},
                {0, 26, 8},
                {117, 26, 15},
                {117, 25, 15},
                {0, 13, 8},
                {1, 13, 8},
                {117, 13, 0},
                // the arrow: rows 12-14 at x 116 out to rows 6-20 at x 113
                {116, 12, 3},
                {116, 14, 3},
                {116, 15, 0},
                {115, 10, 3},
                {115, 16, 3},
                {114, 8, 3},
                {114, 18, 3},
                {113, 6, 3},
                {113, 20, 3},
                {113, 21, 0},
                {112, 13, 0}},
               "gauge frame");
}

TEST(StartupPicture, GaugeAndPowerPanelsFormOneFrame) {
  Sim s;
  const Surface& gauge = s.game.Picture3[panel::kGauge];
  const Surface& power = s.game.Picture3[panel::kPower];
  // Gauge left plus width lands on the power panel's left, 123, and both share a top, so the two
  // surfaces touch with no gap.
  EXPECT_EQ(gauge.Left + gauge.Width(), 123);
  EXPECT_EQ(power.Left, 123);
  EXPECT_EQ(gauge.Top, power.Top);
  // The top edge runs grey without a gap from the gauge's left to the power panel's right corner.
  for (int x = 5; x <= 154; ++x) EXPECT_EQ(s.game.Client.GetPixel(x, 272), Palette[8]) << x;
  // At x 155, column 32 of the power panel (123 + 32), the top row turns light, as in the power
  // frame sprite where (32, 0) is 15.
  EXPECT_EQ(s.game.Client.GetPixel(155, 272), Palette[15]);
  // Row 298 is the frames' last row, 272 + 26. It is light from x 6, because the gauge's column 0
  // stays grey at its bottom.
  for (int x = 6; x <= 155; ++x) EXPECT_EQ(s.game.Client.GetPixel(x, 298), Palette[15]) << x;
}

TEST(StartupPicture, ButtonCornersShowTheWindowBackground) {
  Sim s;
  const Game& g = s.game;
  struct Button {
    int panel;
    int x;
    int w;
    int image;
  } buttons[] = {{3, 0, 33, 32}, {4, 0, 33, 36}, {4, 33, 85, 34}, {4, 118, 33, 38}};
  for (const Button& b : buttons) {
    const Surface& p = g.Picture3[b.panel];
    // The four corners of each button, 19 rows high from row 0 to 18, must match the window
    // background at the same place in the window, not the button sprite.
    for (auto [x, y] : {std::pair{b.x, 0}, {b.x + b.w - 1, 0}, {b.x + b.w - 1, 18}, {b.x, 18}})
      EXPECT_EQ(p.GetPixel(x, y), g.Form1.GetPixel(p.Left + x, p.Top + y))
          << "sprite " << b.image << " corner " << x << "," << y;
    // Next to the corner the button itself shows.
    EXPECT_EQ(p.GetPixel(b.x + 1, 0), g.Picture2[b.image].GetPixel(1, 0)) << b.image;
    // (5, 9) lies well inside the button, while the previous line checks the pixel right beside a
    // corner.
    EXPECT_EQ(p.GetPixel(b.x + 5, 9), g.Picture2[b.image].GetPixel(5, 9)) << b.image;
  }
}

TEST(StartupPicture, DimLayerGreyFollowsTheColourDepth) {
  struct Case {
    int depth;
    Pixel grey;
  } cases[] = {{8, Rgb(160, 160, 160)},
               {16, Rgb(140, 140, 140)},
               {18, Rgb(127, 127, 127)},
               {24, Rgb(127, 127, 127)},
               {32, Rgb(127, 127, 127)},
               {4, 0},
               {15, 0}};
  // Each case builds its own platform and game, because a Sim always loads at the platform's
  // default depth of 32.
  for (const Case& c : cases) {
    FakePlatform os;
    os.depth = c.depth;
    Game g(os);
    LoadFixtureSprites(g);
    g.Load();
    // Opposite corners, (0, 0) and (146, 209), must both carry the grey, so the fill covers the
    // layer rather than one spot. Depths 4 and 15, outside the listed steps, give 0.
    EXPECT_EQ(g.Picture1[layer::kDim].GetPixel(0, 0), c.grey) << c.depth;
    EXPECT_EQ(g.Picture1[layer::kDim].GetPixel(146, 209), c.grey) << c.depth;
  }
}

// Both box surfaces carry the same frame, two pixels wide, with white corner pixels; the rest
// is white, so the mask's black frame lets the image's cyan frame through.
TEST(StartupPicture, BombBoxFrames) {
  Sim s;
  // Layer 4 is the image, with its frame in palette 11, and layer 5 the mask, with its frame in
  // palette 0. In both, the four outer corners are 15, and the third row or column in is 15 again,
  // so the frame is exactly two pixels wide.
  for (auto [layer, colour] : {std::pair{4, 11}, {5, 0}}) {
    const Surface& box = s.game.Picture1[layer];
    ASSERT_EQ(box.Width(), 115);
    ASSERT_EQ(box.Height(), 94);
    ExpectPixels(box, 0, 0,
                 {{0, 0, 15},        {114, 0, 15},     {114, 93, 15},     {0, 93, 15},
                  {1, 0, colour},    {0, 1, colour},   {1, 1, colour},    {2, 2, 15},
                  {113, 0, colour},  {114, 1, colour}, {112, 2, 15},      {113, 93, colour},
                  {114, 92, colour}, {112, 91, 15},    {1, 93, colour},   {0, 92, colour},
                  {57, 0, colour},   {57, 1, colour},  {57, 2, 15},       {0, 47, colour},
                  {1, 47, colour},   {2, 47, 15},      {114, 47, colour}, {113, 47, colour},
                  {112, 47, 15},     {57, 93, colour}, {57, 92, colour},  {57, 91, 15},
                  {57, 47, 15}},
                 layer == 4 ? "box image" : "box mask");
  }
  // A single inner point shows the bomb tint layer in palette 1.
  EXPECT_EQ(s.game.Picture1[layer::kBombTint].GetPixel(50, 50), Palette[1]);
}

TEST(StartupPicture, ScoreDisplayAndLabelsStandOverTheBackground) {
  Sim s;
  const Game& g = s.game;
  // The label's inside shows its image, its white frame (transparent in the mask) the background.
  EXPECT_EQ(g.Client.GetPixel(5 + 10, 8 + 8), g.Picture2[sprite::kScoreTab].GetPixel(10, 8));
  // (5, 8) is the label's top-left corner, on its white frame, so the window background shows
  // there.
  EXPECT_EQ(g.Client.GetPixel(5, 8), g.Form1.GetPixel(5, 8));
  EXPECT_EQ(g.Client.GetPixel(45 + 10, 32 + 8), g.Picture2[sprite::kNextTab].GetPixel(10, 8));
  // (62, 8), the score display's corner, also shows the background, since a digit's corner pixel
  // keeps whatever lies under it.
  EXPECT_EQ(g.Client.GetPixel(62, 8), g.Form1.GetPixel(62, 8));
  // Right after Load, before any Start, nothing is scored and the game counts as over.
  EXPECT_EQ(g.Score, 0);
  EXPECT_EQ(g.GameOver, 1);
  EXPECT_EQ(g.RunNeed, 3);
}

}  // namespace
}  // namespace mv::test
