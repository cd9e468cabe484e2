/*
 * Builds the how-to-play window: the rules as rich text above a row with the "Show at start" box
 * and the Close and Preferences buttons. The box and Preferences only emit signals, so the
 * window's owner keeps the setting.
 */
#include "shell/side_windows/help_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "shell/side_windows/help_text.h"

namespace mv {

namespace {
constexpr QSize kSize(460, 520);
// Narrow enough to stand beside the game on a screen 640 pixels wide.
constexpr int kNarrowest = 200;
}  // namespace

HelpWindow::HelpWindow(QWidget* owner, bool atStart) : SideWindow(owner) {
  setWindowTitle(tr("How to play Morvandelsik"));

  text_ = new QTextBrowser(this);
  text_->setHtml(HowToPlayHtml());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  close_ = buttons->button(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  atStart_ = new QCheckBox(tr("&Show at start"), this);
  atStart_->setChecked(atStart);
  connect(atStart_, &QCheckBox::toggled, this, &HelpWindow::AtStartChanged);
  preferences_ = buttons->addButton(tr("&Preferences…"), QDialogButtonBox::ActionRole);
  connect(preferences_, &QPushButton::clicked, this, &HelpWindow::PreferencesAsked);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(atStart_);
  bottom->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(bottom);
  resize(kSize);
  // Stores this size and narrowest width for the side-window placement; the resize above gives
  // only the first size.
  WantRoom(kSize, kNarrowest);
}

void HelpWindow::SetAtStart(bool on) {
  // The blocker stops a change from the preferences from coming back out as AtStartChanged.
  const QSignalBlocker quiet(atStart_);
  atStart_->setChecked(on);
}

}  // namespace mv
