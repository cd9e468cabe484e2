/*
 * Builds the panel of tables online (a tab switch, a four-column table, the Watch and today's-game
 * buttons, a hidden name-and-Submit row and a status line) and turns the player's clicks into the
 * signals PlayToday, BoardChosen, Watch and Submit. Every cell carries its row's entry id under
 * Qt::UserRole, so ChosenId reads the selected row's id back from a cell, and Watch is enabled
 * only while that id is above 0. Fill rebuilds all rows and marks the player's own. Offer shows
 * the sending row until Withdraw hides it, and Busy switches Submit off and on.
 */
#include "shell/online/online_tables.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mv {

namespace {

// The order matches the header labels set in the constructor, so the kLevel column is headed
// "Power"; kColumns is the count of columns.
enum Column { kRank, kName, kScore, kLevel, kColumns };
// The name a table takes: the server takes no more.
constexpr int kMaxName = 20;
// Rows the table's minimum height leaves room for.
constexpr int kVisibleRows = 10;

// Each cell of a row gets the same id, so whichever cell is selected, ChosenId finds the row's
// entry; cells are enabled and selectable but not editable.
QTableWidgetItem* Cell(const QString& text, qint64 id, Qt::Alignment align) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(align | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setData(Qt::UserRole, id);
  return item;
}

}  // namespace

OnlineTables::OnlineTables(QWidget* parent) : QWidget(parent) {
  setAccessibleName(tr("The tables online"));
  playToday_ = new QPushButton(tr("Play &today's game"), this);
  switch_ = new QTabBar(this);
  switch_->addTab(tr("Today"));
  switch_->addTab(tr("All time"));
  switch_->setAccessibleName(tr("Table online"));
  table_ = new QTableWidget(0, kColumns, this);
  table_->setHorizontalHeaderLabels({tr("Rank"), tr("Name"), tr("Score"), tr("Power")});
  table_->setAccessibleName(tr("The tables online"));
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setShowGrid(false);
  // The numbers take what they need, from the first look at an empty table; the name the rest.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
  // The header plus ten rows of default height: an empty table still keeps room for the ten best.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                           kVisibleRows * table_->verticalHeader()->defaultSectionSize());
  watch_ = new QPushButton(tr("&Watch"), this);
  // Stays off until a row with an id above 0 is selected.
  watch_->setEnabled(false);
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  status_->setAccessibleName(tr("Online status"));

  // Holds the offer, the name field and Submit; it stays hidden until Offer shows it.
  sending_ = new QWidget(this);
  offer_ = new QLabel(sending_);
  offer_->setWordWrap(true);
  auto* nameLabel = new QLabel(tr("Your &name:"), sending_);
  name_ = new QLineEdit(sending_);
  name_->setMaxLength(kMaxName);
  name_->setAccessibleName(tr("Your name"));
  nameLabel->setBuddy(name_);
  submit_ = new QPushButton(tr("&Submit"), sending_);
  auto* sendRow = new QHBoxLayout;
  sendRow->addWidget(nameLabel);
  sendRow->addWidget(name_, 1);
  sendRow->addWidget(submit_);
  auto* sendLayout = new QVBoxLayout(sending_);
  sendLayout->setContentsMargins(0, 0, 0, 0);
  sendLayout->addWidget(offer_);
  sendLayout->addLayout(sendRow);
  sending_->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(playToday_);
  buttons->addStretch(1);
  buttons->addWidget(watch_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(switch_);
  layout->addWidget(table_);
  layout->addLayout(buttons);
  layout->addWidget(sending_);
  layout->addWidget(status_);

  connect(playToday_, &QPushButton::clicked, this, &OnlineTables::PlayToday);
  // Tab 0 is today's table and any other is all time, the same mapping Shown uses.
  connect(switch_, &QTabBar::currentChanged, this,
          [this](int index) { emit BoardChosen(index == 0 ? kToday : kAllTime); });
  connect(table_, &QTableWidget::itemSelectionChanged, this,
          [this] { watch_->setEnabled(ChosenId() > 0); });
  // A double-click or Enter on a cell presses Watch, and QAbstractButton::click does nothing while
  // the button is disabled.
  connect(table_, &QTableWidget::cellActivated, this, [this] { watch_->click(); });
  connect(watch_, &QPushButton::clicked, this, [this] {
    if (ChosenId() > 0) emit Watch(ChosenId());
  });
  // The name is trimmed, so a name of spaces only arrives empty.
  connect(submit_, &QPushButton::clicked, this, [this] { emit Submit(name_->text().trimmed()); });
  connect(name_, &QLineEdit::returnPressed, submit_, &QPushButton::click);
}

void OnlineTables::Fill(const std::vector<OnlineEntry>& entries, qint64 own) {
  // clearContents deletes the old items but keeps the row count, and setRowCount then fits the
  // count to the entries; no entries leaves an empty table.
  table_->clearContents();
  table_->setRowCount(static_cast<int>(entries.size()));
  const Qt::Alignment right = Qt::AlignRight;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const OnlineEntry& e = entries[static_cast<std::size_t>(row)];
    table_->setItem(row, kRank, Cell(QString::number(e.rank), e.id, right));
    table_->setItem(row, kName, Cell(e.name, e.id, Qt::AlignLeft));
    table_->setItem(row, kScore, Cell(QString::number(e.score), e.id, right));
    table_->setItem(row, kLevel, Cell(QString::number(e.level), e.id, right));
    // Only a row whose id equals `own` is bolded, selected and scrolled into view; under
    // SingleSelection, a later match would take the selection from an earlier one.
    if (e.id != own) continue;
    for (int c = 0; c < kColumns; ++c) {
      QFont font = table_->item(row, c)->font();
      font.setBold(true);
      table_->item(row, c)->setFont(font);
    }
    table_->selectRow(row);
    table_->scrollToItem(table_->item(row, kRank));
  }
  // Recomputed from the selection left once every row is filled.
  watch_->setEnabled(ChosenId() > 0);
}

OnlineTables::Board OnlineTables::Shown() const {
  return switch_->currentIndex() == 0 ? kToday : kAllTime;
}

void OnlineTables::Say(const QString& words) {
  status_->setText(words);
}

void OnlineTables::Offer(const QString& what, const QString& name) {
  offer_->setText(what);
  // A name the player has already typed is kept; the name offered fills only an empty field.
  if (name_->text().isEmpty()) name_->setText(name);
  sending_->show();
}

void OnlineTables::Withdraw() {
  sending_->hide();
}

void OnlineTables::Busy(bool busy) {
  // Only Submit is switched off; the name field and the other buttons stay usable.
  submit_->setEnabled(!busy);
}

qint64 OnlineTables::ChosenId() const {
  const auto chosen = table_->selectedItems();
  // Under SelectRows the selected items are the cells of one row, all with the same id; with
  // nothing selected the result is 0, which the callers take as nothing to watch.
  return chosen.isEmpty() ? 0 : chosen.front()->data(Qt::UserRole).toLongLong();
}

}  // namespace mv
