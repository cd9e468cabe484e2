/*
 * Copies the sprites and background bundled as Qt resources into the game's surfaces; a picture
 * that fails to load leaves its surface as it was.
 */
#include "shell/sprite_loader.h"

#include <QImage>

namespace mv {

namespace {
// Only the overlap of picture and surface is copied, and the alpha byte is masked off.
void CopyInto(const QImage& source, Surface& s) {
  const QImage img = source.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < s.Height() && y < img.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < s.Width() && x < img.width(); ++x) s.SetPixel(x, y, line[x] & 0xFFFFFFu);
  }
  s.StorePicture();
}
}  // namespace

void LoadArtwork(Game& game) {
  for (int n = 0; n < 85; ++n) {
    // The number is padded to two digits, so sprite 7 is read from sprite_07.png.
    const QImage img(QString(":/sprites/sprite_%1.png").arg(n, 2, 10, QChar('0')));
    if (!img.isNull()) CopyInto(img, game.Picture2[n]);
  }
  const QImage background(":/background.png");
  if (!background.isNull()) CopyInto(background, game.Form1);
}

QIcon WindowIcon() {
  QIcon icon;
  icon.addFile(":/icon32.png");
  icon.addFile(":/icon256.png");
  return icon;
}

}  // namespace mv
