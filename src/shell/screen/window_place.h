// Where the window stands among the screens: centred at first, back where the player left it at
// the next start, and wholly on a screen whenever it fits one.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace mv {

// The top-left corner that centres a frame on an area.
QPoint Centred(QSize frame, const QRect& area);

// The top-left corner nearest to `at` that keeps the whole frame on the area; a frame larger than
// the area keeps its top-left corner, with the title bar, on it.
QPoint KeptOn(QPoint at, QSize frame, const QRect& area);

// Where a window goes, and the screen area it belongs on: at its corner, moved just enough to lie
// wholly on the screen area it overlaps most; centred on `fallback` when no corner is known, or
// when the window overlaps no screen any more (its screen was disconnected).
struct Placement {
  QRect area;
  QPoint at;
};
Placement PlaceOnScreens(std::optional<QPoint> corner, QSize frame, const QList<QRect>& areas,
                         const QRect& fallback);

// False where the window system never tells a client where its window stands, nor lets it choose
// (Wayland): a place there is neither remembered nor taken, and the one kept from another window
// system stays for the next start there.
bool WindowSystemKnowsPlaces(const QString& platformName);

}  // namespace mv

namespace mv {

// A window beside the game: the size it would like, and the narrowest it may be.
struct SideRoom {
  QSize wanted;
  int narrowest = 0;
};

// Where the windows beside the game go, in the order they opened, as frames: each on the side of
// the game with more room (right or left), stacked down from the game's top and then in columns
// further out, else on the other side, else below the game; narrowed to fit where that helps.
// None covers the game or another; one that finds no such place stands against the left or the
// right edge of the screen, where it covers the least of the game and of the others.
QList<QRect> BesideGame(const QRect& game, const QList<SideRoom>& rooms, const QRect& area);

}  // namespace mv
