// A small window with the table of the ten best games; the game that entered it last in this run is
// highlighted. It does not hold the game: play goes on while it is open.
#pragma once

#include "app/best_games.h"
#include "shell/side_windows/side_window.h"

class QTableWidget;

namespace mv {

class BestGamesWindow : public SideWindow {
  Q_OBJECT
 public:
  explicit BestGamesWindow(QWidget* parent);
  // Fills the ten ranks from the table; an empty rank stays blank.
  void Fill(const BestGames& table);
  QTableWidget* Table() const { return table_; }

 protected:
  // A font of another size (the game's scale) sizes the table again.
  void changeEvent(QEvent* event) override;

 private:
  void FillRank(int row, const BestGame* game, bool latest);

  QTableWidget* table_ = nullptr;
  BestGames shown_;
};

}  // namespace mv
