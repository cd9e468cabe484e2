#include "shell/side_windows/best_games_window.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <algorithm>
#include <array>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mv {

namespace {

enum Column { kRank, kScore, kWhen, kLevel, kColumns };
constexpr int kColumnMargin = 12;

QTableWidgetItem* Cell(const QString& text, Qt::Alignment align) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(align | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

// The date and time to the minute; the seconds are kept only to order the file's lines.
QString WhenText(const std::string& when) {
  return QString::fromStdString(when.substr(0, 16));
}

}  // namespace

BestGamesWindow::BestGamesWindow(QWidget* parent) : SideWindow(parent) {
  setWindowTitle(tr("The ten best games"));
  table_ = new QTableWidget(BestGames::kSize, kColumns, this);
  table_->setHorizontalHeaderLabels({tr("Rank"), tr("Score"), tr("Date"), tr("Power")});
  table_->verticalHeader()->hide();
  // The latest game's row is selected, for a screen reader as much as for the eye; the player
  // selects nothing.
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The row looks the same whether the window is active or not.
  QPalette colours = table_->palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    colours.setBrush(QPalette::Inactive, role, colours.brush(QPalette::Active, role));
  table_->setPalette(colours);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->setShowGrid(false);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BestGamesWindow::changeEvent(QEvent* event) {
  SideWindow::changeEvent(event);
  if (event->type() == QEvent::FontChange) Fill(BestGames(shown_));
}

void BestGamesWindow::Fill(const BestGames& table) {
  shown_ = table;
  // The widest row the table can ever hold, as the latest game's row in bold, sets the columns'
  // least widths: the table has its full width from the first time it opens, and a game entering
  // it never widens it.
  const BestGame highest = BestGames::Highest();
  FillRank(BestGames::kSize - 1, &highest, true);
  table_->resizeColumnsToContents();
  std::array<int, kColumns> widest{};
  for (int c = 0; c < kColumns; ++c) widest[static_cast<std::size_t>(c)] = table_->columnWidth(c);
  const auto& games = table.Games();
  table_->clearSelection();
  for (int row = 0; row < BestGames::kSize; ++row) {
    const auto i = static_cast<std::size_t>(row);
    FillRank(row, i < games.size() ? &games[i] : nullptr, row == table.Latest());
  }
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  // Every rank shows at once: the table is as large as its contents.
  int width = 2 * table_->frameWidth();
  for (int c = 0; c < kColumns; ++c) {
    const int least = widest[static_cast<std::size_t>(c)];
    table_->setColumnWidth(c, std::max(table_->columnWidth(c), least) + kColumnMargin);
    width += table_->columnWidth(c);
  }
  int height = 2 * table_->frameWidth() + table_->horizontalHeader()->height();
  for (int r = 0; r < BestGames::kSize; ++r) height += table_->rowHeight(r);
  table_->setFixedSize(width, height);
}

void BestGamesWindow::FillRank(int row, const BestGame* game, bool latest) {
  const Qt::Alignment right = Qt::AlignRight;
  table_->setItem(row, kRank, Cell(QString::number(row + 1), right));
  table_->setItem(row, kScore, Cell(game ? QString::number(game->score) : QString(), right));
  table_->setItem(row, kWhen, Cell(game ? WhenText(game->when) : QString(), Qt::AlignLeft));
  table_->setItem(row, kLevel, Cell(game ? QString::number(game->level) : QString(), right));
  if (!latest) return;
  for (int c = 0; c < kColumns; ++c) {
    QTableWidgetItem* item = table_->item(row, c);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setFlags(item->flags() | Qt::ItemIsSelectable);
    item->setBackground(palette().highlight());
    item->setForeground(palette().highlightedText());
  }
  table_->selectRow(row);
}

}  // namespace mv
