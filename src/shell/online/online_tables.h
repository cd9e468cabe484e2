// The tables online in the window of the ten best games, under the local table: a switch between
// today's table and the best of all time, the player's own row highlighted, "Watch" for the chosen
// row, the button of today's game, and the name and Submit button while a game waits to be sent.
#pragma once

#include <QWidget>
#include <vector>

#include "shell/online/online_client.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;
class QWidget;

namespace mv {

class OnlineTables : public QWidget {
  Q_OBJECT
 public:
  enum Board { kToday, kAllTime };

  explicit OnlineTables(QWidget* parent);

  // The rows of a table; the row of `own` (an entry's id, 0 for none) is highlighted and shown.
  void Fill(const std::vector<OnlineEntry>& entries, qint64 own);
  Board Shown() const;
  // A line for the player: what the window is doing, or what went wrong.
  void Say(const QString& words);
  // A game waits to be sent: what it is, and the name last used.
  void Offer(const QString& what, const QString& name);
  void Withdraw();
  void Busy(bool busy);

  QPushButton* PlayTodayButton() const { return playToday_; }
  QPushButton* WatchButton() const { return watch_; }
  QPushButton* SubmitButton() const { return submit_; }
  QLineEdit* NameEdit() const { return name_; }
  QLabel* Status() const { return status_; }
  QTabBar* Switch() const { return switch_; }
  QTableWidget* Table() const { return table_; }

 signals:
  void PlayToday();
  void BoardChosen(Board board);
  void Watch(qint64 id);
  void Submit(const QString& name);

 private:
  qint64 ChosenId() const;

  QPushButton* playToday_ = nullptr;
  QPushButton* watch_ = nullptr;
  QPushButton* submit_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* offer_ = nullptr;
  QWidget* sending_ = nullptr;
  QLabel* status_ = nullptr;
  QTabBar* switch_ = nullptr;
  QTableWidget* table_ = nullptr;
};

}  // namespace mv
