#include "support/fake_platform.h"

namespace mv::test {

// Every bitmap sprite gets a picture of its own: a colour made from its number, with a one-pixel
// white frame so that images stay white where their masks are. Masks are black shapes on white.
void LoadFixtureSprites(Game& g) {
  static const int kMasks[] = {57, 62, 65, 66, 70, 75, 77, 79, 81};
  for (int n = 0; n < 85; ++n) {
    if (n == 29 || n == 41 || n == 42 || n == 47 || n == 48 || n == 58 || n == 59 || n == 63 ||
        n == 67 || n == 68)
      continue;
    Surface& s = g.Picture2[n];
    bool mask = false;
    for (int m : kMasks) mask = mask || m == n;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) {
        const bool edge = x == 0 || y == 0 || x == s.Width() - 1 || y == s.Height() - 1;
        Pixel c = Rgb(n * 3, 255 - n * 3, (n * 37) & 0xFF);
        if (mask) c = edge ? 0xFFFFFF : 0;
        else if (edge) c = 0xFFFFFF;
        s.SetPixel(x, y, c);
      }
    s.StorePicture();
  }
  for (int y = 0; y < g.Form1.Height(); ++y)
    for (int x = 0; x < g.Form1.Width(); ++x) g.Form1.SetPixel(x, y, Rgb(200, 200 - (y & 7), 190 + (x & 7)));
}

}  // namespace mv::test
