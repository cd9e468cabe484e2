// Form1: the game's one window, with its menus, panels and the loop that drives a game.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "game/game.h"
#include "game/replay_file.h"
#include "shell/client_view.h"
#include "shell/loop_driver.h"
#include "shell/qt_platform.h"
#include "shell/settings.h"
#include "shell/shell_options.h"
#include "shell/sound_player.h"

class QMenu;

namespace mv {

class VersionDialog;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(const ShellOptions& options = ShellOptions::ForProgram());
  ~MainWindow() override;

  Game& game() { return game_; }
  QtPlatform& platform() { return platform_; }
  LoopDriver& driver() { return driver_; }
  ClientView& view() { return *view_; }
  QAction* action(MenuItem item) { return actions_[static_cast<int>(item)]; }
  QMenu* gameMenu() const { return gameMenu_; }
  QMenu* optionMenu() const { return optionMenu_; }
  // The program's folder, ending in a separator, and the settings file written at exit.
  const QString& AppDir() const { return appDir_; }
  const QString& IniPath() const { return settings_.writePath; }
  // The game's picture at its own size, 161 x 331, whatever the scale.
  QImage ClientPicture() const { return view_->Picture(); }
  // Enlarges the client area by a whole scale, 1 to 4; the scale is remembered at exit.
  void SetScale(int scale);
  // Runs a menu command as a click on the item does; a disabled item does nothing.
  void Command(MenuItem item);
  // A panel's mouse event, as the client area reports it (kind: 0 down, 1 move, 2 up).
  void PanelMouse(int kind, int panel, int x, int y) { OnPanelMouse(kind, panel, x, y); }
  SoundPlayer& sound() { return player_; }
  // False when the last save of the settings failed; the old file was then left whole.
  bool SettingsSaved() const { return settingsSaved_; }
  // Saves the settings when the best score has changed since they were last read or saved, so
  // that a new best survives the loss of the display or the session. Every game's end does it.
  void SaveNewBest();

  // Recordings: every input the window hands to the game, once the game clock stands at the
  // moment the input is handled. The event's time is left for the listener to fill in.
  std::function<void(const ReplayEvent&)> onInput;
  // Scenarios: runs right after a start command has begun a game, before its first pass.
  std::function<void()> onGameStart;
  // Replays drive the version box themselves: it opens without holding the caller, and shows only
  // over a visible window.
  void SetVersionBoxModeless(bool on) { modelessVersion_ = on; }
  VersionDialog* VersionBox() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load(const ShellOptions& options);
  void Unload();
  void BuildMenus();
  void SyncMenu(MenuItem item);
  void ShowVersion();
  void VersionClosed(bool frozen);
  void Notify(ReplayEvent event);
  void CentreOnScreen();
  void OnPanelMouse(int kind, int panel, int x, int y);
  // A key the game polls; false for any other key, and for auto-repeats.
  bool HandleKey(QKeyEvent* event, bool down);

  QtPlatform platform_;
  Game game_;
  LoopDriver driver_;
  SoundPlayer player_;
  ClientView* view_ = nullptr;
  QMenu* gameMenu_ = nullptr;
  QMenu* optionMenu_ = nullptr;
  std::array<QAction*, kMenuItems> actions_{};
  QString appDir_;
  SettingsPlace settings_;
  bool unloaded_ = false;
  bool settingsSaved_ = true;
  std::string savedHighScore_;
  bool modelessVersion_ = false;
  QPointer<VersionDialog> versionBox_;
  int chosenScale_ = 0;
};

}  // namespace mv
