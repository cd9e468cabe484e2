// The player's preferences (Ctrl+Comma, or the button in the help): whether the help opens at
// start, symbols on the block colours, and the tables online with their address. A change takes
// effect at once and is kept at exit.
#pragma once

#include "app/player_options.h"
#include "shell/side_windows/side_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace mv {

class PreferencesWindow : public SideWindow {
  Q_OBJECT
 public:
  PreferencesWindow(QWidget* game, const PlayerOptions& options);

  QCheckBox* HelpAtStartBox() const { return helpAtStart_; }
  QCheckBox* SymbolsBox() const { return symbols_; }
  QCheckBox* OnlineBox() const { return online_; }
  QLineEdit* ServerEdit() const { return server_; }
  // The address typed is not one the program takes: the switch goes back off, and says why.
  void RefuseAddress();

 signals:
  void HelpAtStartChanged(bool on);
  void SymbolsChanged(bool on);
  // The tables online turned on or off, or their address changed while on.
  void OnlineChanged(bool on, const QString& address);

 private:
  void AddOnline(const PlayerOptions& options);

  QCheckBox* helpAtStart_ = nullptr;
  QCheckBox* symbols_ = nullptr;
  QCheckBox* online_ = nullptr;
  QLineEdit* server_ = nullptr;
  QLabel* serverNote_ = nullptr;
};

}  // namespace mv
