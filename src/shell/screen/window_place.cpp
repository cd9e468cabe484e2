#include "shell/screen/window_place.h"

#include <algorithm>
#include <optional>

namespace mv {

namespace {

qint64 Overlap(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return static_cast<qint64>(common.width()) * common.height();
}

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

namespace mv {

namespace {

constexpr int kSpacing = 8;

bool Free(const QRect& frame, const QRect& game, const QList<QRect>& placed, const QRect& area) {
  if (!area.contains(frame) || frame.intersects(game)) return false;
  return std::none_of(placed.begin(), placed.end(),
                      [&](const QRect& other) { return frame.intersects(other); });
}

// The first free place for a frame of `size`: beside the game on `side` (1 right, -1 left) in
// columns going outward, each filled from the game's top down (or from as high as the frame fits
// on the area); side 0 is below the game.
std::optional<QRect> FirstFree(QSize size, int side, const QRect& game,
                               const QList<QRect>& placed, const QRect& area) {
  QList<int> xs, ys;
  if (side == 0) {
    xs << game.left();
    ys << game.bottom() + 1 + kSpacing;
  } else {
    xs << (side > 0 ? game.right() + 1 + kSpacing : game.left() - kSpacing - size.width());
    ys << game.top() << area.bottom() + 1 - size.height();
  }
  for (const QRect& r : placed) {
    // Columns further out on this side only: one past a window on the other side would not be.
    if (side > 0 && r.left() > game.right()) xs << r.right() + 1 + kSpacing;
    if (side < 0 && r.right() < game.left()) xs << r.left() - kSpacing - size.width();
    if (side == 0) xs << r.right() + 1 + kSpacing;
    ys << r.bottom() + 1 + kSpacing;
  }
  // Nearest the game first.
  std::sort(xs.begin(), xs.end(), [&](int a, int b) { return side < 0 ? a > b : a < b; });
  std::sort(ys.begin(), ys.end());
  for (const int x : xs)
    for (const int y : ys)
      if (const QRect frame(QPoint(x, y), size); Free(frame, game, placed, area)) return frame;
  return std::nullopt;
}

// The room on a side of the game, across.
int RoomOn(int side, const QRect& game, const QRect& area) {
  if (side > 0) return area.right() - game.right() - kSpacing;
  if (side < 0) return game.left() - area.left() - kSpacing;
  return area.width();
}

// Where no place is free: against the left or the right edge of the screen, at its top, at its
// bottom or below another side window, wherever it covers the least of the game and of the other
// side windows together; at equal cover, on the side with more room, and higher up.
QRect LeastCovering(QSize wanted, int narrowest, int side, const QRect& game,
                    const QList<QRect>& placed, const QRect& area) {
  std::optional<QRect> best;
  qint64 least = 0;
  for (const int s : {side, -side}) {
    const QSize size(std::clamp(RoomOn(s, game, area), narrowest, wanted.width()),
                     wanted.height());
    const int x = s > 0 ? area.right() + 1 - size.width() : area.left();
    QList<int> ys{area.top(), area.bottom() + 1 - size.height()};
    for (const QRect& r : placed) ys << r.bottom() + 1 + kSpacing;
    std::sort(ys.begin(), ys.end());
    for (const int y : ys) {
      const QRect frame(KeptOn(QPoint(x, y), size, area), size);
      qint64 covered = Overlap(frame, game);
      for (const QRect& r : placed) covered += Overlap(frame, r);
      if (!best || covered < least) {
        best = frame;
        least = covered;
      }
    }
  }
  return *best;
}

}  // namespace

QList<QRect> BesideGame(const QRect& game, const QList<SideRoom>& rooms, const QRect& area) {
  const int right = area.right() - game.right();
  const int left = game.left() - area.left();
  const int sides[] = {right >= left ? 1 : -1, right >= left ? -1 : 1, 0};
  QList<QRect> placed;
  for (const SideRoom& room : rooms) {
    const QSize wanted(room.wanted.width(), std::min(room.wanted.height(), area.height()));
    const int narrowest =
        room.narrowest > 0 ? std::min(room.narrowest, wanted.width()) : wanted.width();
    std::optional<QRect> frame;
    for (const int side : sides) {
      // As wide as it would like, else as wide as the side has room for, down to its narrowest.
      const int fitting = std::clamp(RoomOn(side, game, area), narrowest, wanted.width());
      for (const int width : {wanted.width(), fitting}) {
        frame = FirstFree(QSize(width, wanted.height()), side, game, placed, area);
        if (frame) break;
      }
      if (frame) break;
    }
    if (!frame) frame = LeastCovering(wanted, narrowest, sides[0], game, placed, area);
    placed << *frame;
  }
  return placed;
}

}  // namespace mv
