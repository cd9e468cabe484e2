// The table of the ten best games: ranking, its lines in the settings file, and its window.
#include "shell/files/best_games.h"

#include <QTableWidget>

#include "shell/files/profile_file.h"
#include "shell/side_windows/best_games_window.h"
#include "shell/window_fixture.h"

namespace mv::test {
namespace {

BestGame Game_(int score, int level = 0) {
  return {score, "2026-12-13 05:31:50", level};
}

std::vector<int> Scores(const BestGames& table) {
  std::vector<int> scores;
  for (const BestGame& g : table.Games()) scores.push_back(g.score);
  return scores;
}

TEST(BestGames, RanksByScoreAndKeepsTheTen) {
  BestGames table;
  EXPECT_EQ(table.Add(Game_(0)), -1) << "a game without points";
  EXPECT_FALSE(table.Changed());
  struct Step {
    int score;
    int place;
  };
  // Equal scores rank below the one that got there first.
  const Step steps[] = {{500, 0}, {900, 0}, {500, 2}, {100, 3}, {700, 1},  {800, 1}, {300, 5},
                        {200, 6}, {400, 5}, {600, 3}, {50, -1}, {100, -1}, {950, 0}};
  for (const Step& s : steps) EXPECT_EQ(table.Add(Game_(s.score)), s.place) << s.score;
  EXPECT_EQ(Scores(table), (std::vector<int>{950, 900, 800, 700, 600, 500, 500, 400, 300, 200}));
  EXPECT_EQ(table.Latest(), 0);
  EXPECT_TRUE(table.Changed());
  table.Add(Game_(10));
  EXPECT_EQ(table.Latest(), 0) << "the last game that entered stays the one to highlight";
}

TEST(BestGames, LinesThatAreNotAGameAreRefused) {
  struct Case {
    const char* line;
    bool valid;
  };
  const Case cases[] = {{"12345,2026-12-13 05:31:50,3", true},
                        {" 12345 , 2026-12-13 05:31:50 , 3 ", true},
                        {"99999999,2026-12-13 05:31:50,9", true},
                        {"", false},
                        {"12345", false},
                        {"12345,2026-12-13 05:31:50", false},
                        {"12345,2026-12-13 05:31:50,3,4", false},
                        {"0,2026-12-13 05:31:50,3", false},
                        {"-5,2026-12-13 05:31:50,3", false},
                        {"1e5,2026-12-13 05:31:50,3", false},
                        {"100000000,2026-12-13 05:31:50,3", false},
                        {"99999999999999999999,2026-12-13 05:31:50,3", false},
                        {"12345,2026-02-30 05:31:50,3", false},
                        {"12345,yesterday,3", false},
                        {"12345,2026-12-13 05:31:50,10", false},
                        {"12345,2026-12-13 05:31:50,", false}};
  for (const Case& c : cases) {
    BestGame g;
    EXPECT_EQ(BestGames::Parse(c.line, g), c.valid) << c.line;
  }
  BestGame g;
  ASSERT_TRUE(BestGames::Parse(BestGames::Format({12345, "2026-12-13 05:31:50", 3}), g));
  EXPECT_EQ(g.score, 12345);
  EXPECT_EQ(g.when, "2026-12-13 05:31:50");
  EXPECT_EQ(g.level, 3);
}

TEST(BestGames, DamagedTableIsReadAsFarAsItIsValid) {
  const ProfileFile file(
      "[BEST]\nRANK1=300,2026-12-01 10:00:00,1\nRANK2=garbage\nRANK3=900,2026-12-02 11:00:00,4\n"
      "RANK5=" +
      std::string(5000, '9') +
      "\nRANK7=600,2026-12-03 12:00:00,2\nRANK11=999,2026-12-04 13:00:00,1\n");
  const BestGames table = BestGames::Read(file);
  EXPECT_EQ(Scores(table), (std::vector<int>{900, 600, 300}))
      << "in order of score, ranks past ten ignored";
  EXPECT_EQ(table.Latest(), -1);
  EXPECT_FALSE(table.Changed());

  // Written back, the table fills its ranks afresh: no stale line stays to be read twice.
  BestGames written = table;
  written.Add(Game_(450, 2));
  ProfileFile out(file.Text());
  written.Write(out);
  EXPECT_EQ(Scores(BestGames::Read(out)), (std::vector<int>{900, 600, 450, 300}));
  EXPECT_EQ(out.Get("BEST", "RANK5", "-", 80), "");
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
  EXPECT_EQ(Scores(ReadBestGames(AppIni())), (std::vector<int>{1500, 700, 400}))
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
