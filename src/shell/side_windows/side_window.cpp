#include "shell/side_windows/side_window.h"

#include <QScreen>
#include <algorithm>

namespace mv {

namespace {
constexpr int kSpacing = 8;
}  // namespace

SideWindow::SideWindow(QWidget* game) : QDialog(game) {
  setModal(false);
  // A window that opens by itself, or at a key, must not take the keys of a game in play.
  setAttribute(Qt::WA_ShowWithoutActivating);
}

void SideWindow::WantRoom(QSize wanted, int narrowest) {
  wanted_ = wanted;
  narrowest_ = narrowest;
}

void SideWindow::ShowBesideGame() {
  if (!placed_) PlaceBeside();
  placed_ = true;
  show();
  raise();
}

void SideWindow::PlaceBeside() {
  if (!wanted_.isValid()) WantRoom(sizeHint(), sizeHint().width());
  const QSize wanted = wanted_;
  const QWidget* game = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* screen = game ? game->screen() : nullptr;
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect owner = game->frameGeometry();
  const int right = area.right() - owner.right() - kSpacing;
  const int left = owner.left() - area.left() - kSpacing;
  const int width =
      std::clamp(std::max(left, right), std::min(narrowest_, wanted.width()), wanted.width());
  const int height = std::min(wanted.height(), area.height());
  resize(width, height);
  int x = right >= left ? owner.right() + kSpacing : owner.left() - kSpacing - width;
  x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - width));
  const int y =
      std::clamp(owner.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height));
  move(x, y);
}

}  // namespace mv
