#include "shell/side_windows/preferences_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace mv {

PreferencesWindow::PreferencesWindow(QWidget* game, const PlayerOptions& options)
    : SideWindow(game) {
  setWindowTitle(tr("Morvandelsik Preferences"));
  helpAtStart_ = new QCheckBox(tr("Show the &help at start"), this);
  helpAtStart_->setChecked(options.helpAtStart.value_or(true));
  symbols_ = new QCheckBox(tr("&Symbols on the block colours"), this);
  symbols_->setChecked(options.colourSymbols.value_or(false));
  auto* about = new QLabel(
      tr("A disc on red, a triangle on green, a square on blue, a plus on yellow and a cross on "
         "magenta: every colour can be told by its shape."),
      this);
  about->setWordWrap(true);
  connect(helpAtStart_, &QCheckBox::toggled, this, &PreferencesWindow::HelpAtStartChanged);
  connect(symbols_, &QCheckBox::toggled, this, &PreferencesWindow::SymbolsChanged);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(helpAtStart_);
  layout->addWidget(symbols_);
  layout->addWidget(about);
  layout->addWidget(buttons);
}

}  // namespace mv
