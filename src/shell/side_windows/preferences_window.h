// The player's preferences (Ctrl+Comma, or the button in the help): whether the help opens at
// start, and symbols on the block colours. A change takes effect at once and is kept at exit.
#pragma once

#include "app/player_options.h"
#include "shell/side_windows/side_window.h"

class QCheckBox;

namespace mv {

class PreferencesWindow : public SideWindow {
  Q_OBJECT
 public:
  PreferencesWindow(QWidget* game, const PlayerOptions& options);

  QCheckBox* HelpAtStartBox() const { return helpAtStart_; }
  QCheckBox* SymbolsBox() const { return symbols_; }

 signals:
  void HelpAtStartChanged(bool on);
  void SymbolsChanged(bool on);

 private:
  QCheckBox* helpAtStart_ = nullptr;
  QCheckBox* symbols_ = nullptr;
};

}  // namespace mv
