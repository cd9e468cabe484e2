// The "how to play" window that F1 opens. It stands beside the game and holds nothing up: the game
// goes on running, paused or idle as it was, and the window closes with Escape or its button.
#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace mv {

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* owner);

  QTextBrowser* Text() const { return text_; }
  QPushButton* CloseButton() const { return close_; }

 private:
  void PlaceBeside(const QWidget* owner);

  QTextBrowser* text_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace mv
