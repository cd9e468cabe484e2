// While a window beside the game is active, the game's keys still reach the game: the keys it
// polls, the window's shortcuts and F1. Escape, Tab, Return, the page keys and keys held with Alt
// stay the side window's, so it can still be closed, scrolled and worked from the keyboard.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace mv {

class GameKeys : public QObject {
 public:
  // Watches every window the application has; `game` hears the keys as its own key events, and
  // `lost` runs when a side window loses the focus with keys the game may still hold.
  GameKeys(QWidget* game, std::function<void()> lost);

  // A key that belongs to the game even where another window has the focus.
  static bool ForTheGame(const QKeyEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InSideWindow(QObject* watched) const;

  QWidget* game_;
  std::function<void()> lost_;
};

}  // namespace mv
