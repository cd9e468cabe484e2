// The "how to play" window that F1 opens. It stands beside the game and holds nothing up: the game
// goes on running, paused or idle as it was, and the window closes with Escape or its button.
#pragma once

#include "shell/side_windows/side_window.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

namespace mv {

class HelpWindow : public SideWindow {
  Q_OBJECT
 public:
  // `atStart`: whether the window opens when the program starts, as its check box shows.
  HelpWindow(QWidget* owner, bool atStart);

  QTextBrowser* Text() const { return text_; }
  QPushButton* CloseButton() const { return close_; }
  QCheckBox* AtStartBox() const { return atStart_; }
  QPushButton* PreferencesButton() const { return preferences_; }
  // The preferences may change what the check box shows.
  void SetAtStart(bool on);

 signals:
  // The player ticked or cleared "Show at start".
  void AtStartChanged(bool on);
  void PreferencesAsked();

 private:
  QTextBrowser* text_ = nullptr;
  QPushButton* close_ = nullptr;
  QCheckBox* atStart_ = nullptr;
  QPushButton* preferences_ = nullptr;
};

}  // namespace mv
