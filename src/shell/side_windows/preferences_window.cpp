/*
 * Builds the preferences window from the saved options: two check boxes, a note on the colour
 * symbols, the online switch with its address and note, and a Close button. Every change goes out
 * at once as a signal, and the window keeps no setting of its own. When an address is not taken,
 * RefuseAddress turns the switch back off and replaces the note with the reason.
 */
#include "shell/side_windows/preferences_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace mv {

PreferencesWindow::PreferencesWindow(QWidget* game, const PlayerOptions& options)
    : SideWindow(game) {
  setWindowTitle(tr("Morvandelsik Preferences"));
  helpAtStart_ = new QCheckBox(tr("Show the &help at start"), this);
  // An option never set means the help shows at start and the colours carry no symbols.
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
  // This must come before the layout, because it creates online_, server_ and serverNote_, which
  // are added below.
  AddOnline(options);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(helpAtStart_);
  layout->addWidget(symbols_);
  layout->addWidget(about);
  layout->addWidget(online_);
  layout->addWidget(server_);
  layout->addWidget(serverNote_);
  layout->addWidget(buttons);
}

// The tables online: off until the player turns them on, and then only at the address typed.
void PreferencesWindow::AddOnline(const PlayerOptions& options) {
  online_ = new QCheckBox(tr("&Online tables and today's game"), this);
  online_->setChecked(OnlineOn(options));
  server_ = new QLineEdit(QString::fromStdString(options.server.value_or("")), this);
  server_->setPlaceholderText(QStringLiteral("https://example.org/"));
  server_->setAccessibleName(tr("Address of the online tables"));
  serverNote_ = new QLabel(tr("Nothing is sent while this is off; with it on, a game is sent "
                              "only when you press Submit."),
                           this);
  serverNote_->setWordWrap(true);
  const auto changed = [this] { emit OnlineChanged(online_->isChecked(), server_->text()); };
  connect(online_, &QCheckBox::toggled, this, changed);
  // Finishing an edit while the switch is off sends nothing, as the note promises; the address
  // goes out with the switch once it is ticked.
  connect(server_, &QLineEdit::editingFinished, this, [this, changed] {
    if (online_->isChecked()) changed();
  });
}

void PreferencesWindow::RefuseAddress() {
  // With the signal blocked, unticking here emits no OnlineChanged, since the refusal is not a
  // choice of the player.
  const QSignalBlocker quiet(online_);
  online_->setChecked(false);
  serverNote_->setText(tr("The address must begin with http:// or https:// and hold no user "
                          "name or password."));
  server_->setFocus();
}

}  // namespace mv
