#include "shell/side_windows/side_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "shell/screen/window_place.h"

namespace mv {

namespace {
int scale = 1;
}  // namespace

void SideWindow::SetScale(int s) {
  scale = s;
}

SideWindow::SideWindow(QWidget* game) : QDialog(game) {
  setModal(false);
  // A plain window: a dialog would be kept above the game by the window manager. It is still
  // the game's: the program ends with the game's window, whatever stands beside it.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_QuitOnClose, false);
  // It reads in the game's font, at the game's scale: from now on, and as it is now.
  setAttribute(Qt::WA_WindowPropagation);
  QEvent fontNow(QEvent::ApplicationFontChange);
  QCoreApplication::sendEvent(this, &fontNow);
  // A window that opens by itself, or at a key, must not take the keys of a game in play.
  setAttribute(Qt::WA_ShowWithoutActivating);
}

void SideWindow::WantRoom(QSize wanted, int narrowest) {
  wanted_ = wanted;
  narrowest_ = narrowest;
}

void SideWindow::showEvent(QShowEvent* event) {
  // Nor is it the game's transient: the window system would keep it above the game.
  if (QWindow* handle = windowHandle()) handle->setTransientParent(nullptr);
  QDialog::showEvent(event);
}

// A window whose contents grew (a larger font) moves so as to stay clear of the game.
void SideWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (isVisible() && parentWidget()) ArrangeBeside(parentWidget()->window());
}

void SideWindow::ShowBesideGame() {
  static int opened = 0;
  if (!isVisible()) opened_ = ++opened;
  show();
  if (parentWidget()) ArrangeBeside(parentWidget()->window());
  raise();
}

void SideWindow::ArrangeBeside(QWidget* game) {
  const QScreen* screen = game ? game->screen() : nullptr;
  if (!screen) return;
  QList<SideWindow*> open;
  for (SideWindow* side : game->findChildren<SideWindow*>(Qt::FindDirectChildrenOnly))
    if (side->isVisible()) open << side;
  std::sort(open.begin(), open.end(),
            [](const SideWindow* a, const SideWindow* b) { return a->opened_ < b->opened_; });
  // Until the window manager has framed a side window, it is framed as the game is.
  const QSize frame = game->frameGeometry().size() - game->size();
  QList<SideRoom> rooms;
  for (const SideWindow* side : open) {
    // Its wanted size grows with the font; the narrowest it may be stays.
    const QSize wanted = side->wanted_.isValid() ? side->wanted_ * scale : side->size();
    rooms << SideRoom{wanted + frame, side->narrowest_ > 0 ? side->narrowest_ + frame.width() : 0};
  }
  const QList<QRect> places = BesideGame(game->frameGeometry(), rooms, screen->availableGeometry());
  for (qsizetype i = 0; i < open.size(); ++i) {
    SideWindow* side = open[i];
    if (side->wanted_.isValid()) side->resize(places[i].size() - frame);
    side->move(places[i].topLeft());
  }
}

}  // namespace mv
