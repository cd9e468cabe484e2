// Records a live game of the window into a replay file, written when the window closes.
#pragma once

#include <QString>

#include "shell/window/main_window.h"

namespace mv {

class Recorder {
 public:
  // Starts recording before the window's first game, with a fresh seed for the block generator.
  Recorder(MainWindow& window, QString path);
  const Replay& Recording() const { return *window_.session().Recorded(); }
  bool Save();
  // False once writing the file has failed.
  bool Ok() const { return ok_; }

 private:
  MainWindow& window_;
  QString path_;
  bool ok_ = true;
};

}  // namespace mv
