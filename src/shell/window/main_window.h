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
#include "app/session.h"
#include "shell/clock/machine_clock.h"
#include "shell/files/settings_file.h"
#include "shell/input/gamepad.h"
#include "shell/sound/sound_player.h"
#include "shell/files/shell_options.h"
#include "shell/window/client_view.h"
#include "shell/window/game_accessible.h"
#include "shell/screen/window_place.h"

class QMenu;

namespace mv {

class Game;
class HelpWindow;
class BestGamesWindow;
class VersionDialog;
class PreferencesWindow;

// The window is the session's Qt front end: the machine's clock and timer, the sound player, the
// client view, the menus, the settings file, and the window's own input and side windows.
class MainWindow : public QMainWindow, private FrontEnd {
  Q_OBJECT
 public:
  explicit MainWindow(const ShellOptions& options = ShellOptions::ForProgram());
  ~MainWindow() override;

  Session& session() { return session_; }
  // The game itself, for tests that set up boards and states directly.
  Game& game() { return session_.GameForTests(); }
  // The machine's clock, which a test may replace.
  MachineClock& clock() { return clock_; }
  // Where the settings are read and written; a replay writes them into its output folder.
  SettingsStore& Store() override { return *store_; }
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
  // Whether the symbols are on the block colours.
  bool SymbolsShown() const { return session_.ColourSymbolsShown(); }
  // Where the player never chose a scale: the largest at which the window takes at most half the
  // screen's height, so that the game reads at a glance; nothing is remembered.
  void ScaleForFirstStart();
  // Runs a menu command as a click on the item does; a disabled item does nothing.
  void Command(MenuItem item);
  // A panel's mouse event, as the client area reports it.
  void PanelMouse(MouseAction action, int panel, int x, int y) {
    OnPanelMouse(action, panel, x, y);
  }
  SoundPlayer& sound() { return player_; }
  Gamepad& gamepad() { return gamepad_; }
  // The table of the ten best games and its window (Ctrl+H), which opens without holding the game.
  const BestGames& bestGames() const { return session_.Best(); }
  void ShowBestGames();
  BestGamesWindow* BestGamesBox() const;
  // False when the last save of the settings failed; the old file was then left whole.
  bool SettingsSaved() const { return session_.SettingsOk(); }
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
  // Makes the tables online at an address the player chose.
  using OnlineMaker = std::function<std::unique_ptr<QObject>(const QString& address)>;
  // The tables online come from `maker` (GoOnline), made while the player has them on and made
  // again when the address changes; a window that plays a recording back takes no part.
  void MakeOnlineWith(OnlineMaker maker);
  // The tables online while the player has them on, else null: no request is made without them.
  QObject* Online() const { return online_.get(); }
  // Turns the tables online on at `address`, or off; false when the address is not one to use.
  bool SetOnline(bool on, const QString& address);
  // The name the player last submitted a game under, kept with the options.
  void KeepName(const QString& name) { options_.name = name.toStdString(); }

 signals:
  // Every sound the game asks for, heard or not, at the game tick it asks; for recordings, replays
  // and tests.
  void SoundRequested(Sound sound, SoundMode mode);
  // The window of the ten best was filled and is about to show.
  void BestGamesShown(QWidget* box);
  // A command of the menus was enabled or disabled, checked or cleared, and its menu follows.
  void MenuSynced(MenuItem item);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load(const ShellOptions& options);
  void BuildMenus();
  void SyncMenu(MenuItem item);
  void ShowVersion();
  // What the window's first frame does without: it follows that frame.
  void AfterFirstFrame();
  void ShowIcon();
  void VersionClosed();
  void ShowHelp();
  void ShowPreferences();
  void SetHelpAtStart(bool on);
  void ApplyOnline();
  // The largest scale up to `wanted` that fits the screen, shown at once; returns it.
  int FitScale(int wanted);
  // The same within `room` instead of the screen's available area.
  int FitScale(int wanted, QSize room);
  void ChooseScale(int wanted);
  void ScaleFont(int scale);
  // A one-line note on the standard error when the screen held less than was asked for.
  void NoteFit(int wanted) const;
  QSize KnownFrame() const;
  QSize FrameExtra() const;
  Placement Placed() const;
  void Place();
  bool MovedByPlayer() const;
  ProfileFile StoredSettings();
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

  // The window's side of the session.
  std::uint32_t WallClock() override { return clock_.Now(); }
  void ArmWakeup(int ms) override { clock_.Arm(ms); }
  LocalTime LocalNow() override;
  void PlaySound(Sound sound, SoundMode mode) override { player_.Play(sound, mode); }
  std::uint32_t SoundLength(Sound sound) override { return player_.LengthMs(sound); }
  void ShowRect(int x, int y, int w, int h) override;
  void MenuChanged(MenuItem item) override {
    SyncMenu(item);
    AnnounceChanges(view_);
    emit MenuSynced(item);
  }
  WindowMemory Memory() override;
  PlayerOptions Chosen() override { return options_; }
  void CloseRequested() override { close(); }
  void VersionBoxOpened() override { ShowVersion(); }
  void VersionBoxClosed() override;
  void EnteredBestGames(int rank) override;
  void SoundAsked(Sound sound, SoundMode mode) override { emit SoundRequested(sound, mode); }
  int ColorDepth() override;

  MachineClock clock_;
  std::unique_ptr<SettingsFile> store_;
  Session session_{*this};
  SoundPlayer player_;
  ClientView* view_ = nullptr;
  QMenu* gameMenu_ = nullptr;
  QMenu* optionMenu_ = nullptr;
  std::array<QAction*, kMenuItems> actions_{};
  QString appDir_;
  SettingsPlace settings_;
  bool unloaded_ = false;
  bool modelessVersion_ = false;
  bool firstFrameShown_ = false;
  bool helpAfterFirstFrame_ = false;
  bool iconShown_ = false;
  QPointer<VersionDialog> versionBox_;
  QPointer<HelpWindow> help_;
  Gamepad gamepad_;
  QPointer<BestGamesWindow> bestBox_;
  int chosenScale_ = 0;
  std::optional<QPoint> savedPosition_;
  QPoint placedAt_;  // where the program last put the window
  bool movedByPlayer_ = false;
  PlayerOptions options_;
  QPointer<PreferencesWindow> preferences_;
  // A window that plays a recording back takes no part in the tables online.
  bool mayGoOnline_ = true;
  OnlineMaker onlineMaker_;
  QString onlineAddress_;
  // Last, so that it goes first: it gives the session's hooks back as it ends.
  std::unique_ptr<QObject> online_;
};

}  // namespace mv
