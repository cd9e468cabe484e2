#include "shell/side_windows/best_games_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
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
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  table_ = new QTableWidget(BestGames::kSize, kColumns, this);
  table_->setHorizontalHeaderLabels({tr("Rank"), tr("Score"), tr("Date"), tr("Power")});
  table_->verticalHeader()->hide();
  table_->setSelectionMode(QAbstractItemView::NoSelection);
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

void BestGamesWindow::Fill(const BestGames& table) {
  const auto& games = table.Games();
  for (int row = 0; row < BestGames::kSize; ++row) {
    const auto i = static_cast<std::size_t>(row);
    FillRank(row, i < games.size() ? &games[i] : nullptr, row == table.Latest());
  }
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  // Every rank shows at once: the table is as large as its contents.
  int width = 2 * table_->frameWidth();
  for (int c = 0; c < kColumns; ++c) {
    table_->setColumnWidth(c, table_->columnWidth(c) + kColumnMargin);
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
    item->setBackground(palette().highlight());
    item->setForeground(palette().highlightedText());
  }
}

}  // namespace mv
