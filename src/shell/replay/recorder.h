// Records a live game of the window into a replay file, written when the window closes.
#pragma once

#include <QString>
#include <functional>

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
  // After a failed write: says in a box what failed and lets the player save the recording in
  // another file, as often as it takes, or give it up.
  void OfferToSaveElsewhere();
  // Asks the player for the file to save in instead of `failed`; empty when they give up. A file
  // dialog unless a test puts its own.
  std::function<QString(const QString& failed)> chooseFile;

 private:
  MainWindow& window_;
  QString path_;
  bool ok_ = true;
  QString error_;
};

}  // namespace mv
