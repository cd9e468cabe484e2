// Records a live game into a replay file: a fresh seed for the block generator, and every input at
// the game tick of the pass that saw it. The game's clock depends only on those inputs and their
// ticks, so playing the file back reproduces the game exactly.
#pragma once

#include <QString>

#include "game/replay_file.h"
#include "shell/window/main_window.h"

namespace mv {

class Recorder {
 public:
  // Starts recording before the window's first game; the file is written when the window closes.
  Recorder(MainWindow& window, QString path);
  const Replay& Recording() const { return replay_; }
  bool Save();
  // False once writing the file has failed.
  bool Ok() const { return ok_; }

 private:
  void Record(ReplayEvent event);

  MainWindow& window_;
  QString path_;
  Replay replay_;
  bool started_ = false;
  bool ok_ = true;
};

}  // namespace mv
