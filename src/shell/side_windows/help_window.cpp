#include "shell/side_windows/help_window.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/side_windows/help_text.h"

namespace mv {

namespace {
constexpr QSize kSize(460, 520);
constexpr int kNarrowest = 300;
constexpr int kSpacing = 8;
}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("How to play Morvandelsik"));
  // Never modal: the game's clock must run on while the player reads.
  setModal(false);

  text_ = new QTextBrowser(this);
  text_->setHtml(HowToPlayHtml());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  close_ = buttons->button(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(buttons);
  resize(kSize);
  if (owner) PlaceBeside(owner->window());
}

// On the side of the game where the screen has more room, narrowed to fit there when it can be,
// so that the well stays in sight while the player reads.
void HelpWindow::PlaceBeside(const QWidget* owner) {
  const QScreen* screen = owner->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect game = owner->frameGeometry();
  const int right = area.right() - game.right() - kSpacing;
  const int left = game.left() - area.left() - kSpacing;
  const int width = std::clamp(std::max(left, right), kNarrowest, kSize.width());
  const int height = std::min(kSize.height(), area.height());
  resize(width, height);
  int x = right >= left ? game.right() + kSpacing : game.left() - kSpacing - width;
  x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - width));
  const int y =
      std::clamp(game.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height));
  move(x, y);
}

}  // namespace mv
