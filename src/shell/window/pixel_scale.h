// The game's picture enlarged by a whole factor, so that every game pixel is a square block of
// device pixels: no smoothing, and a mouse position maps back to exactly one game pixel.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "app/scale_choice.h"

namespace mv {

inline PixelSize SizeOf(QSize size) {
  return {size.width(), size.height()};
}

// Where the picture stands on a widget whose device pixels are `ratio` times its logical ones.
struct PixelFit {
  int factor = 1;  // device pixels per game pixel, each way
  QPoint offset;   // the picture's top-left, in device pixels from the widget's
  qreal ratio = 1;

  // The game pixel under a logical point; outside the picture it lies outside the game's area.
  QPoint GameAt(QPointF logical) const;
  // The logical point where a game pixel's block begins.
  QPointF LogicalAt(QPoint game) const;
  // The smallest logical rectangle that covers the blocks of a rectangle of game pixels.
  QRect LogicalRect(const QRect& game) const;
  // The game pixels whose blocks a logical rectangle touches.
  QRect GameRect(const QRect& logical) const;
};

// The largest whole factor at which the picture fits the widget's device pixels; a fractional
// ratio leaves a margin, shared out evenly around the picture (the odd pixel goes right and down).
PixelFit FitPixels(QSize picture, QSize logical, qreal ratio);

}  // namespace mv
