#include "shell/main_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "shell/sprite_loader.h"
#include "shell/version_dialog.h"

namespace mv {

namespace {

ReplayEvent Input(ReplayEvent::Kind kind, int vk = 0) {
  ReplayEvent e;
  e.kind = kind;
  e.vk = vk;
  return e;
}

}  // namespace

MainWindow::MainWindow(const ShellOptions& options) : game_(platform_), driver_(game_, platform_) {
  setWindowTitle(QStringLiteral("Morvandelsik"));
  // A fixed single border: it can be minimised, never maximised or resized.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowIcon(WindowIcon());
  LoadArtwork(game_);

  view_ = new ClientView(game_, this);
  setCentralWidget(view_);
  BuildMenus();

  platform_.onRefresh = [this](int x, int y, int w, int h) { view_->Refresh(QRect(x, y, w, h)); };
  platform_.onMenuChanged = [this](MenuItem item) { SyncMenu(item); };
  platform_.onUnload = [this] { close(); };
  connect(view_, &ClientView::PanelMouse, this, &MainWindow::OnPanelMouse);

  Load(options);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setFocusPolicy(Qt::StrongFocus);
  CentreOnScreen();
}

MainWindow::~MainWindow() = default;

// Form1's Load: the program's folder, the settings, the sound switch, then the start-up picture.
// Refusing a second copy comes before all this, in main.
void MainWindow::Load(const ShellOptions& options) {
  appDir_ = options.appDir.endsWith('/') ? options.appDir : options.appDir + '/';
  settings_ = LocateSettings(options.appDir, options.configDir);
  ReadSettings(game_, settings_.readPath);
  savedHighScore_ = game_.HighScore;
  platform_.onGameEnded = [this] { SaveNewBest(); };
  ApplySeFlag(game_);
  view_->SetScale(ReadScale(settings_.readPath));
  // Reads the colour depth through the platform and leaves the game idle.
  game_.StartupDrawing();

  if (!options.soundFolders.empty()) player_.Load(options.soundFolders);
  // A synchronous sound holds the game for its length, and the game clock moves on by exactly
  // that length. Without a sound device nothing plays and nothing waits.
  platform_.onSound = [this](const std::string& name, int mode) {
    player_.Play(name, mode);
    if (mode == 1 && player_.HasDevice())
      platform_.AdvanceTo(platform_.Tick() + player_.LengthMs(name));
  };
}

// Form1's Unload: it never cancels the closing. A running game stops at once, without its end.
void MainWindow::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  settingsSaved_ = WriteSettings(game_, settings_, chosenScale_);
  game_.Unload();
  driver_.Suspend(true);
}

void MainWindow::SaveNewBest() {
  if (game_.HighScore == savedHighScore_) return;
  savedHighScore_ = game_.HighScore;
  // The scale is the window's choice for the next start; it is written at exit.
  settingsSaved_ = WriteSettings(game_, settings_);
}

void MainWindow::SetScale(int scale) {
  chosenScale_ = scale;
  view_->SetScale(scale);
  CentreOnScreen();
}

void MainWindow::BuildMenus() {
  struct Entry {
    QMenu* menu;
    MenuItem item;
    const char* caption;
  };
  gameMenu_ = menuBar()->addMenu(QString::fromUtf8("ｹﾞｰﾑ(&G)"));
  optionMenu_ = menuBar()->addMenu(QString::fromUtf8("ｵﾌﾟｼｮﾝ(&O)"));
  const Entry entries[] = {{gameMenu_, MenuItem::STARTG, "ｽﾀｰﾄ(&S)"},
                           {gameMenu_, MenuItem::PAUSEG, "ﾎﾟｰｽﾞ(&P)"},
                           {gameMenu_, MenuItem::STOPG, "ｹﾞｰﾑ中止(&Q)"},
                           {gameMenu_, MenuItem::QUIT, "Morvandelsik の終了(&X)"},
                           {optionMenu_, MenuItem::SE, "効果音(&S)"},
                           {optionMenu_, MenuItem::VERSION, "ﾊﾞｰｼﾞｮﾝ情報(&A)"}};
  for (const Entry& e : entries) {
    // SP1 stands before QUIT, SP2 before VERSION.
    if (e.item == MenuItem::QUIT || e.item == MenuItem::VERSION) e.menu->addSeparator();
    QAction* a = e.menu->addAction(QString::fromUtf8(e.caption));
    actions_[static_cast<int>(e.item)] = a;
    connect(a, &QAction::triggered, this, [this, item = e.item] { Command(item); });
    SyncMenu(e.item);
  }
}

void MainWindow::SyncMenu(MenuItem item) {
  QAction* a = action(item);
  if (!a) return;
  a->setEnabled(game_.MenuIsEnabled(item));
  // Only a check mark that is shown is drawn: an unchecked item looks like any other.
  const bool checked = game_.MenuIsChecked(item);
  a->setCheckable(checked);
  a->setChecked(checked);
}

void MainWindow::Command(MenuItem item) {
  // A check mark is the game's to set: undo the toggle Qt made on its own.
  SyncMenu(item);
  if (!game_.MenuIsEnabled(item)) return;
  // While the box is open its owner takes no commands, as a modal box allows none.
  if (item == MenuItem::VERSION && versionBox_) return;
  driver_.BeforeEvent();
  ReplayEvent e = Input(ReplayEvent::Kind::Menu);
  e.item = item;
  Notify(e);
  const bool idle = !game_.LoopActive;
  game_.MenuClick(item);
  SyncMenu(item);
  if (idle && game_.LoopActive && onGameStart) onGameStart();
  if (item == MenuItem::VERSION) ShowVersion();
  driver_.Poke();
}

void MainWindow::Notify(ReplayEvent event) {
  if (onInput) onInput(event);
}

// The box is modal: a running game stands still until it closes, then every animation goes on
// where it stood. Between games the end banner keeps blinking, as the window's own timer does.
void MainWindow::ShowVersion() {
  const bool freeze = game_.LoopActive;
  if (freeze) driver_.Suspend(true);
  auto* box = new VersionDialog(this, [this] {
    driver_.BeforeEvent();
    Notify(Input(ReplayEvent::Kind::DialogKey, KeyTable::VirtualKey(VersionDialog::kHiddenKey)));
    game_.HiddenKey();
  });
  box->setAttribute(Qt::WA_DeleteOnClose);
  connect(box, &QDialog::finished, this, [this, freeze] { VersionClosed(freeze); });
  versionBox_ = box;
  if (!modelessVersion_)
    box->exec();
  else if (isVisible())
    box->show();
}

VersionDialog* MainWindow::VersionBox() const {
  return versionBox_.data();
}

void MainWindow::VersionClosed(bool frozen) {
  versionBox_ = nullptr;
  if (unloaded_) return;
  const auto notify = [this] { Notify(Input(ReplayEvent::Kind::DialogClose)); };
  if (frozen) {
    // The game clock catches up with the time the box stood open, then the game goes on.
    driver_.Suspend(false, notify);
    return;
  }
  driver_.BeforeEvent();
  notify();
  driver_.Poke();
}

void MainWindow::CentreOnScreen() {
  const QScreen* s = screen();
  if (!s) return;
  adjustSize();
  const QRect area = s->availableGeometry();
  move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void MainWindow::OnPanelMouse(int kind, int panel, int x, int y) {
  driver_.BeforeEvent();
  // A move only changes the tool tips, never the game: recordings leave it out.
  if (kind != 1) {
    ReplayEvent e = Input(ReplayEvent::Kind::Mouse);
    e.mouse = kind;
    e.panel = panel;
    e.x = x;
    e.y = y;
    Notify(e);
  }
  const bool idle = !game_.LoopActive;
  if (kind == 0) game_.MouseDown(panel, x, y);
  if (kind == 2) game_.MouseUp(panel, x, y);
  if (kind == 1 && (panel == 1 || panel == 3 || panel == 4))
    view_->SetPanelToolTip(panel, QString::fromStdString(game_.ToolTip(panel, x)));
  if (idle && game_.LoopActive && onGameStart) onGameStart();
  driver_.Poke();
}

bool MainWindow::HandleKey(QKeyEvent* event, bool down) {
  const int vk = KeyTable::VirtualKey(event->key());
  if (vk < 0 || event->isAutoRepeat()) return false;
  driver_.BeforeEvent();
  Notify(Input(down ? ReplayEvent::Kind::KeyDown : ReplayEvent::Kind::KeyUp, vk));
  platform_.keys.Set(vk, down);
  driver_.Poke();
  return true;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event, true)) QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!HandleKey(event, false)) QMainWindow::keyReleaseEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
  // Keys released while another window had the focus never reach us: forget them all.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    driver_.BeforeEvent();
    for (int vk = 0; vk < 256; ++vk)
      if (platform_.keys.State(vk) != 0) Notify(Input(ReplayEvent::Kind::KeyUp, vk));
    platform_.keys.ReleaseAll();
    driver_.Poke();
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  driver_.BeforeEvent();
  if (!unloaded_) Notify(Input(ReplayEvent::Kind::End));
  Unload();
  event->accept();
}

}  // namespace mv
