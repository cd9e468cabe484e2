#include "shell/files/sprite_loader.h"

#include <QImageReader>
#include <QPixmap>
#include <algorithm>

#include "game/names.h"
#include "shell/files/file_log.h"
#include "view/surface.h"

// The pictures are compiled into the shell library; a static library's resources are linked in
// only when something refers to them, which this does.
static void InitArtworkResources() {
  static const bool done = [] {
    Q_INIT_RESOURCE(assets);
    return true;
  }();
  (void)done;
}

namespace mv {

namespace {
// Whole rows at a time: the surface is told of the change once, not for every pixel, which cost
// as much as decoding the artwork.
void CopyInto(const QImage& source, Surface& s) {
  const QImage img = source.convertToFormat(QImage::Format_RGB32);
  const int w = std::min(s.Width(), img.width());
  const int h = std::min(s.Height(), img.height());
  if (w > 0 && h > 0) {
    Pixel* row = s.Span(0, 0, w, h);
    for (int y = 0; y < h; ++y, row += s.Width()) {
      const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      std::transform(line, line + w, row, [](QRgb p) { return Pixel{p & 0xFFFFFFu}; });
    }
  }
  s.StorePicture();
}

QImage Resource(const QString& name) {
  InitArtworkResources();
  return ReadPicture(":/" + name);
}
}  // namespace

// The artwork is PNG throughout: told so, the reader does not load every image plug-in to ask
// each whether it knows the contents.
QImage ReadPicture(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull())
    qCInfo(lcFiles, "picture %s cannot be read: %s", qPrintable(path),
           qPrintable(reader.errorString()));
  return image;
}

bool HasBitmap(int n) {
  using namespace sprite;
  for (int none : {kEmptyCell, kNextFrame, kScratch, kShade, kBlankStrip, kPowerFrame, kGaugeFrame,
                   kWhiteInk, kLongButtonMask, kButtonMask})
    if (n == none) return false;
  return true;
}

QImage SpriteImage(int n) {
  return Resource(QString("sprites/sprite_%1.png").arg(n, 2, 10, QChar('0')));
}

QImage BackgroundImage() {
  return Resource("background.png");
}

void LoadArtwork(Session& session) {
  for (int n = 0; n < sprite::kCount; ++n) {
    if (!HasBitmap(n)) continue;
    const QImage img = SpriteImage(n);
    if (!img.isNull()) CopyInto(img, session.Sprite(n));
  }
  const QImage background = BackgroundImage();
  if (!background.isNull()) CopyInto(background, session.Background());
}

QIcon WindowIcon() {
  QIcon icon;
  // The title bar, the task bar and the window switcher each take the nearest size.
  for (int size : {16, 32, 48, 256})
    icon.addPixmap(QPixmap::fromImage(Resource(QStringLiteral("icon%1.png").arg(size))));
  return icon;
}

}  // namespace mv
