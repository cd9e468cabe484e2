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
#include "game/names.h"

namespace art {
namespace {

std::map<int, Surface> Sprites() {
  using namespace mv::sprite;
  std::map<int, Surface> s;
  for (int code = 0; code < kFirstCursor; ++code) {
    const BlockColour c = kBlockColours[code % 5];
    s[code] = code < 5 ? PlainBlock(c) : ArrowBlock(c, code / 5);
  }
  for (int f = 0; f < kCursorFrames; ++f) s[kFirstCursor + f] = CursorFrame(f);

  s[kScoreTab] = TabLabel("Score");
  s[kNextTab] = TabLabel("Next");
  s[kTabMask] = MaskOf(TabShape());

  s[kCrownRaised] = CrownButton(false);
  s[kCrownPressed] = CrownButton(true);
  s[kStartRaised] = LampButton(85, false, kGreenOff);
  s[kStartPressed] = LampButton(85, true, kGreenOn);
  s[kQuitRaised] = LampButton(33, false, kRedOff);
  s[kQuitPressed] = LampButton(33, true, kRedOn);
  s[kPauseDisabled] = LampButton(33, false, kGreyOff);
  s[kPauseReady] = LampButton(33, false, kOliveReady);
  s[kPausePressed] = LampButton(33, true, kYellowOn);

  // The last warp frame repeats the one before it.
  for (int f = 0; f < 3; ++f) s[kFirstWarp + f] = WarpFrame(f);
  s[kLastWarp] = WarpFrame(2);
  for (int k = 0; k <= kLastCrumble - kFirstCrumble; ++k) s[kFirstCrumble + k] = CrumbleStencil(k);

  const Outlined digits = DigitStripShape();
  s[kScoreDigits] = Inked(digits, kScoreInks);
  s[kHighDigits] = Inked(digits, kHighScoreInks);
  s[kPanelDigits] = Inked(digits, kRedEdgedInks);
  s[kPopupDigits] = Inked(digits, kPopupInks);
  s[kDigitMask] = MaskOf(digits.Covered());

  s[kPowerDim] = PowerWord(Rgb(128, 128, 0), Rgb(152, 152, 24));
  s[kPowerLit] = PowerWord(Rgb(255, 240, 0), Rgb(255, 255, 176));
  s[kOutlineMask] = MaskOf(BlockOutline());

  const Outlined sign = PowerSignShape();
  s[kTimesSign] = Inked(sign, kRedEdgedInks);
  s[kTimesMask] = MaskOf(sign.Covered());

  const Outlined pause = Outline(PauseShape());
  s[kPauseWord] = Inked(pause, kRedEdgedInks);
  s[kPauseWordMask] = MaskOf(pause.Covered());

  s[mv::sprite::kGreyBlock] = PlainBlock(art::kGreyBlock);
  s[kGameOverWords] = GameOverBanner();
  s[kLitFace] = FlashFrame();
  // Image and mask of the slide overlays, one push left, one right, two left, two right.
  for (int kind = 1; kind <= 4; ++kind) {
    s[kLeftOverlay + 2 * (kind - 1)] = OverlayImage(kind);
    s[kLeftOverlayMask + 2 * (kind - 1)] = MaskOf(OverlayShape(kind));
  }
  s[kWildcard] = Wildcard();
  s[kCongratsBanner] = CongratulationBanner();
  return s;
}

// Opaque pictures, and icons whose uncovered pixels are transparent.
bool Save(const Surface& s, const QString& path, const Shape* cover = nullptr) {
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
  for (const auto& [n, surface] : art::Sprites())
    ok &=
        art::Save(surface, QString("%1/sprites/sprite_%2.png").arg(root).arg(n, 2, 10, QChar('0')));
  ok &= art::Save(art::Background(), root + "/background.png");
  // The sizes desktops ask for, from menus and panels to large launchers.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) ok &= art::SaveIcon(size, root);
  ok &= art::SaveText(art::IconSvg::Text(), root + "/icons/scalable.svg");
  if (!ok) std::fprintf(stderr, "could not write the pictures under %s\n", argv[1]);
  return ok ? 0 : 1;
}
