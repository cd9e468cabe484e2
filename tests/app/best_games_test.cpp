// The table of the ten best games: ranking, and its lines in the settings text.
#include "app/best_games.h"

#include <gtest/gtest.h>

#include "app/profile_file.h"

namespace mv {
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

}  // namespace
}  // namespace mv
