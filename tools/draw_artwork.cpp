// Draws the game's artwork: every bitmap sprite, the window background and the icons.
// Usage: draw_artwork <assets-folder>
// The pictures are computed, never hand-edited, so running it again gives the same files.
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <map>
#include <string>

#include "artwork/backdrop.h"
#include "artwork/buttons.h"
#include "artwork/effects.h"
#include "artwork/icon.h"
#include "artwork/lettering.h"

namespace art {
namespace {

// Keys are sprite numbers and become the two-digit file names. Numbers such as 29, 41, 42, 47, 48,
// 58, 59, 63, 67 and 68 get no entry here.
std::map<int, Surface> Sprites() {
  std::map<int, Surface> s;
  // Codes 0-4 are plain blocks. Codes 5-24 carry an arrow of kind code / 5 in colour code % 5; for
  // example, code 13 gives colour 3 with arrow 2.
  for (int code = 0; code < 25; ++code) {
    const BlockColour c = kBlockColours[code % 5];
    s[code] = code < 5 ? PlainBlock(c) : ArrowBlock(c, code / 5);
  }
  for (int f = 0; f < 4; ++f) s[25 + f] = CursorFrame(f);

  s[30] = TabLabel("Score");
  s[31] = TabLabel("Next");
  s[66] = MaskOf(TabShape());

  s[32] = CrownButton(false);
  s[33] = CrownButton(true);
  s[34] = LampButton(85, false, kGreenOff);
  s[35] = LampButton(85, true, kGreenOn);
  s[36] = LampButton(33, false, kRedOff);
  s[37] = LampButton(33, true, kRedOn);
  s[38] = LampButton(33, false, kGreyOff);
  s[39] = LampButton(33, false, kOliveReady);
  s[40] = LampButton(33, true, kYellowOn);

  // Sprite 46 repeats the last warp frame, the one with the longest rays.
  for (int f = 0; f < 3; ++f) s[43 + f] = WarpFrame(f);
  s[46] = WarpFrame(2);
  for (int k = 0; k < 5; ++k) s[49 + k] = CrumbleStencil(k);

  // One outline is inked four ways, so the single mask in 57 fits all four strips.
  const Outlined digits = DigitStripShape();
  s[54] = Inked(digits, kScoreInks);
  s[55] = Inked(digits, kHighScoreInks);
  s[56] = Inked(digits, kRedEdgedInks);
  s[83] = Inked(digits, kPopupInks);
  s[57] = MaskOf(digits.Covered());

  s[60] = PowerWord(Rgb(128, 128, 0), Rgb(152, 152, 24));
  s[61] = PowerWord(Rgb(255, 240, 0), Rgb(255, 255, 176));
  s[62] = MaskOf(BlockOutline());

  const Outlined sign = PowerSignShape();
  s[64] = Inked(sign, kRedEdgedInks);
  s[65] = MaskOf(sign.Covered());

  const Outlined pause = Outline(PauseShape());
  s[69] = Inked(pause, kRedEdgedInks);
  s[70] = MaskOf(pause.Covered());

  s[71] = PlainBlock(kGreyBlock);
  s[72] = GameOverBanner();
  s[73] = FlashFrame();
  // For kinds 1..4 this writes an image and its mask as the pairs 74/75, 76/77, 78/79 and 80/81.
  for (int kind = 1; kind <= 4; ++kind) {
    s[72 + 2 * kind] = OverlayImage(kind);
    s[73 + 2 * kind] = MaskOf(OverlayShape(kind));
  }
  s[82] = Wildcard();
  s[84] = CongratulationBanner();
  return s;
}

// Opaque pictures, and icons whose uncovered pixels are transparent.
bool Save(const Surface& s, const QString& path, const Shape* cover = nullptr) {
  // Alpha is used only when a cover is given. Covered pixels get their top byte forced to FF, and
  // uncovered ones become 0, fully transparent.
  QImage img(s.Width(), s.Height(), cover ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      img.setPixel(x, y, !cover || cover->At(x, y) ? 0xFF000000u | s.GetPixel(x, y) : 0u);
  return img.save(path, "PNG");
}

bool SaveIcon(int size, const QString& root) {
  const IconPicture icon = Icon(size);
  return Save(icon.colour, QString("%1/icons/%2.png").arg(root).arg(size), &icon.cover);
}

bool SaveText(const std::string& text, const QString& path) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         f.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

}  // namespace
}  // namespace art

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <assets-folder>\n", argv[0]);
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(root + "/sprites");
  QDir().mkpath(root + "/icons");
  bool ok = true;
  // The &= keeps going past a failed write, so every file is still attempted. The padded argument
  // names, for example, sprite_07.png.
  for (const auto& [n, surface] : art::Sprites())
    ok &=
        art::Save(surface, QString("%1/sprites/sprite_%2.png").arg(root).arg(n, 2, 10, QChar('0')));
  ok &= art::Save(art::Background(), root + "/background.png");
  // The sizes desktops ask for, from menus and panels to large launchers.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) ok &= art::SaveIcon(size, root);
  ok &= art::SaveText(art::IconSvg::Text(), root + "/icons/scalable.svg");
  // Exit code 2 means bad arguments, and 1 means at least one file could not be written.
  if (!ok) std::fprintf(stderr, "could not write the pictures under %s\n", argv[1]);
  return ok ? 0 : 1;
}
