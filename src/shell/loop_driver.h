// Runs the game's passes from Qt's event loop. Between passes the thread sleeps until the earliest
// moment something is due, or until an event arrives; it never spins.
#pragma once

#include <QObject>
#include <QTimer>

#include "game/game.h"

namespace mv {

class LoopDriver : public QObject {
  Q_OBJECT
 public:
  explicit LoopDriver(Game& game, QObject* parent = nullptr);
  // Something may have changed (a command, a key): run what is due now and plan the next wakeup.
  void Poke();
  // While a modal box is open the game stands still.
  void Suspend(bool on);
  bool Suspended() const { return suspended_; }
  int Wakeups() const { return wakeups_; }

 private:
  void Wake();
  void Plan();

  Game& game_;
  QTimer timer_;
  bool suspended_ = false;
  bool running_ = false;
  int wakeups_ = 0;
};

}  // namespace mv
