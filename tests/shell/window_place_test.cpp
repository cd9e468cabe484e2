// Where the window stands: centred at first, back where the player left it while that place is
// still on a connected screen, and wholly on its screen.
#include "shell/screen/window_place.h"

#include "shell/window_fixture.h"

namespace mv::test {
namespace {

// The test screens: a large one on the left, one of 1280 x 960 on its right.
const QRect kLarge(0, 0, 1600, 1500);
const QRect kSmall(1600, 0, 1280, 960);

// Side windows opened beside a game on a screen's area, and the frames they should take.
struct PlaceCase {
  const char* what;
  QRect area;
  QRect game;
  QList<SideRoom> rooms;
  QList<QRect> places;
};

// The frames the case's windows take: those it expects, each wholly on the screen.
QList<QRect> Placed(const PlaceCase& c) {
  const QList<QRect> places = BesideGame(c.game, c.rooms, c.area);
  EXPECT_EQ(places, c.places) << c.what;
  for (const QRect& place : places) EXPECT_TRUE(c.area.contains(place)) << c.what;
  return places;
}

// The windows beside the game, in the order they opened: on the side with more room, stacked
// down from the game's top, then in a column further out, then on the other side, then below;
// narrowed where that lets one stand beside the game. None covers the game or another.
TEST(WindowPlaceTest, SideWindowsStandBesideTheGameWithoutCoveringIt) {
  const QRect wide(0, 0, 1600, 1000);
  const SideRoom help{QSize(460, 520), 200};
  const SideRoom table{QSize(330, 300), 0};
  const SideRoom prefs{QSize(300, 150), 0};
  const PlaceCase cases[] = {
      {"right, below the first, then further out", wide, QRect(500, 100, 171, 400),
       {help, table, prefs},
       {QRect(679, 100, 460, 520), QRect(679, 628, 330, 300), QRect(1017, 628, 300, 150)}},
      {"left where it has more room", wide, QRect(1200, 100, 171, 400), {help, table},
       {QRect(732, 100, 460, 520), QRect(862, 628, 330, 300)}},
      {"narrowed to the room beside", QRect(0, 0, 640, 480), QRect(230, 0, 171, 400), {help},
       {QRect(409, 0, 231, 480)}},
      {"below, where neither side has room", QRect(0, 0, 300, 1000), QRect(0, 0, 171, 400),
       {help}, {QRect(0, 408, 300, 520)}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QList<QRect> places = Placed(c);
    for (qsizetype i = 0; i < places.size(); ++i) {
      EXPECT_FALSE(places[i].intersects(c.game)) << i;
      for (qsizetype j = 0; j < i; ++j) EXPECT_FALSE(places[i].intersects(places[j])) << i << j;
    }
  }
}

// Where a large scale leaves no room beside or below the game, each stands against the left or
// the right edge of the screen, narrowed as far as it may be, where it covers the least of the
// game and of the others together: at equal cover on the side with more room, and higher up.
TEST(WindowPlaceTest, WithoutRoomSideWindowsCoverTheLeast) {
  const SideRoom small{QSize(300, 200), 0};
  const PlaceCase cases[] = {
      {"a tall game in the middle of the screen", QRect(0, 0, 1600, 1200),
       QRect(559, 80, 483, 1060),
       {{QSize(704, 1300), 700}, {QSize(883, 606), 0}, {QSize(739, 615), 0}},
       {QRect(0, 0, 700, 1200), QRect(717, 0, 883, 606), QRect(861, 585, 739, 615)}},
      {"stacked on one side, then on the other", QRect(0, 0, 640, 480),
       QRect(200, 0, 240, 480), {small, small, small},
       {QRect(340, 0, 300, 200), QRect(340, 208, 300, 200), QRect(0, 0, 300, 200)}},
  };
  for (const PlaceCase& c : cases) Placed(c);
}

TEST(WindowPlaceTest, RememberedCornerWhileItsScreenIsThereElseCentred) {
  const QSize frame(171, 400);
  const QPoint centred((1600 - 171) / 2, (1500 - 400) / 2);
  struct Case {
    const char* what;
    std::optional<QPoint> saved;
    QRect area;
    QPoint at;
  };
  const Case cases[] = {
      {"nothing remembered", std::nullopt, kLarge, centred},
      {"on the first screen", QPoint(100, 100), kLarge, {100, 100}},
      {"on the second screen", QPoint(1700, 50), kSmall, {1700, 50}},
      {"over its bottom right corner", QPoint(2800, 900), kSmall, {2880 - 171, 960 - 400}},
      {"mostly on the second", QPoint(1550, 10), kSmall, {1600, 10}},
      {"partly left of the first", QPoint(-100, 20), kLarge, {0, 20}},
      {"its screen is gone", QPoint(5000, 5000), kLarge, centred},
      {"just beyond the second", QPoint(2880, 0), kLarge, centred},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Placement p = PlaceOnScreens(c.saved, frame, {kLarge, kSmall}, kLarge);
    EXPECT_EQ(p.area, c.area);
    EXPECT_EQ(p.at, c.at);
  }
  // Taller than the screen: the title bar stays on it.
  EXPECT_EQ(PlaceOnScreens(QPoint(1700, 300), {171, 1200}, {kLarge, kSmall}, kLarge).at,
            QPoint(1700, 0));
}

// Wayland never says where a window stands: a place there would be made up.
TEST(WindowPlaceTest, NoPlaceIsKeptUnderWayland) {
  for (const char* name : {"xcb", "offscreen", "windows", "cocoa"})
    EXPECT_TRUE(WindowSystemKnowsPlaces(QString::fromLatin1(name))) << name;
  for (const char* name : {"wayland", "wayland-egl"})
    EXPECT_FALSE(WindowSystemKnowsPlaces(QString::fromLatin1(name))) << name;
}

class WindowPositionTest : public WindowTest {};

TEST_F(WindowPositionTest, PositionComesBackFromTheFileAndIsWrittenOnceMoved) {
  struct Case {
    QByteArray file;
    QRect screen;              // where the window opens
    std::optional<QPoint> at;  // exactly where, when known
  };
  const Case cases[] = {
      {"[VIEW]\nLEFT=1700\nTOP=30\n", kSmall, QPoint(1700, 30)},
      {"[VIEW]\nLEFT=200\nTOP=-5\n", kLarge, QPoint(200, 0)},
      {"[VIEW]\nLEFT=9000\nTOP=9000\n", kLarge, std::nullopt},
      {"[VIEW]\nLEFT=1700\nTOP=x\n", kLarge, std::nullopt},
      {"", kLarge, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    QFile::remove(AppIni());
    if (!c.file.isEmpty()) WriteAll(AppIni(), c.file);
    Open();
    EXPECT_TRUE(c.screen.contains(window->frameGeometry()));
    if (c.at) {
      EXPECT_EQ(window->pos(), *c.at);
    }
    window->move(1650, 60);  // the player drags it onto the other screen
    window->close();
    const QByteArray written = ReadAll(AppIni());
    EXPECT_TRUE(written.contains("LEFT=1650\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("TOP=60\n")) << written.toStdString();
  }
  Open();
  EXPECT_EQ(window->pos(), QPoint(1650, 60));
}

}  // namespace
}  // namespace mv::test
