/*
 * Chooses where a window opens: on the screen area that overlaps the remembered frame most, moved
 * to lie inside it, or centred on the fallback when no area overlaps or nothing was remembered.
 */
#include "shell/window/window_place.h"

#include <algorithm>

namespace mv {

namespace {

qint64 Overlap(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return static_cast<qint64>(common.width()) * common.height();
}

// Clamps the start into the room; when the frame is longer than the room, begin wins, keeping the
// top-left visible. Example: at 1900, length 400, room 0 to 1920 gives 1520.
int KeptIn(int at, int length, int begin, int room) {
  return std::max(begin, std::min(at, begin + room - length));
}

}  // namespace

QPoint Centred(QSize frame, const QRect& area) {
  return {area.left() + (area.width() - frame.width()) / 2,
          area.top() + (area.height() - frame.height()) / 2};
}

QPoint KeptOn(QPoint at, QSize frame, const QRect& area) {
  return {KeptIn(at.x(), frame.width(), area.left(), area.width()),
          KeptIn(at.y(), frame.height(), area.top(), area.height())};
}

Placement PlaceOnScreens(std::optional<QPoint> corner, QSize frame, const QList<QRect>& areas,
                         const QRect& fallback) {
  const QRect* best = nullptr;
  if (corner) {
    const QRect window(*corner, frame);
    for (const QRect& area : areas)
      if (Overlap(window, area) > (best ? Overlap(window, *best) : 0)) best = &area;
  }
  if (!best) return {fallback, Centred(frame, fallback)};
  return {*best, KeptOn(*corner, frame, *best)};
}

bool WindowSystemKnowsPlaces(const QString& platformName) {
  return !platformName.startsWith(QLatin1String("wayland"));
}

}  // namespace mv
