// Reading and writing replay files, and the game state dump.
#include "game/replay_file.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "game/scenario.h"
#include "game/state_dump.h"
#include "support/fake_platform.h"

namespace mv::test {
namespace {

const char* kExample = R"(morvandelsik-replay 1
seed 12345                 # the generator's fixed seed
tick0 1000
well 2 RG.....
well 1 RRRY.W.
queue 0 5 82 23
set PowerLevel 3
@0 menu STARTG
@1500 down Left
@1600 up Left
@2000 mouse down 4 50 9
@9000 shot after.png
@9000 dump after.json
@9500 menu VERSION
@9600 dialog key P
@9700 dialog close
@60000 end
)";

TEST(ReplayFile, ReadsEveryKindOfLineAndWritesItBack) {
  std::istringstream in(kExample);
  ReplayError err;
  auto r = ParseReplay(in, err);
  ASSERT_TRUE(r) << err.line << ": " << err.message;
  EXPECT_EQ(r->seed, 12345u);
  EXPECT_EQ(r->well.size(), 2u);
  EXPECT_EQ(r->queue, (std::vector<std::int32_t>{0, 5, 82, 23}));
  ASSERT_EQ(r->events.size(), 10u);
  EXPECT_EQ(r->events[1].kind, ReplayEvent::Kind::KeyDown);
  EXPECT_EQ(r->events[1].vk, VK_LEFT);
  EXPECT_EQ(r->events[3].panel, 4);
  EXPECT_EQ(r->events[3].x, 50);
  EXPECT_EQ(r->events[7].vk, 'P');
  std::istringstream again(FormatReplay(*r));
  auto r2 = ParseReplay(again, err);
  ASSERT_TRUE(r2);
  EXPECT_EQ(FormatReplay(*r2), FormatReplay(*r));
}

// What a recording machine contributed; a file of the first version without it still reads.
TEST(ReplayFile, ReadsWhatTheRecordingMachineContributed) {
  std::istringstream in(R"(morvandelsik-replay 2
seed 7
sound off
best 4000
hold WAVE\GAMEOVER.WAV 2200
@0 menu STARTG
@900 skip 1200
)");
  ReplayError err;
  auto r = ParseReplay(in, err);
  ASSERT_TRUE(r) << err.line << ": " << err.message;
  EXPECT_EQ(r->sound, false);
  EXPECT_EQ(r->best, 4000);
  EXPECT_EQ(r->holds, (std::map<std::string, std::uint32_t>{{"WAVE\\GAMEOVER.WAV", 2200}}));
  ASSERT_EQ(r->events.size(), 2u);
  EXPECT_EQ(r->events[1].kind, ReplayEvent::Kind::Skip);
  EXPECT_EQ(r->events[1].time, 900u);
  EXPECT_EQ(r->events[1].span, 1200u);
  std::istringstream again(FormatReplay(*r));
  auto r2 = ParseReplay(again, err);
  ASSERT_TRUE(r2) << err.line << ": " << err.message;
  EXPECT_EQ(FormatReplay(*r2), FormatReplay(*r));

  std::istringstream old(kExample);
  auto first = ParseReplay(old, err);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->sound);
  EXPECT_FALSE(first->best);
  EXPECT_TRUE(first->holds.empty());
}

TEST(ReplayFile, RefusesBrokenFilesNamingTheLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"hello\n", 1},
      {"morvandelsik-replay 1\n@0 jump\n", 2},
      {"morvandelsik-replay 1\nwell 1 RRX....\n", 2},
      {"morvandelsik-replay 1\nwell 2 R......\nwell 1 .......\n", 2},
      {"morvandelsik-replay 1\n@10 menu STARTG\n@5 menu STOPG\n", 3},
      {"morvandelsik-replay 1\n@0 shot ../escape.png\n", 2},
      {"morvandelsik-replay 1\nset NoSuchThing 3\n", 2},
      {"morvandelsik-replay 1\n@0 down Escape\n", 2},
      {"morvandelsik-replay 3\n", 1},
      {"morvandelsik-replay 1\n@0 skip 5\n", 2},
      {"morvandelsik-replay 2\n@0 skip\n", 2},
      {"morvandelsik-replay 1\nsound on\n", 2},
      {"morvandelsik-replay 2\nsound maybe\n", 2},
      {"morvandelsik-replay 2\nbest -1\n", 2},
      {"morvandelsik-replay 2\nhold WAVE\\CLICK.WAV 60001\n", 2},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    ReplayError err;
    EXPECT_FALSE(ParseReplay(in, err)) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text << " -> " << err.message;
  }
}

TEST(Scenario, FillsTheWellAndSetsVariablesAfterTheStart) {
  std::istringstream in(kExample);
  ReplayError err;
  auto r = ParseReplay(in, err);
  ASSERT_TRUE(r);
  Sim s;
  PrepareGenerator(s.game, *r);
  s.Start();
  ApplyScenario(s.game, *r);
  EXPECT_EQ(s.game.Board[1][1], 0);
  EXPECT_EQ(s.game.Board[1][4], 3);
  EXPECT_EQ(s.game.Board[1][6], kWild);
  EXPECT_EQ(s.game.Board[2][2], 1);
  EXPECT_EQ(s.game.Board[2][3], kEmpty);
  EXPECT_EQ(s.game.PowerLevel, 3);
}

TEST(StateDump, NamesTheStateAndListsSoundsAndMenus) {
  Sim s;
  s.Start();
  const std::string json = DumpState(s.game, {{1000, "WAVE\\CLICK.WAV", 0}});
  for (const char* key : {"\"Score\":0", "\"CursorCol\":4", "\"RunNeed\":3", "\"Board\":[[29,",
                          "\"SlotOn\":[-1,-1,0", "\"HighScore\":\"", "\"tick\":1000",
                          "\"name\":\"WAVE\\\\CLICK.WAV\"", "\"STARTG\":{\"enabled\":false"})
    EXPECT_NE(json.find(key), std::string::npos) << key << "\n" << json;
}

}  // namespace
}  // namespace mv::test
