// The tables online while the player has them on: every game played in the window is recorded
// as --record records; today's game, and a game that enters the ten best, are kept in the
// settings' folder until they are sent (the same day) to today's table or the best of all time,
// the tables show in the window of the ten best, and any row is watched in a window of its own as
// --play plays it. Only a player's action sends anything: the room asks the server nothing until
// the window of the ten best opens or the player presses one of its buttons.
#pragma once

#include <QDir>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/replay_file.h"
#include "shell/online/online_client.h"
#include "shell/online/online_tables.h"

namespace mv {

class MainWindow;

class OnlineRoom : public QObject {
  Q_OBJECT
 public:
  // At most this many games wait to be sent, of both tables; the oldest goes first.
  static constexpr int kMaxKept = 8;

  // `address` is one ServerAddress gave; the kept games live in `keepDir`. The window owns the
  // room and ends it before its own members go.
  OnlineRoom(MainWindow& window, const QString& address, QDir keepDir, QString name);
  ~OnlineRoom() override;

  const QString& Address() const { return address_; }
  // Puts the tables under the local ten best of the window `box` and fills today's.
  void Attach(QWidget* box);
  OnlineTables* Tables() const { return tables_; }
  bool PlayingToday() const;
  // The window of a watched game, while it is open.
  QWidget* Watched() const { return watched_; }

  // The name the player submitted under, to be kept with the options.
  std::function<void(const QString&)> onName;
  // Makes the window a recording plays in: by default one on the program's own folders that
  // writes nothing and plays no sound.
  std::function<MainWindow*()> makeWatchWindow;

 signals:
  // A watched game was played to its end, or could not be.
  void WatchEnded(int status);

 private:
  struct Kept {
    QString file;
    bool daily = true;
    QString date;
    QString token;
    QByteArray recording;
    qint64 score = 0;
  };

  void PlayToday();
  // A game in play ends first, once the player agrees.
  void AskToEndTheGame();
  void AskForToday();
  // Today's game starts once the day's seed is here and the game before it has ended.
  void StartTodayWhenIdle();
  // A game ended: today's, or one that entered the ten best (from 0; -1 for none), is kept until
  // it is sent.
  void GameRecorded(const Replay& replay, int rank);
  void Fill();
  void Submit(const QString& name);
  void Watch(qint64 id);
  void ShowRecording(const QByteArray& text);
  // Says a failure in the window once, not again for every request after it.
  void Fail(const QString& error);
  void OfferKept();
  std::vector<Kept> KeptGames() const;
  void Keep(bool daily, const QByteArray& recording, qint64 score);

  MainWindow& window_;
  QString address_;
  OnlineClient client_;
  QDir keepDir_;
  QString name_;
  QPointer<OnlineTables> tables_;
  QPointer<QWidget> watched_;
  QPointer<QObject> runner_;
  // Today's game, from its seed's arrival until it is kept; `today_` while it is the game
  // recorded, `dayDue_` while it waits for the game before it to end.
  DailyGame day_;
  bool today_ = false;
  bool dayDue_ = false;
  QPointer<QWidget> askToEnd_;
  // The day of the tables shown, and the player's own entry there.
  QString date_;
  qint64 own_ = 0;
  bool failing_ = false;
};

// Gives the window its tables online, made whenever the player turns them on.
void GoOnline(MainWindow& window);

}  // namespace mv
