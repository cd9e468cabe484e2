// Form1: the game's one window, with its menus, panels and the loop that drives a game.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <array>
#include <memory>

#include "game/game.h"
#include "shell/client_view.h"
#include "shell/loop_driver.h"
#include "shell/qt_platform.h"

namespace mv {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow();
  ~MainWindow() override;

  Game& game() { return game_; }
  QtPlatform& platform() { return platform_; }
  LoopDriver& driver() { return driver_; }
  ClientView& view() { return *view_; }
  QAction* action(MenuItem item) { return actions_[static_cast<int>(item)]; }
  // The client area as it is shown, 161 x 331.
  QImage ClientPicture() const { return view_->Picture(); }
  // Runs a menu command as a click on the item does; a disabled item does nothing.
  void Command(MenuItem item);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void SyncMenu(MenuItem item);
  void OnPanelMouse(int kind, int panel, int x, int y);

  QtPlatform platform_;
  Game game_;
  LoopDriver driver_;
  ClientView* view_ = nullptr;
  std::array<QAction*, kMenuItems> actions_{};
};

}  // namespace mv
