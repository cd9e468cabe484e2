#include "shell/window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "app/server_address.h"
#include "shell/files/sprite_loader.h"
#include "shell/input/qt_keys.h"
#include "shell/input/shortcuts.h"
#include "shell/input/x_key_repeat.h"
#include "shell/side_windows/best_games_window.h"
#include "shell/side_windows/game_keys.h"
#include "shell/side_windows/help_window.h"
#include "shell/side_windows/preferences_window.h"
#include "shell/side_windows/side_window.h"
#include "shell/side_windows/version_dialog.h"
#include "shell/window/font_warmup.h"
#include "shell/language/translations.h"
#include "shell/window/game_accessible.h"
#include "shell/window/menu_accessible.h"

namespace mv {

namespace {

QList<QRect> ScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* s : QGuiApplication::screens()) areas.append(s->availableGeometry());
  return areas;
}

QRect AreaOf(const QScreen* screen) {
  return screen ? screen->availableGeometry() : QRect();
}

LocalTime LocalTimeOf(const QDateTime& time) {
  const QDate d = time.date();
  const QTime t = time.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

}  // namespace

MainWindow::MainWindow(const ShellOptions& options) {
  setWindowTitle(QStringLiteral("Morvandelsik"));
  // A fixed single border: it can be minimised, never maximised or resized.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  clock_.onWake = [this] { session_.Wake(); };
  LoadArtwork(session_);

  InstallGameAccessibility();
  view_ = new ClientView(session_, this);
  setCentralWidget(view_);
  // Posted, so that the rest of the window's first paint is sent before.
  connect(view_, &ClientView::FirstPainted, this, &MainWindow::AfterFirstFrame,
          Qt::QueuedConnection);
  BuildMenus();

  AskForRepeatsWithoutReleases();
  gamepad_.onKey = [this](int vk, bool down) { KeyInput(vk, KeySource::Gamepad, down); };
  gamepad_.onStart = [this] { GamepadStart(); };
  gamepad_.inPlay = [this] { return !BetweenGames(session_.View().phase); };
  connect(view_, &ClientView::PanelMouse, this, &MainWindow::OnPanelMouse);
  new GameKeys(this, [this] { FocusChanged(); });

  Load(options);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // The player lands on the game's area: a screen reader follows the game there.
  view_->setFocusPolicy(Qt::StrongFocus);
  setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(view_);
  view_->setFocus();
  // Measuring the menu bar is the window's first use of fonts.
  FontWarmup::Await();
  FitScale(ReadScale(StoredSettings()));
}

MainWindow::~MainWindow() = default;

// Form1's Load: the program's folder, the settings, the sound switch, then the start-up picture.
// Refusing a second copy comes before all this, in main.
void MainWindow::Load(const ShellOptions& options) {
  appDir_ = options.appDir.endsWith('/') ? options.appDir : options.appDir + '/';
  settings_ = LocateSettings(options.appDir, options.configDir);
  if (options.settingsOut) {
    settings_.writePath = *options.settingsOut;
    settings_.followLink = false;
  }
  store_ = std::make_unique<SettingsFile>(settings_);
  const ProfileFile stored = session_.LoadSettings();
  if (WindowSystemKnowsPlaces(QGuiApplication::platformName()))
    if (const auto at = ReadPosition(stored)) savedPosition_ = QPoint(at->x, at->y);
  options_ = ReadOptions(stored);
  mayGoOnline_ = !options.settingsOut;
  session_.ShowColourSymbols(options_.colourSymbols.value_or(false));
  // Reads the colour depth through the front end and leaves the game idle.
  session_.ShowFirstPicture();

  // The sounds are decoded when the first is asked for: that loads SDL, which a start without
  // sound does without.
  if (!options.soundFolders.empty()) player_.Load(options.soundFolders);
}

ProfileFile MainWindow::StoredSettings() {
  return session_.StoredSettings();
}

// The window's first pictures come while the window is being built.
void MainWindow::ShowRect(int x, int y, int w, int h) {
  if (!view_) return;
  view_->Refresh(QRect(x, y, w, h));
  AnnounceChanges(view_);
}

LocalTime MainWindow::LocalNow() {
  return LocalTimeOf(QDateTime::currentDateTime());
}

int MainWindow::ColorDepth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 32;
}

void MainWindow::SetScale(int scale) {
  ChooseScale(scale);
  NoteFit(scale);
}

void MainWindow::ScaleForThisRun(int scale) {
  FitScale(scale);
  NoteFit(scale);
}

void MainWindow::ChooseScale(int scale) {
  chosenScale_ = FitScale(scale);
}

void MainWindow::ScaleForFirstStart() {
  if (ReadScale(StoredSettings()) > 0) return;
  QSize room = Placed().area.size();
  room.setHeight(room.height() / 2);
  FitScale(kMaxScale, room);
}

int MainWindow::FitScale(int wanted) {
  return FitScale(wanted, Placed().area.size());
}

// The menus and the windows beside the game take the scale too, through the program's font: the
// whole reads as one thing. The fit is measured with the menu bar at each scale's font.
int MainWindow::FitScale(int wanted, QSize room) {
  int scale = std::clamp(wanted, kMinScale, kMaxScale);
  for (;; --scale) {
    ScaleFont(scale);
    adjustSize();
    const QSize chrome = size() - view_->size() + FrameExtra();
    if (FittingScale(scale, SizeOf(view_->Picture().size()), SizeOf(chrome), SizeOf(room)) == scale)
      break;
  }
  view_->SetScale(scale);
  SideWindow::SetScale(scale);
  Place();
  return scale;
}

// The window's font, which its menus and the windows beside it take too, at a scale: the menu bar's
// own font that many times as large; at the smallest scale, nothing of its own.
void MainWindow::ScaleFont(int scale) {
  QFont font;
  if (scale > kMinScale) {
    font = QApplication::font(menuBar());
    if (font.pointSizeF() > 0)
      font.setPointSizeF(font.pointSizeF() * scale);
    else
      font.setPixelSize(font.pixelSize() * scale);
  }
  setFont(font);
}

void MainWindow::NoteFit(int wanted) const {
  if (view_->Scale() < std::clamp(wanted, kMinScale, kMaxScale))
    Complain(Message(QT_TRANSLATE_NOOP("Messages", "scale %1 does not fit the screen, using %2"))
                 .arg(wanted)
                 .arg(view_->Scale()));
}

// The window manager's frame around the window, known once the window is shown on a desktop.
QSize MainWindow::KnownFrame() const {
  return frameGeometry().size() - size();
}

// Until the frame is known, room for a title bar is assumed, so that the first window fits too.
QSize MainWindow::FrameExtra() const {
  const QSize known = KnownFrame();
  if (!known.isNull()) return known;
  return {0, style()->pixelMetric(QStyle::PM_TitleBarHeight)};
}

// Where the window belongs: a shown window keeps its corner, moved just enough to stay on the
// screen it overlaps most; a window about to be shown goes back where the player left it, or to
// the middle of the screen.
Placement MainWindow::Placed() const {
  const std::optional<QPoint> corner = isVisible() ? pos() : savedPosition_;
  return PlaceOnScreens(corner, size() + KnownFrame(), ScreenAreas(), AreaOf(screen()));
}

void MainWindow::Place() {
  adjustSize();
  movedByPlayer_ = MovedByPlayer();
  placedAt_ = Placed().at;
  move(placedAt_);
}

bool MainWindow::MovedByPlayer() const {
  return movedByPlayer_ || pos() != placedAt_;
}

// The position is remembered once the player has moved the window, or when it came from the file;
// a window never moved starts in the middle of whatever screen it finds next time.
WindowMemory MainWindow::Memory() {
  WindowMemory memory{chosenScale_, std::nullopt};
  if (!WindowSystemKnowsPlaces(QGuiApplication::platformName())) return memory;
  if (savedPosition_ || MovedByPlayer()) memory.position = ScreenPoint{pos().x(), pos().y()};
  return memory;
}

void MainWindow::BuildMenus() {
  struct Entry {
    QMenu* menu;
    MenuItem item;
    const char* caption;
    const char* spoken;
  };
  gameMenu_ = menuBar()->addMenu(QString::fromUtf8("ｹﾞｰﾑ(&G)"));
  optionMenu_ = menuBar()->addMenu(QString::fromUtf8("ｵﾌﾟｼｮﾝ(&O)"));
  // The menus open in the window's font, at its scale.
  for (QMenu* menu : {gameMenu_, optionMenu_}) menu->setAttribute(Qt::WA_WindowPropagation);
  // A screen reader says each item in the player's language; the captions stay as they are drawn.
  SetSpokenName(gameMenu_->menuAction(), tr("Game"));
  SetSpokenName(optionMenu_->menuAction(), tr("Options"));
  const Entry entries[] = {
      {gameMenu_, MenuItem::STARTG, "ｽﾀｰﾄ(&S)", QT_TR_NOOP("Start")},
      {gameMenu_, MenuItem::PAUSEG, "ﾎﾟｰｽﾞ(&P)", QT_TR_NOOP("Pause")},
      {gameMenu_, MenuItem::STOPG, "ｹﾞｰﾑ中止(&Q)", QT_TR_NOOP("Stop the game")},
      {gameMenu_, MenuItem::QUIT, "Morvandelsik の終了(&X)", QT_TR_NOOP("Quit Morvandelsik")},
      {optionMenu_, MenuItem::SE, "効果音(&S)", QT_TR_NOOP("Sound effects")},
      {optionMenu_, MenuItem::VERSION, "ﾊﾞｰｼﾞｮﾝ情報(&A)", QT_TR_NOOP("About Morvandelsik")}};
  for (const Entry& e : entries) {
    // SP1 stands before QUIT, SP2 before VERSION.
    if (e.item == MenuItem::QUIT || e.item == MenuItem::VERSION) e.menu->addSeparator();
    QAction* a = e.menu->addAction(QString::fromUtf8(e.caption));
    SetSpokenName(a, tr(e.spoken));
    actions_[static_cast<int>(e.item)] = a;
    connect(a, &QAction::triggered, this, [this, item = e.item] { Command(item); });
    SyncMenu(e.item);
  }
}

void MainWindow::SyncMenu(MenuItem item) {
  QAction* a = action(item);
  if (!a) return;
  a->setEnabled(session_.MenuEnabled(item));
  // Only a check mark that is shown is drawn: an unchecked command looks like any other.
  const bool checked = session_.MenuChecked(item);
  // The sound switch is a switch, though: off, it shows an empty box.
  a->setCheckable(checked || item == MenuItem::SE);
  a->setChecked(checked);
}

void MainWindow::Command(MenuItem item) {
  // A check mark is the game's to set: undo the toggle Qt made on its own.
  SyncMenu(item);
  session_.Command(item);
}

void MainWindow::AfterFirstFrame() {
  firstFrameShown_ = true;
  ShowIcon();
  if (!helpAfterFirstFrame_) return;
  helpAfterFirstFrame_ = false;
  ShowHelpAtStart();
}

// Decoding the icon's four pictures is left until the first frame is shown; the version box,
// which shows the icon, asks for it at once.
void MainWindow::ShowIcon() {
  if (iconShown_) return;
  iconShown_ = true;
  setWindowIcon(WindowIcon());
}

// The session holds a running game while the box is open. A modal box holds the caller too,
// until it closes.
void MainWindow::ShowVersion() {
  ShowIcon();
  auto* box = new VersionDialog(this, [this] { session_.HiddenKey(); });
  box->setAttribute(Qt::WA_DeleteOnClose);
  connect(box, &QDialog::finished, this, &MainWindow::VersionClosed);
  versionBox_ = box;
  if (!modelessVersion_)
    box->exec();
  else if (isVisible())
    box->show();
}

VersionDialog* MainWindow::VersionBox() const {
  return versionBox_.data();
}

void MainWindow::VersionClosed() {
  versionBox_ = nullptr;
  if (!unloaded_) session_.CloseVersion();
}

// A replay closes the box through the session.
void MainWindow::VersionBoxClosed() {
  if (versionBox_) versionBox_->accept();
}

// Reading the help takes nothing from the game: no pass is held, no input is recorded.
void MainWindow::ShowHelp() {
  if (!help_) {
    help_ = new HelpWindow(this, HelpAtStart());
    help_->setAttribute(Qt::WA_DeleteOnClose);
    connect(help_, &HelpWindow::AtStartChanged, this, &MainWindow::SetHelpAtStart);
    connect(help_, &HelpWindow::PreferencesAsked, this, &MainWindow::ShowPreferences);
  }
  help_->ShowBesideGame();
}

void MainWindow::SetHelpAtStart(bool on) {
  options_.helpAtStart = on;
  if (help_) help_->SetAtStart(on);
  if (preferences_) {
    const QSignalBlocker quiet(preferences_->HelpAtStartBox());
    preferences_->HelpAtStartBox()->setChecked(on);
  }
}

void MainWindow::ShowPreferences() {
  if (!preferences_) {
    preferences_ = new PreferencesWindow(this, options_);
    preferences_->setAttribute(Qt::WA_DeleteOnClose);
    connect(preferences_, &PreferencesWindow::HelpAtStartChanged, this,
            &MainWindow::SetHelpAtStart);
    connect(preferences_, &PreferencesWindow::SymbolsChanged, this, [this](bool on) {
      options_.colourSymbols = on;
      session_.ChooseColourSymbols(on);
    });
    connect(preferences_, &PreferencesWindow::OnlineChanged, this, [this](bool on, const QString& at) {
      if (!SetOnline(on, at)) preferences_->RefuseAddress();
    });
  }
  preferences_->ShowBesideGame();
}

PreferencesWindow* MainWindow::Preferences() const {
  return preferences_.data();
}

// A new player is greeted with the help, and every player until "Show at start" is cleared.
bool MainWindow::HelpAtStart() const {
  return options_.helpAtStart.value_or(true);
}

void MainWindow::ShowHelpAtStart() {
  if (HelpAtStart()) ShowHelp();
}

void MainWindow::ShowHelpAfterFirstFrame() {
  if (firstFrameShown_)
    ShowHelpAtStart();
  else
    helpAfterFirstFrame_ = true;
}

HelpWindow* MainWindow::Help() const {
  return help_.data();
}

void MainWindow::OnPanelMouse(MouseAction action, int panel, int x, int y) {
  session_.PanelMouse(action, panel, x, y);
  if (action == MouseAction::Move && (panel == 1 || panel == 3 || panel == 4))
    view_->SetPanelToolTip(panel, QString::fromStdString(session_.ToolTip(panel, x)));
}

bool MainWindow::HandleKey(QKeyEvent* event, bool down) {
  const int vk = VirtualKey(event->key());
  if (vk < 0 || event->isAutoRepeat()) return false;
  KeyInput(vk, KeySource::Keyboard, down);
  return true;
}

void MainWindow::KeyInput(int vk, KeySource source, bool down) {
  session_.Key(vk, source, down);
}

bool MainWindow::HandleShortcut(QKeyEvent* event) {
  const Shortcut shortcut = ShortcutOf(event->key(), event->modifiers());
  if (shortcut == Shortcut::None) return false;
  // Held down, a shortcut acts once.
  if (event->isAutoRepeat()) return true;
  switch (shortcut) {
    case Shortcut::Start: Command(MenuItem::STARTG); break;
    case Shortcut::Pause: Command(MenuItem::PAUSEG); break;
    case Shortcut::Quit: Command(MenuItem::QUIT); break;
    case Shortcut::BestGames: ShowBestGames(); break;
    case Shortcut::Preferences: ShowPreferences(); break;
    case Shortcut::Larger: ChooseScale(view_->Scale() + 1); break;
    case Shortcut::Smaller: ChooseScale(view_->Scale() - 1); break;
    case Shortcut::OwnSize: ChooseScale(kMinScale); break;
    case Shortcut::None: break;
  }
  return true;
}

// Start pauses and resumes a game; between games it starts one, as a player with only a pad in
// hand expects.
void MainWindow::GamepadStart() {
  if (unloaded_ || versionBox_) return;
  Command(session_.MenuEnabled(MenuItem::PAUSEG) ? MenuItem::PAUSEG : MenuItem::STARTG);
}

// The player learns at once that the game made the table, its line highlighted, beside the well.
void MainWindow::EnteredBestGames(int) {
  if (isVisible())
    ShowBestGames();
  else if (bestBox_)
    bestBox_->Fill(session_.Best());
}

void MainWindow::ShowBestGames() {
  if (!bestBox_) {
    bestBox_ = new BestGamesWindow(this);
    bestBox_->setAttribute(Qt::WA_DeleteOnClose);
  }
  bestBox_->Fill(session_.Best());
  emit BestGamesShown(bestBox_);
  bestBox_->ShowBesideGame();
}

bool MainWindow::SetOnline(bool on, const QString& address) {
  const auto server = ServerAddress(address.toStdString());
  if (on && !server) return false;
  options_.online = on;
  if (server) options_.server = *server;
  ApplyOnline();
  return true;
}

void MainWindow::MakeOnlineWith(OnlineMaker maker) {
  onlineMaker_ = std::move(maker);
  ApplyOnline();
}

// The tables online are made when the player turns them on, and go with all they asked when the
// player turns them off or changes the address.
void MainWindow::ApplyOnline() {
  const bool on = onlineMaker_ && mayGoOnline_ && OnlineOn(options_);
  const QString address = QString::fromStdString(options_.server.value_or(""));
  if (online_ && on && onlineAddress_ == address) return;
  online_.reset();
  if (!on) return;
  onlineAddress_ = address;
  online_ = onlineMaker_(address);
}

BestGamesWindow* MainWindow::BestGamesBox() const {
  return bestBox_.data();
}

// The keys that play are nobody's shortcut: claiming them at once spares every press a search
// through the menus' shortcuts in each of the keyboard's layouts. Held with Ctrl, Alt or the logo
// key they stay free for the menus.
bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    const auto held = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (VirtualKey(key.key()) >= 0 && !(key.modifiers() & held)) {
      event->accept();
      return true;
    }
  }
  return QMainWindow::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (HandleShortcut(event)) return;
  if (HandleKey(event, true)) return;
  if (event->key() == Qt::Key_F1)
    ShowHelp();
  else
    QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!HandleKey(event, false)) QMainWindow::keyReleaseEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) FocusChanged();
  QMainWindow::changeEvent(event);
}

// The windows beside the game keep their places beside it.
void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  SideWindow::ArrangeBeside(this);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  SideWindow::ArrangeBeside(this);
}

// The pads play while any window of the game has the focus, the side windows included.
void MainWindow::FocusChanged() {
  const QWidget* active = QApplication::activeWindow();
  gamepad_.SetFocused(active && (active == this || active->parentWidget() == this));
  ReleaseKeys();
}

// Keys released while another window had the focus never reach us: the game's or a side window's
// losing it forgets them all.
void MainWindow::ReleaseKeys() {
  session_.ReleaseKeys();
}

// Form1's Unload: it never cancels the closing. A running game stops at once, without its end, and
// the settings are written.
void MainWindow::closeEvent(QCloseEvent* event) {
  unloaded_ = true;
  session_.Close();
  event->accept();
}

}  // namespace mv
