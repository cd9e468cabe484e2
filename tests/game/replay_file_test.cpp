// Reading and writing replay files, and the game state dump.
#include "game/replay_file.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "game/numeric_variables.h"
#include "game/scenario.h"
#include "game/state_dump.h"
#include "support/core_replay.h"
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
symbols on
hold WAVE\GAMEOVER.WAV 2200
@0 menu STARTG
@900 skip 1200
@950 symbols off
)");
  ReplayError err;
  auto r = ParseReplay(in, err);
  ASSERT_TRUE(r) << err.line << ": " << err.message;
  EXPECT_EQ(r->sound, false);
  EXPECT_EQ(r->best, 4000);
  EXPECT_EQ(r->symbols, true);
  EXPECT_EQ(r->holds, (std::map<Sound, std::uint32_t>{{Sound::GameOver, 2200}}));
  ASSERT_EQ(r->events.size(), 3u);
  EXPECT_EQ(r->events[1].kind, ReplayEvent::Kind::Skip);
  EXPECT_EQ(r->events[1].time, 900u);
  EXPECT_EQ(r->events[1].span, 1200u);
  EXPECT_EQ(r->events[2].kind, ReplayEvent::Kind::Symbols);
  EXPECT_FALSE(r->events[2].on);
  std::istringstream again(FormatReplay(*r));
  auto r2 = ParseReplay(again, err);
  ASSERT_TRUE(r2) << err.line << ": " << err.message;
  // The values themselves come back, not only a text that agrees with itself.
  EXPECT_EQ(r2->sound, r->sound);
  EXPECT_EQ(r2->best, r->best);
  EXPECT_EQ(r2->holds, r->holds);
  EXPECT_EQ(r2->events.size(), r->events.size());

  std::istringstream old(kExample);
  auto first = ParseReplay(old, err);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->sound);
  EXPECT_FALSE(first->best);
  EXPECT_FALSE(first->symbols);
  EXPECT_TRUE(first->holds.empty());
}

// A file written by the program reads back into exactly the same text: the sounds' names stand in
// the order of the names, whatever order the game keeps its sounds in. A name that is none of the
// game's sounds is read and holds nothing.
TEST(ReplayFile, WritesBackTheTextItRead) {
  const std::string text = R"(morvandelsik-replay 2
seed 1
tick0 1000
sound on
hold WAVE\CLICK.WAV 35
hold WAVE\FALL.WAV 180
hold WAVE\SET.WAV 120
@0 menu STARTG
@10 mouse down 4 50 9
@20 mouse move 4 51 9
@30 mouse up 4 -3 40
@40 end
)";
  std::istringstream in(text + "hold WAVE\\NOSUCH.WAV 5\n");
  ReplayError err;
  auto r = ParseReplay(in, err);
  ASSERT_TRUE(r) << err.line << ": " << err.message;
  EXPECT_EQ(r->holds.size(), 3u);
  EXPECT_EQ(r->events[2].mouse, MouseAction::Move);
  EXPECT_EQ(FormatReplay(*r), text);
}

std::string Repeated(const std::string& line, std::size_t times) {
  std::string text;
  text.reserve(line.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += line;
  return text;
}

TEST(ReplayFile, RefusesBrokenFilesNamingTheLine) {
  using namespace std::string_literals;
  const std::string head = "morvandelsik-replay 1\n";
  struct Case {
    std::string text;
    int line;
  };
  const Case cases[] = {
      {"", 1},
      {"hello\n", 1},
      // Values no game can hold: out of the arrays, or overflowing the arithmetic on them.
      {head + "set PopupCount 100000\n", 2},
      {head + "set CursorCol 9\n", 2},
      {head + "set CursorCol -1\n", 2},
      {head + "set Chain -2147483648\n", 2},
      {head + "set ThrowCount 2147483647\n", 2},
      {head + "set NewCode 25\n", 2},
      {head + "set Score 4294967296\n", 2},
      {head + "@0 mouse down 4 2147483648 9\n", 2},
      {head + "@0 mouse down 7 50 9\n", 2},  // the panels are 0 to 6
      // Names that could replace the player's files, or not be the file they seem to be.
      {head + "@0 dump .bashrc\n", 2},
      {head + "@0 dump Morvandelsik.ini\n", 2},
      {head + "@0 shot picture.json\n", 2},
      {head + "@0 dump .json\n", 2},
      {head + "@0 dump a\x01.json\n", 2},
      {head + "@0 dump a\0b.json\n"s, 2},
      // Bounds on what is read.
      {head + std::string(kMaxReplayLine + 1, '#') + "\n", 2},
      {head + Repeated("#" + std::string(kMaxReplayLine - 1, '.') + "\n",
                       kMaxReplayBytes / kMaxReplayLine + 1),
       static_cast<int>(2 + (kMaxReplayBytes - head.size()) / (kMaxReplayLine + 1))},
      {head + Repeated("@0 up B\n", kMaxReplayEvents + 1), static_cast<int>(kMaxReplayEvents + 2)},
      {head + "queue" + Repeated(" 82", kMaxReplayQueue + 1) + "\n", 2},
      {head + "queue" + Repeated(" 82", kMaxReplayQueue) + "\nqueue 5\n", 3},
      {"morvandelsik-replay 1\n@0 jump\n", 2},
      {"morvandelsik-replay 1\nwell 1 RRX....\n", 2},
      {"morvandelsik-replay 1\nwell 11 RRRR...\n", 2},  // the wall row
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
      {"morvandelsik-replay 1\nsymbols on\n", 2},
      {"morvandelsik-replay 1\n@0 symbols on\n", 2},
      {"morvandelsik-replay 2\nsymbols 1\n", 2},
      {"morvandelsik-replay 2\n@0 symbols\n", 2},
      {"morvandelsik-replay 2\n@0 symbols yes\n", 2},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    ReplayError err;
    EXPECT_FALSE(ParseReplay(in, err)) << c.text.substr(0, 80);
    EXPECT_EQ(err.line, c.line) << c.text.substr(0, 80) << " -> " << err.message;
  }
}

TEST(ReplayFile, TakesEveryValuePlayCanReachAndAByteOrderMark) {
  const std::string text =
      "\xEF\xBB\xBFmorvandelsik-replay 1\nset NewCode 82\nset LeftLast -2147483648\n"
      "set CursorCol 7\n@0 shot Well.PNG\n@0 dump state.json\nqueue" +
      Repeated(" 82", kMaxReplayQueue) + "\n";
  std::istringstream in(text);
  ReplayError err;
  EXPECT_TRUE(ParseReplay(in, err)) << err.line << ": " << err.message;
}

// A file saved by an editor that ends its lines with CR LF reads as the same replay.
TEST(ReplayFile, ReadsLinesEndedWithCarriageReturns) {
  std::string crlf;
  for (const char c : std::string(kExample))
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::istringstream in(crlf), plain(kExample);
  ReplayError err;
  const auto r = ParseReplay(in, err);
  ASSERT_TRUE(r) << err.line << ": " << err.message;
  EXPECT_EQ(FormatReplay(*r), FormatReplay(*ParseReplay(plain, err)));
}

// Each variable at either end of its range, then a game with moves, throws, a pause and the bomb:
// nothing may go out of the well's arrays or overflow (the sanitizer builds of the fuzz targets
// check that too).
TEST(ReplayFile, EveryVariableAtEitherEndOfItsRangePlaysAGame) {
  const char* script =
      "@0 menu STARTG\n@100 down Left\n@900 up Left\n@1000 down Space\n@1100 up Space\n"
      "@1500 down Right\n@2600 up Right\n@2700 down Space\n@2800 up Space\n@3000 down B\n"
      "@3100 up B\n@3200 menu PAUSEG\n@3300 dump a.json\n@3400 menu PAUSEG\n"
      "@9000 menu STOPG\n@9100 menu STARTG\n@12000 end\n";
  struct Bound {
    const char* name;
    i32 value;
  };
  std::vector<Bound> bounds;
#define MV_BOUNDS(v, low, high) \
  bounds.push_back({#v, low});  \
  bounds.push_back({#v, high});
  MV_NUMERIC_VARIABLES(MV_BOUNDS)
#undef MV_BOUNDS
  for (const Bound& b : bounds) {
    std::istringstream in("morvandelsik-replay 1\nseed 7\nset " + std::string(b.name) + " " +
                          std::to_string(b.value) + "\n" + script);
    ReplayError err;
    auto r = ParseReplay(in, err);
    ASSERT_TRUE(r) << b.name << " " << b.value << ": " << err.message;
    Sim s;
    PlayOnCore(s, *r, 20000);
    EXPECT_GE(s.game.CursorCol, 1) << b.name << " " << b.value;
    EXPECT_LE(s.game.CursorCol, kCols) << b.name << " " << b.value;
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
  const std::string json = DumpState(s.game, {{1000, Sound::Click, SoundMode::Async}});
  for (const char* key : {"\"Score\":0", "\"CursorCol\":4", "\"RunNeed\":3", "\"Board\":[[29,",
                          "\"SlotOn\":[-1,-1,0", "\"HighScore\":\"", "\"tick\":1000",
                          "\"name\":\"WAVE\\\\CLICK.WAV\"", "\"STARTG\":{\"enabled\":false"})
    EXPECT_NE(json.find(key), std::string::npos) << key << "\n" << json;
}

TEST(StateDump, EscapesEveryTextIntoValidJson) {
  Sim s;
  s.game.HighScore = std::string("\x01\0\"\\\xFF\xC3\x28\xE6\x97\xA5", 10);
  const std::string json = DumpState(s.game, {});
  EXPECT_NE(json.find(R"("HighScore":"\u0001\u0000\"\\\u00ff\u00c3()"
                      "\xE6\x97\xA5\""),
            std::string::npos)
      << json;
}

}  // namespace
}  // namespace mv::test
