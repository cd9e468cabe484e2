#include "shell/main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QToolTip>

#include "shell/sprite_loader.h"

namespace mv {

MainWindow::MainWindow() : game_(platform_), driver_(game_) {
  setWindowTitle("Morvandelsik");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  LoadArtwork(game_);
  setWindowIcon(WindowIcon());

  view_ = new ClientView(game_, this);
  setCentralWidget(view_);
  BuildMenus();

  platform_.onRefresh = [this](int x, int y, int w, int h) { view_->update(x, y, w, h); };
  platform_.onMenuChanged = [this](MenuItem item) { SyncMenu(item); };
  platform_.onUnload = [this] { close(); };
  connect(view_, &ClientView::PanelMouse, this, &MainWindow::OnPanelMouse);

  game_.StartupDrawing();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setFocusPolicy(Qt::StrongFocus);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenus() {
  struct Entry {
    MenuItem item;
    const char* caption;
  };
  QMenu* gameMenu = menuBar()->addMenu(QString::fromUtf8("ｹﾞｰﾑ(&G)"));
  const Entry gameItems[] = {{MenuItem::STARTG, "ｽﾀｰﾄ(&S)"},
                             {MenuItem::PAUSEG, "ﾎﾟｰｽﾞ(&P)"},
                             {MenuItem::STOPG, "ｹﾞｰﾑ中止(&Q)"}};
  for (const Entry& e : gameItems) actions_[static_cast<int>(e.item)] = gameMenu->addAction(QString::fromUtf8(e.caption));
  gameMenu->addSeparator();
  actions_[static_cast<int>(MenuItem::QUIT)] =
      gameMenu->addAction(QString::fromUtf8("Morvandelsik の終了(&X)"));
  QMenu* optionMenu = menuBar()->addMenu(QString::fromUtf8("ｵﾌﾟｼｮﾝ(&O)"));
  actions_[static_cast<int>(MenuItem::SE)] = optionMenu->addAction(QString::fromUtf8("効果音(&S)"));
  optionMenu->addSeparator();
  actions_[static_cast<int>(MenuItem::VERSION)] =
      optionMenu->addAction(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報(&A)"));
  actions_[static_cast<int>(MenuItem::PAUSEG)]->setCheckable(true);
  actions_[static_cast<int>(MenuItem::SE)]->setCheckable(true);
  for (int i = 0; i < kMenuItems; ++i) {
    const auto item = static_cast<MenuItem>(i);
    connect(actions_[i], &QAction::triggered, this, [this, item] { Command(item); });
    SyncMenu(item);
  }
}

void MainWindow::SyncMenu(MenuItem item) {
  QAction* a = action(item);
  if (!a) return;
  a->setEnabled(game_.MenuIsEnabled(item));
  a->setChecked(game_.MenuIsChecked(item));
}

void MainWindow::Command(MenuItem item) {
  // A check mark is the game's to set: undo the toggle Qt made on its own.
  SyncMenu(item);
  if (!game_.MenuIsEnabled(item)) return;
  game_.MenuClick(item);
  SyncMenu(item);
  driver_.Poke();
}

void MainWindow::OnPanelMouse(int kind, int panel, int x, int y) {
  if (kind == 0) game_.MouseDown(panel, x, y);
  if (kind == 2) game_.MouseUp(panel, x, y);
  if (kind == 1) view_->setToolTip(QString::fromStdString(game_.ToolTip(panel, x)));
  driver_.Poke();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (platform_.keys.Handle(*event, true)) driver_.Poke();
  else QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  if (platform_.keys.Handle(*event, false)) driver_.Poke();
  else QMainWindow::keyReleaseEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    platform_.keys.ReleaseAll();
    driver_.Poke();
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  game_.Unload();
  driver_.Poke();
  event->accept();
}

}  // namespace mv
