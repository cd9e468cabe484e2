#include "shell/main_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "shell/sprite_loader.h"
#include "shell/version_dialog.h"

namespace mv {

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
  WriteSettings(game_, settings_, chosenScale_);
  game_.Unload();
  driver_.Suspend(true);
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
  driver_.BeforeEvent();
  game_.MenuClick(item);
  SyncMenu(item);
  if (item == MenuItem::VERSION) ShowVersion();
  driver_.Poke();
}

// The box is modal: a running game stands still until it closes, then every animation goes on
// where it stood. Between games the end banner keeps blinking, as the window's own timer does.
void MainWindow::ShowVersion() {
  const bool freeze = game_.LoopActive;
  if (freeze) driver_.Suspend(true);
  VersionDialog box(this, [this] { game_.HiddenKey(); });
  box.exec();
  if (freeze && !unloaded_) driver_.Suspend(false);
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
  if (kind == 0) game_.MouseDown(panel, x, y);
  if (kind == 2) game_.MouseUp(panel, x, y);
  if (kind == 1 && (panel == 1 || panel == 3 || panel == 4))
    view_->SetPanelToolTip(panel, QString::fromStdString(game_.ToolTip(panel, x)));
  driver_.Poke();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (KeyTable::VirtualKey(event->key()) >= 0 && !event->isAutoRepeat()) driver_.BeforeEvent();
  if (platform_.keys.Handle(*event, true))
    driver_.Poke();
  else
    QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  if (KeyTable::VirtualKey(event->key()) >= 0 && !event->isAutoRepeat()) driver_.BeforeEvent();
  if (platform_.keys.Handle(*event, false))
    driver_.Poke();
  else
    QMainWindow::keyReleaseEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
  // Keys released while another window had the focus never reach us: forget them all.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    driver_.BeforeEvent();
    platform_.keys.ReleaseAll();
    driver_.Poke();
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  driver_.BeforeEvent();
  Unload();
  event->accept();
}

}  // namespace mv
