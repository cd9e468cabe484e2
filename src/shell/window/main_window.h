// Form1: the game's one window, with its menus, panels and the loop that drives a game.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/best_games.h"
#include "app/settings.h"
#include "game/game.h"
#include "game/replay_file.h"
#include "shell/clock/loop_driver.h"
#include "shell/clock/qt_platform.h"
#include "shell/files/settings_file.h"
#include "shell/input/gamepad.h"
#include "shell/sound/sound_player.h"
#include "shell/start/shell_options.h"
#include "shell/window/client_view.h"
#include "shell/window/game_accessible.h"
#include "shell/window/window_place.h"
#include "view/colour_symbols.h"

class QMenu;

namespace mv {

class HelpWindow;
class BestGamesWindow;
class VersionDialog;
class PreferencesWindow;
class OnlineRoom;

class MainWindow : public QMainWindow, private QtPlatform::Listener {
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
  // Enlarges the client area by a whole scale, 1 to 4, or the largest that fits the screen (with a
  // note saying so); the scale used is remembered at exit.
  void SetScale(int scale);
  // The same for this run only, as for watching a replay larger: nothing is remembered.
  void ScaleForThisRun(int scale);
  // Runs a menu command as a click on the item does; a disabled item does nothing.
  void Command(MenuItem item);
  // A panel's mouse event, as the client area reports it.
  void PanelMouse(MouseAction action, int panel, int x, int y) {
    OnPanelMouse(action, panel, x, y);
  }
  SoundPlayer& sound() { return player_; }
  Gamepad& gamepad() { return gamepad_; }
  // The table of the ten best games and its window (Ctrl+H), which opens without holding the game.
  const BestGames& bestGames() const { return best_; }
  void ShowBestGames();
  BestGamesWindow* BestGamesBox() const;
  // False when the last save of the settings failed; the old file was then left whole.
  bool SettingsSaved() const { return settingsSaved_; }
  // The window shows a recording, not a game of the player's: a game's end saves nothing.
  void SetWatchingRecording(bool on) { watching_ = on; }

  // Recordings: every input the window hands to the game, once the game clock stands at the
  // moment the input is handled. The event's time is left for the listener to fill in.
  std::function<void(const ReplayEvent&)> onInput;
  // Recordings: a synchronous sound has held the game for this many milliseconds.
  std::function<void(Sound, std::uint32_t)> onHold;
  // Scenarios: runs right after a start command has begun a game, before its first pass.
  std::function<void()> onGameStart;
  // Replays drive the version box themselves: it opens without holding the caller, and shows only
  // over a visible window.
  void SetVersionBoxModeless(bool on) { modelessVersion_ = on; }
  VersionDialog* VersionBox() const;
  // The "how to play" window while it is open, else null.
  HelpWindow* Help() const;
  // Opens the help beside the window while the player wants it at start.
  void ShowHelpAtStart();
  // The same once the window's first frame is on the screen (at once if it is already), so that
  // building the help does not hold that frame back.
  void ShowHelpAfterFirstFrame();
  bool HelpAtStart() const;
  const PlayerOptions& Options() const { return options_; }
  // The preferences (Ctrl+Comma), beside the game; null while they are closed.
  PreferencesWindow* Preferences() const;
  // The tables online while the player has them on, else null: no request is made without them.
  OnlineRoom* Online() const { return online_.get(); }
  // Turns the tables online on at `address`, or off; false when the address is not one to use.
  bool SetOnline(bool on, const QString& address);

 signals:
  // Every sound the game asks for, heard or not, at the game tick it asks; for recordings, replays
  // and tests.
  void SoundRequested(Sound sound, SoundMode mode);

 protected:
  bool event(QEvent* event) override;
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
  // What the window's first frame does without: it follows that frame.
  void AfterFirstFrame();
  void ShowIcon();
  void VersionClosed(bool frozen);
  void ShowHelp();
  void ShowPreferences();
  void SetHelpAtStart(bool on);
  void ApplyOnline();
  void Notify(ReplayEvent event);
  // The largest scale up to `wanted` that fits the screen, shown at once; returns it.
  int FitScale(int wanted);
  void ChooseScale(int wanted);
  // A one-line note on the standard error when the screen held less than was asked for.
  void NoteFit(int wanted) const;
  QSize KnownFrame() const;
  QSize FrameExtra() const;
  Placement Placed() const;
  void Place();
  bool MovedByPlayer() const;
  WindowMemory Memory() const;
  ProfileFile StoredSettings() const;
  bool SaveSettings();
  void OnPanelMouse(MouseAction action, int panel, int x, int y);
  // A key the game polls; false for any other key, and for auto-repeats.
  bool HandleKey(QKeyEvent* event, bool down);
  // A key the game polls went down or up at one of its sources; the game and a recording hear of
  // it only when the key as a whole changes.
  void KeyInput(int vk, KeySource source, bool down);
  // Window-wide keys that the menus do not show; false for any other key.
  bool HandleShortcut(QKeyEvent* event);
  void GamepadStart();
  void FocusChanged();
  void ReleaseKeys();
  bool RecordGame();
  void GameEnded();

  // What the game asks of the window through its platform.
  void PlayGameSound(Sound sound, SoundMode mode) override;
  void GameSoundRequested(Sound sound, SoundMode mode) override {
    emit SoundRequested(sound, mode);
  }
  void RefreshClient(int x, int y, int w, int h) override;
  void MenuStateChanged(MenuItem item) override {
    SyncMenu(item);
    AnnounceChanges(view_);
  }
  void UnloadRequested() override { close(); }
  void GameHasEnded() override { GameEnded(); }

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
  bool watching_ = false;
  std::string savedHighScore_;
  bool modelessVersion_ = false;
  bool firstFrameShown_ = false;
  bool helpAfterFirstFrame_ = false;
  bool iconShown_ = false;
  QPointer<VersionDialog> versionBox_;
  QPointer<HelpWindow> help_;
  Gamepad gamepad_;
  BestGames best_;
  QPointer<BestGamesWindow> bestBox_;
  int chosenScale_ = 0;
  std::optional<QPoint> savedPosition_;
  QPoint placedAt_;  // where the program last put the window
  bool movedByPlayer_ = false;
  PlayerOptions options_;
  ColourSymbols symbols_;
  QPointer<PreferencesWindow> preferences_;
  // A window that plays a recording back takes no part in the tables online.
  bool mayGoOnline_ = true;
  // Last, so that it goes first: it gives the window's hooks back as it ends.
  std::unique_ptr<OnlineRoom> online_;
};

}  // namespace mv
