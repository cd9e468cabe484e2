// A window that stands beside the game: the help, the table of best games, the preferences. It
// holds nothing up, takes no focus when it opens and covers no part of the game's window, nor
// another of them, where the screen has room; while the player reads it, the game's keys still
// reach the game. It is a window of its own, not one kept above the game: raising the game brings
// the game to the front.
#pragma once

#include <QDialog>

namespace mv {

class SideWindow : public QDialog {
  Q_OBJECT
 public:
  // Owned by the game's window, never modal.
  explicit SideWindow(QWidget* game);

  // Shows the window beside the game and brings it to the front, leaving the focus where it is.
  void ShowBesideGame();

  // Puts the side windows of `game` that are open beside it, in the order they opened, where the
  // screen has room: again whenever the game moves or changes size, so that each keeps its place
  // beside the game.
  static void ArrangeBeside(QWidget* game);
  // The game's scale: a window's wanted size grows with it, as its font does.
  static void SetScale(int scale);

 protected:
  // The size the window would like beside the game, and the narrowest it may be; without it, the
  // window's own size.
  void WantRoom(QSize wanted, int narrowest);
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize wanted_;
  int narrowest_ = 0;
  int opened_ = 0;  // when it opened beside the game, among the others
};

}  // namespace mv
