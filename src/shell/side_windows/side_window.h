// A window that stands beside the game: the help, the table of best games, the preferences. It
// holds nothing up, takes no focus when it opens and covers no part of the game's window where
// the screen has room; while the player reads it, the game's keys still reach the game.
#pragma once

#include <QDialog>

namespace mv {

class SideWindow : public QDialog {
  Q_OBJECT
 public:
  // Owned by the game's window, never modal.
  explicit SideWindow(QWidget* game);

  // Shows the window and brings it to the front, leaving the focus where it is. The first time, it
  // stands on the side of the game where the screen has more room, narrowed to fit there when it
  // can be, so that the well stays in sight; afterwards it stays where the player put it.
  void ShowBesideGame();

 protected:
  // The size the window would like beside the game, and the narrowest it may be; without it, the
  // window's own size.
  void WantRoom(QSize wanted, int narrowest);

 private:
  void PlaceBeside();

  QSize wanted_;
  int narrowest_ = 0;
  bool placed_ = false;
};

}  // namespace mv
