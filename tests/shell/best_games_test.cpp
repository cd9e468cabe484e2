// The table of the ten best games in the window: entered as games end, saved, and shown.
#include "app/best_games.h"

#include <QTableWidget>

#include "app/profile_file.h"
#include "shell/side_windows/best_games_window.h"
#include "shell/window_fixture.h"

namespace mv::test {
namespace {

std::vector<int> Scores(const BestGames& table) {
  std::vector<int> scores;
  for (const BestGame& g : table.Games()) scores.push_back(g.score);
  return scores;
}

class BestGamesWindowTest : public WindowTest {
 protected:
  void PlayFor(int score, int peak) {
    window->Command(MenuItem::STARTG);
    Advance(50);
    game().Score = score;
    game().PowerPeak = peak;
    window->Command(MenuItem::STOPG);
    Advance(5000);
  }
};

TEST_F(BestGamesWindowTest, EndedGamesEnterTheTableWrittenAtExit) {
  const QByteArray handEdited = "[BEST]\nRANK1 = 700,2026-12-01 10:00:00,1\n; mine\nRANK2=oops\n";
  WriteAll(AppIni(), handEdited);
  Open();
  ASSERT_EQ(Scores(window->bestGames()), (std::vector<int>{700}));
  PlayFor(0, 0);
  window->close();
  EXPECT_TRUE(ReadAll(AppIni()).startsWith(handEdited))
      << "no game entered: the table stays as it was edited";

  Open();
  PlayFor(1500, 3);
  PlayFor(400, 1);
  ASSERT_EQ(Scores(window->bestGames()), (std::vector<int>{1500, 700, 400}));
  EXPECT_EQ(window->bestGames().Games()[0].level, 3);
  EXPECT_EQ(window->bestGames().Latest(), 2);
  window->Command(MenuItem::STARTG);
  Advance(50);
  game().Score = 99999;
  window->close();
  EXPECT_EQ(Scores(BestGames::Read(ProfileFile(ReadAll(AppIni()).toStdString()))),
            (std::vector<int>{1500, 700, 400}))
      << "a game cut short by closing the window does not count";
  EXPECT_TRUE(ReadAll(AppIni()).contains("\n; mine\n")) << "other lines stay";
}

// A game that made the table says so as it ends: the table stands beside the well, its line
// highlighted, and the keys stay with the game.
TEST_F(BestGamesWindowTest, AGameThatEntersShowsTheTableBesideTheGame) {
  Open();
  QApplication::setActiveWindow(window.get());
  PlayFor(0, 0);
  EXPECT_EQ(window->BestGamesBox(), nullptr) << "a game without points enters nothing";
  PlayFor(900, 1);
  BestGamesWindow* box = window->BestGamesBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), window.get());
  EXPECT_FALSE(box->frameGeometry().intersects(window->frameGeometry()));
  EXPECT_TRUE(box->Table()->item(0, 1)->font().bold());
  EXPECT_TRUE(box->Table()->item(0, 1)->isSelected()) << "a screen reader finds the new row";
  EXPECT_FALSE(box->Table()->item(1, 1)->isSelected());
}

// The table opens as wide as its widest row can ever be: a game entering it never widens it.
TEST_F(BestGamesWindowTest, TheTableNeverWidens) {
  Open();
  window->ShowBestGames();
  BestGamesWindow* box = window->BestGamesBox();
  ASSERT_NE(box, nullptr);
  const int empty = box->Table()->width();
  PlayFor(99999999, 9);
  EXPECT_EQ(box->Table()->width(), empty);
}

TEST_F(BestGamesWindowTest, CtrlHShowsTheTableWithTheNewEntryHighlighted) {
  Open();
  PlayFor(800, 2);
  PlayFor(2500, 5);
  PlayFor(1200, 4);
  QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
  BestGamesWindow* box = window->BestGamesBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(game().GameOver, 1) << "nothing else happened";
  const QTableWidget* table = box->Table();
  ASSERT_EQ(table->rowCount(), 10);
  EXPECT_EQ(table->item(0, 1)->text(), "2500");
  EXPECT_EQ(table->item(0, 3)->text(), "5");
  EXPECT_EQ(table->item(1, 1)->text(), "1200");
  EXPECT_EQ(table->item(1, 2)->text().size(), 16) << "date and time to the minute";
  EXPECT_EQ(table->item(3, 0)->text(), "4");
  EXPECT_TRUE(table->item(3, 1)->text().isEmpty()) << "an empty rank";
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(table->item(row, 1)->font().bold(), row == 1) << "row " << row;

  // Open while a game ends, it shows the new entry at once.
  PlayFor(3000, 6);
  EXPECT_EQ(table->item(0, 1)->text(), "3000");
  EXPECT_TRUE(table->item(0, 1)->font().bold());
  EXPECT_FALSE(table->item(2, 1)->font().bold());
}

}  // namespace
}  // namespace mv::test
