// Plays a replay file into the main window: every input through the window's own entry points,
// at the moment its schedule gives it on the game's clock, with the pictures and dumps the file
// asks for.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/replay_schedule.h"
#include "game/state_dump.h"
#include "shell/clock/wake_timer.h"
#include "shell/window/main_window.h"

namespace mv {

class ReplayRunner : public QObject, private Timeline {
  Q_OBJECT
 public:
  // Takes over the window's clock and sounds; the window must not have started a game yet.
  ReplayRunner(MainWindow& window, Replay replay, QString outDir);
  ~ReplayRunner() override;

  // Plays the whole file on the virtual clock as fast as it goes; returns the exit status.
  int RunFast();
  // Plays the file in real time from the event loop, keeping the player's own input away from the
  // window; Finished reports the exit status.
  void StartRealTime();

  // One step: the next pass due at or before the next event, else the next event.
  // False once the file has been played to its end.
  bool Step();
  // After the last event, or once the window has closed (`end`, or a quit command of the file).
  bool Done();
  const std::vector<SoundEvent>& Sounds() const { return sounds_; }
  // 0 while everything went right; 1 after a picture, a dump or the settings could not be
  // written.
  int Status() const;

 signals:
  void Finished(int status);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // How long until the game's next pass; none while no pass is due or the loop is suspended.
  std::optional<std::uint32_t> PassIn();
  // How long a synchronous sound holds the game: as long as it did where the file was recorded.
  std::uint32_t HoldOf(Sound sound) const;
  std::uint32_t Now() override { return schedule_.Now(); }
  void Play(Sound sound, SoundMode mode) override;
  void Apply(const ReplayEvent& e);
  void SendKey(QObject* target, int vk);
  void WriteFile(const ReplayEvent& e, const QByteArray& data);
  QString OutputPath(const ReplayEvent& e) const;
  // A picture or dump of the file could not be made: the run ends with status 1.
  void Fail(const ReplayEvent& e, const QString& error);
  void Pace();

  MainWindow& window_;
  ReplaySchedule schedule_;
  QString outDir_;
  bool scenarioApplied_ = false;
  bool realTime_ = false;
  int status_ = 0;
  std::vector<SoundEvent> sounds_;
  QElapsedTimer wall_;
  WakeTimer timer_;
};

// The --play command: reads the file, plays it and returns the program's exit status: 0 when the
// file was played to its end, 1 when an output (the --out folder, a picture, a dump, the settings)
// cannot be written, 2 when it cannot be read or parsed (the message names the line).
int PlayReplayFile(const QString& path, bool fast, const QString& outDir, int scale = 0);

}  // namespace mv
