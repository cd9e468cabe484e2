/*
 * Fits the game picture into a widget at a whole enlargement, then converts points and rectangles
 * between the widget's logical coordinates and game pixels. Each conversion multiplies by the
 * ratio to reach device pixels, removes the offset and divides by the factor; the slack keeps
 * float error from moving an exact boundary by one.
 */
#include "shell/window/pixel_scale.h"

#include <algorithm>
#include <cmath>

namespace mv {

namespace {

// Rounding error of a ratio such as 1.25 must not lose a whole device pixel.
constexpr qreal kSlack = 1e-6;

int DevicePixels(int logical, qreal ratio) {
  return static_cast<int>(std::floor(logical * ratio + kSlack));
}

int FloorDiv(qreal a, int b) {
  return static_cast<int>(std::floor(a / b + kSlack));
}

int CeilDiv(qreal a, int b) {
  return static_cast<int>(std::ceil(a / b - kSlack));
}

}  // namespace

PixelFit FitPixels(QSize picture, QSize logical, qreal ratio) {
  const int w = DevicePixels(logical.width(), ratio);
  const int h = DevicePixels(logical.height(), ratio);
  PixelFit fit;
  fit.ratio = ratio;
  // Example: picture 320×240, logical 800×600 at ratio 1.25 gives 1000×750 device pixels, factor
  // min(3, 3) = 3 and offset (20, 15). The factor never drops below 1, so a picture too large for
  // the widget gets a negative offset.
  fit.factor = std::max(1, std::min(w / picture.width(), h / picture.height()));
  fit.offset = {(w - picture.width() * fit.factor) / 2, (h - picture.height() * fit.factor) / 2};
  return fit;
}

QPoint PixelFit::GameAt(QPointF logical) const {
  return {FloorDiv(logical.x() * ratio - offset.x(), factor),
          FloorDiv(logical.y() * ratio - offset.y(), factor)};
}

QPointF PixelFit::LogicalAt(QPoint game) const {
  return QPointF(offset + game * factor) / ratio;
}

QRect PixelFit::LogicalRect(const QRect& game) const {
  // One past the block's bottom-right, so the end covers the whole last block.
  const QPointF end = LogicalAt(game.bottomRight() + QPoint(1, 1));
  return QRectF(LogicalAt(game.topLeft()), end).toAlignedRect();
}

QRect PixelFit::GameRect(const QRect& logical) const {
  const QRectF device(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio);
  const int left = FloorDiv(device.left() - offset.x(), factor);
  const int top = FloorDiv(device.top() - offset.y(), factor);
  const int right = CeilDiv(device.right() - offset.x(), factor);
  const int bottom = CeilDiv(device.bottom() - offset.y(), factor);
  // The right and bottom ends are exclusive after rounding up; QRect's corners are inclusive,
  // hence the minus one.
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace mv
