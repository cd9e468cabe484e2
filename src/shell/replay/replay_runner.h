// Plays a replay file into the main window: every input through the window's own entry points,
// at the moment its schedule gives it on the game's clock, with the pictures and dumps the file
// asks for.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

#include "game/state_dump.h"
#include "shell/clock/wake_timer.h"
#include "shell/window/main_window.h"

namespace mv {

class ReplayRunner : public QObject, private ReplayOutput {
  Q_OBJECT
 public:
  // The window's session watches the file; the window must not have started a game yet.
  ReplayRunner(MainWindow& window, Replay replay, QString outDir);
  ~ReplayRunner() override;

  // Plays the whole file on the virtual clock as fast as it goes; returns the exit status.
  int RunFast();
  // Plays the file in real time from the event loop, keeping the player's own input away from the
  // window; Finished reports the exit status.
  void StartRealTime();

  // One step: the next pass due at or before the next event, else the next event.
  // False once the file has been played to its end.
  bool Step() { return window_.session().Step(); }
  // After the last event, or once the window has closed (`end`, or a quit command of the file).
  bool Done() { return window_.session().ReplayDone(); }
  const std::vector<SoundEvent>& Sounds() const { return window_.session().Sounds(); }
  // 0 while everything went right; 1 after a picture, a dump or the settings could not be
  // written.
  int Status() const;

 signals:
  void Finished(int status);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Shot(const ReplayEvent& e) override;
  void Dump(const ReplayEvent& e, const std::string& text) override;
  void WriteFile(const ReplayEvent& e, const QByteArray& data);
  QString OutputPath(const ReplayEvent& e) const;
  // A picture or dump of the file could not be made: the run ends with status 1.
  void Fail(const ReplayEvent& e, const QString& error);
  void Pace();

  MainWindow& window_;
  QString outDir_;
  bool realTime_ = false;
  int status_ = 0;
  QElapsedTimer wall_;
  WakeTimer timer_;
};

// The --play command: reads the file, plays it and returns the program's exit status: 0 when the
// file was played to its end, 1 when an output (the --out folder, a picture, a dump, the settings)
// cannot be written, 2 when it cannot be read or parsed (the message names the line).
int PlayReplayFile(const QString& path, bool fast, const QString& outDir, int scale = 0);

}  // namespace mv
