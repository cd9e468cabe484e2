// Replays played into a real window on the virtual clock: whole games checked through their dumps
// and pictures, and a live game recorded on the real driver that plays back exactly.
#include "shell/replay/replay_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "shell/replay/recorder.h"
#include "shell/side_windows/version_dialog.h"
#include "support/patience.h"

namespace mv::test {
namespace {

std::optional<Replay> ReadReplay(const QString& path) {
  std::ifstream in(path.toStdString());
  ReplayError error;
  auto r = ParseReplay(in, error);
  EXPECT_TRUE(r) << path.toStdString() << ":" << error.line << ": " << error.message;
  return r;
}

QJsonObject ParseDump(const QByteArray& text) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  return doc.object();
}

// Row r (from 1) of a grid in a dump, as codes of columns 1 to 7.
std::vector<int> Row(const QJsonObject& dump, int r) {
  std::vector<int> row;
  for (const auto v : dump["Board"].toArray()[r - 1].toArray()) row.push_back(v.toInt());
  return row;
}

std::vector<std::string> SoundNames(const QJsonObject& dump) {
  std::vector<std::string> names;
  for (const auto s : dump["sounds"].toArray())
    names.push_back(s.toObject()["name"].toString().mid(5).toStdString());
  return names;
}

int Count(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class ReplayRunnerTest : public ::testing::Test {
 public:
  QTemporaryDir appDir;
  QTemporaryDir configDir;
  QTemporaryDir outDir;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<ReplayRunner> runner;

  ShellOptions Options() const {
    ShellOptions o;
    o.appDir = appDir.path();
    o.configDir = configDir.path();
    o.soundFolders = {MORVANDELSIK_ASSETS_DIR};
    return o;
  }

  void SetUp() override {
    // The end of a game waits for its sounds on a device: a live game and its playback agree.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  }

  int Play(const Replay& replay) {
    runner.reset();
    window = std::make_unique<MainWindow>(Options());
    runner = std::make_unique<ReplayRunner>(*window, replay, outDir.path());
    return runner->RunFast();
  }

  QJsonObject Dump(const char* name) {
    QFile f(outDir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return ParseDump(f.readAll());
  }
  QImage Shot(const char* name) {
    QImage img(outDir.filePath(name));
    EXPECT_EQ(img.size(), QSize(161, 331)) << name;
    return img.convertToFormat(QImage::Format_RGB32);
  }

  // Whether the picture shows the sprite of `code` in the well's cell (c, r).
  bool ShowsCell(const QImage& shot, int c, int r, int code) {
    const Game& g = window->game();
    const Surface& sprite = g.Picture2[code];
    const int x0 = g.Picture1[layer::kView].Left + 21 * c - 21;
    const int y0 = g.Picture1[layer::kView].Top + 210 - 21 * r;
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 21; ++x)
        if ((shot.pixel(x0 + x, y0 + y) & 0xFFFFFF) != sprite.GetPixel(x, y)) return false;
    return true;
  }

  // Every cell of the well shows the block the dump holds there, but for the cursor's cell, which
  // shows the cursor, and a full cursor column, which may be shaded.
  void ExpectWellShowsTheBoard(const QImage& shot, const QJsonObject& dump) {
    const int cursor = dump["CursorCol"].toInt();
    const int land = dump["LandRow"].toInt();
    const bool full = dump["ColumnFull"].toInt() == 1;
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kCols; ++c) {
        const int code = Row(dump, r)[static_cast<size_t>(c - 1)];
        if (c == cursor && (full || r == land)) continue;
        EXPECT_TRUE(ShowsCell(shot, c, r, code)) << "cell " << c << "," << r << " code " << code;
      }
    if (!full) {
      EXPECT_FALSE(ShowsCell(shot, cursor, land, kEmpty)) << "the cursor is drawn";
    }
  }
};

struct Scenario {
  const char* name;
  std::function<void(ReplayRunnerTest&)> check;
};

void PrintTo(const Scenario& s, std::ostream* out) {
  *out << s.name;
}

const Scenario kScenarios[] = {
    {"chain_of_two",
     [](ReplayRunnerTest& t) {
       const QJsonObject d = t.Dump("end.json");
       // Red row of four at chain 2, then the fallen blue column of four at chain 3.
       EXPECT_EQ(d["Score"].toInt(), 8 * 500 * 1 + 8 * 500 * 2);
       EXPECT_EQ(d["HighScore"].toString(), "12000     ");
       EXPECT_EQ(Row(d, 1), (std::vector<int>{29, 1, 3, 1, 29, 29, 29}));
       EXPECT_EQ(Row(d, 2), std::vector<int>(7, 29));
       EXPECT_EQ(d["Chain"].toInt(), 1) << "the chain is over";
       EXPECT_EQ(Count(SoundNames(d), "COMPLETE.WAV"), 2) << "one erase per link";
       t.ExpectWellShowsTheBoard(t.Shot("end.png"), d);
     }},
    {"double_arrow_wrap",
     [](ReplayRunnerTest& t) {
       const QJsonObject d = t.Dump("end.json");
       EXPECT_EQ(d["CursorCol"].toInt(), 7);
       // Y G . . . . (B>>) -> B Y G . . . . -> . B Y G . . ., and the arrow turned plain blue.
       EXPECT_EQ(Row(d, 1), (std::vector<int>{29, 2, 3, 1, 29, 29, 29}));
       EXPECT_EQ(d["ThrowCol"].toInt(), 2);
       EXPECT_EQ(Count(SoundNames(d), "SLIDE.WAV"), 1) << "one slide of two passes";
       EXPECT_EQ(d["Score"].toInt(), 0);
       t.ExpectWellShowsTheBoard(t.Shot("end.png"), d);
     }},
    {"bomb_run_of_three",
     [](ReplayRunnerTest& t) {
       const QJsonObject d = t.Dump("end.json");
       // The level is paid before the search: a run of three at chain 2 without multiplier.
       EXPECT_EQ(d["Score"].toInt(), 1 * 500 * 3 * 1);
       EXPECT_EQ(d["PowerLevel"].toInt(), 0);
       EXPECT_EQ(d["RunNeed"].toInt(), 2) << "the bonus period goes on";
       EXPECT_EQ(Row(d, 1), (std::vector<int>{1, 29, 29, 1, 29, 29, 29}));
       const auto sounds = SoundNames(d);
       EXPECT_EQ(Count(sounds, "CHAIN.WAV"), 3);
       EXPECT_EQ(Count(sounds, "COMPLETE.WAV"), 1);
       t.ExpectWellShowsTheBoard(t.Shot("end.png"), d);
     }},
    {"throw_into_full_column",
     [](ReplayRunnerTest& t) {
       const QJsonObject over = t.Dump("over.json");
       EXPECT_EQ(over["GameOver"].toInt(), 1);
       EXPECT_EQ(over["ColumnFull"].toInt(), 1);
       for (int r = 1; r <= kRows; ++r)
         EXPECT_EQ(Row(over, r)[3], (r + 8) % 5) << "the full column is unchanged, row " << r;
       // The two synchronous sounds of the end hold the game for their length.
       const QJsonArray sounds = over["sounds"].toArray();
       ASSERT_GE(sounds.size(), 4);
       const QJsonObject gameOver = sounds[2].toObject(), click = sounds[3].toObject();
       EXPECT_EQ(gameOver["name"].toString(), "WAVE\\GAMEOVER.WAV");
       EXPECT_EQ(gameOver["mode"].toInt(), 1);
       EXPECT_EQ(click["mode"].toInt(), 1);
       const auto length = t.window->sound().LengthMs(Sound::GameOver);
       EXPECT_GT(length, 0u);
       EXPECT_EQ(click["tick"].toInteger() - gameOver["tick"].toInteger(), length);
       t.ExpectWellShowsTheBoard(t.Shot("over.png"), over);

       const QJsonObject end = t.Dump("end.json");
       EXPECT_EQ(end["InPlay"].toInt(), 0);
       EXPECT_TRUE(end["menu"]["STARTG"]["enabled"].toBool());
       EXPECT_FALSE(end["menu"]["STOPG"]["enabled"].toBool());
       const QImage shot = t.Shot("end.png");
       for (int r = 1; r <= kRows; ++r)
         EXPECT_FALSE(t.ShowsCell(shot, 4, r, (r + 8) % 5)) << "the stack is broken, row " << r;
     }},
    {"full_top_row",
     [](ReplayRunnerTest& t) {
       const QJsonObject d = t.Dump("over.json");
       EXPECT_EQ(d["GameOver"].toInt(), 1);
       EXPECT_EQ(d["PowerLevel"].toInt(), 0);
       EXPECT_EQ(d["ThrowRow"].toInt(), 10);
       for (int code : Row(d, 10)) EXPECT_NE(code, kEmpty);
       EXPECT_EQ(Count(SoundNames(d), "COMPLETE.WAV"), 0) << "no run formed";
       EXPECT_EQ(Count(SoundNames(d), "GAMEOVER.WAV"), 1);
       t.ExpectWellShowsTheBoard(t.Shot("over.png"), d);
       EXPECT_EQ(t.Dump("end.json")["InPlay"].toInt(), 0);
     }},
};

class ScenarioReplay : public ReplayRunnerTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(ScenarioReplay, PlaysToItsEndWithTheExpectedGame) {
  const auto replay =
      ReadReplay(QString(MORVANDELSIK_REPLAYS_DIR "/") + GetParam().name + ".replay");
  ASSERT_TRUE(replay);
  ASSERT_EQ(Play(*replay), 0);
  GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(Replays, ScenarioReplay, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

Replay Parse(const char* text) {
  std::istringstream in(text);
  ReplayError error;
  auto r = ParseReplay(in, error);
  EXPECT_TRUE(r) << error.line << ": " << error.message;
  return r.value_or(Replay{});
}

TEST_F(ReplayRunnerTest, EventsAtOneMomentComeInFileOrderAndDisabledItemsDoNothing) {
  const Replay r = Parse(R"(morvandelsik-replay 1
tick0 4294967000
@0 menu PAUSEG
@0 menu STARTG
@0 dump started.json
@700 menu PAUSEG
@700 menu PAUSEG
@700 dump resumed.json
)");
  ASSERT_EQ(Play(r), 0);
  const QJsonObject started = Dump("started.json");
  EXPECT_EQ(started["InPlay"].toInt(), 1);
  EXPECT_EQ(started["Paused"].toInt(), 0) << "pause was disabled before the start";
  EXPECT_EQ(started["tick"].toInteger(), 4294967000LL);
  const QJsonObject resumed = Dump("resumed.json");
  EXPECT_EQ(resumed["Paused"].toInt(), 0);
  // The clock wrapped past 2^32 on the way: 700 ms after the start.
  EXPECT_EQ(resumed["tick"].toInteger(), (4294967000LL + 700) % (1LL << 32));
  EXPECT_EQ(Count(SoundNames(resumed), "CLICK.WAV"), 3);
}

// Skips of the longest span carry the clock half its range ahead of the file's next moments:
// neither is taken for the other, so no pass runs for the span jumped and the file ends at once.
TEST_F(ReplayRunnerTest, LongestSkipsTakeNoPassesOfTheSpanJumped) {
  std::string text = "morvandelsik-replay 2\n@0 menu STARTG\n";
  for (int i = 0; i < 64; ++i) text += "@" + std::to_string(10 + i) + " skip 2147483647\n";
  text += "@100 dump after.json\n";
  window = std::make_unique<MainWindow>(Options());
  runner = std::make_unique<ReplayRunner>(*window, Parse(text.c_str()), outDir.path());
  int steps = 0;
  while (steps < 10000 && runner->Step()) ++steps;
  ASSERT_TRUE(runner->Done()) << "still playing after " << steps << " steps";
  EXPECT_EQ(Dump("after.json")["tick"].toInteger(), (1000 + 73 + 2147483647LL) % (1LL << 32));
}

TEST_F(ReplayRunnerTest, VersionBoxFreezesTheGameAndTakesItsHiddenKey) {
  const Replay r = Parse(R"(morvandelsik-replay 1
@0 menu STARTG
@500 menu VERSION
@600 dialog key A
@700 dialog key P
@3000 dump open.json
@3000 dialog close
@3000 dump closed.json
)");
  ASSERT_EQ(Play(r), 0);
  const QJsonObject open = Dump("open.json");
  EXPECT_EQ(open["PowerLevel"].toInt(), 9);
  const QJsonArray last = open["SlotLast"].toArray();
  EXPECT_LE(last[0].toInteger(), 1000 + 500) << "no pass ran while the box was open";
  EXPECT_EQ(SoundNames(open).back(), "POWERUP.WAV");
  EXPECT_EQ(Dump("closed.json")["SlotLast"].toArray()[0].toInteger(), 1000 + 3000)
      << "the heartbeat fires once the box closes";
  EXPECT_EQ(window->VersionBox(), nullptr);
}

TEST_F(ReplayRunnerTest, EndClosesTheWindowWritesTheSettingsAndStopsThePlayback) {
  const Replay r = Parse(R"(morvandelsik-replay 1
@0 menu SE
@10 end
@20 dump after.json
)");
  ASSERT_EQ(Play(r), 0);
  EXPECT_FALSE(QFile::exists(outDir.filePath("after.json")));
  QFile ini(appDir.filePath("Morvandelsik.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("SE=0"));
}

// A synchronous sound holds the game as long as it did where the file was recorded, and only while
// the recorded sound switch is on, whatever this machine's sounds and settings say.
TEST_F(ReplayRunnerTest, RecordedSettingsAndHoldsDecideThePlayback) {
  struct Case {
    bool sound;
    std::uint32_t hold;
    std::int64_t held;  // from the end sound to the click that follows it
  };
  for (const Case c : {Case{true, 777, 777}, Case{false, 777, 0}}) {
    SCOPED_TRACE(c.sound ? "sound on" : "sound off");
    auto replay = ReadReplay(MORVANDELSIK_REPLAYS_DIR "/throw_into_full_column.replay");
    ASSERT_TRUE(replay);
    replay->sound = c.sound;
    replay->best = 4321;
    replay->holds[Sound::GameOver] = c.hold;
    ASSERT_EQ(Play(*replay), 0);
    const QJsonObject over = Dump("over.json");
    EXPECT_EQ(window->game().HighScoreValue(), 4321);
    EXPECT_EQ(window->action(MenuItem::SE)->isChecked(), c.sound);
    const QJsonArray sounds = over["sounds"].toArray();
    ASSERT_GE(sounds.size(), 4);
    EXPECT_EQ(sounds[2].toObject()["name"].toString(), "WAVE\\GAMEOVER.WAV");
    EXPECT_EQ(sounds[3].toObject()["tick"].toInteger() - sounds[2].toObject()["tick"].toInteger(),
              c.held);
  }
}

// Without any sound device the quit button's synchronous click still holds the live game for its
// length, and the recording keeps the hold: the file plays the same on a machine with sound.
TEST_F(ReplayRunnerTest, SynchronousSoundHoldsTheLiveGameEvenWithoutASoundDevice) {
  const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
  qputenv("SDL_AUDIODRIVER", "no-such-driver");
  QTemporaryDir liveDir;
  ShellOptions live = Options();
  live.appDir = liveDir.path();
  MainWindow game(live);
  const std::uint32_t wall = game.session().Tick();
  game.clock().override = [&] { return wall; };
  Recorder recorder(game, outDir.filePath("silent.replay"));
  const bool device = game.sound().HasDevice();
  qputenv("SDL_AUDIODRIVER", driver);
  ASSERT_FALSE(device);

  game.Command(MenuItem::STARTG);
  game.Command(MenuItem::STOPG);
  game.PanelMouse(MouseAction::Down, 4, 10, 10);  // the quit button of a game that is over
  const std::uint32_t click = game.sound().LengthMs(Sound::Click);
  ASSERT_GT(click, 0u);
  EXPECT_EQ(recorder.Recording().holds.at(Sound::Click), click);
  const auto& events = recorder.Recording().events;
  ASSERT_EQ(events.back().kind, ReplayEvent::Kind::End);
  EXPECT_EQ(events.back().time - events[events.size() - 2].time, click)
      << "the window closes once the click has held the game";
}

// The machine stands still while a game runs, on a wall clock the test moves itself: the timer
// comes round late, or a key comes in late. A wakeup more than 250 ms late makes the live clock
// skip ahead; the recording holds the skip, so its playback ends in the same state.
TEST_F(ReplayRunnerTest, LiveGameStalledByTheMachinePlaysBackExactly) {
  struct Case {
    const char* name;
    std::uint32_t stallMs;
    bool byKey;
    int skips;
  };
  const Case cases[] = {{"timer late within the margin", 250, false, 0},
                        {"timer just too late", 251, false, 1},
                        {"timer far too late", 5000, false, 1},
                        {"key after a stall", 1200, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir liveDir;
    ShellOptions live = Options();
    live.appDir = liveDir.path();
    MainWindow game(live);
    std::uint32_t wall = game.session().Tick();
    game.clock().override = [&] { return wall; };
    const QString file = outDir.filePath("stalled.replay");
    Recorder recorder(game, file);
    std::vector<SoundEvent> sounds;
    QObject::connect(&game, &MainWindow::SoundRequested, [&](Sound sound, SoundMode mode) {
      sounds.push_back({game.session().Tick(), sound, mode});
    });
    // The timer comes round `late` ms after the next pass is due.
    const auto wake = [&](std::uint32_t late) {
      const auto due = game.game().DueIn();
      ASSERT_TRUE(due);
      wall = game.session().Tick() + *due + late;
      game.session().Wake();
    };
    const auto key = [&](Qt::Key k, bool down) {
      QKeyEvent e(down ? QEvent::KeyPress : QEvent::KeyRelease, k, Qt::NoModifier);
      QCoreApplication::sendEvent(&game, &e);
    };
    game.Command(MenuItem::STARTG);
    for (int i = 0; i < 30; ++i) wake(0);
    key(Qt::Key_Space, true);
    for (int i = 0; i < 5; ++i) wake(0);
    if (c.byKey) {
      wall += c.stallMs;
      key(Qt::Key_Left, true);
    } else {
      wake(c.stallMs);
    }
    for (int i = 0; i < 40; ++i) wake(0);
    key(Qt::Key_Left, false);
    key(Qt::Key_Space, false);
    for (int i = 0; i < 10; ++i) wake(0);
    game.close();
    ASSERT_TRUE(recorder.Ok());
    EXPECT_GT(game.game().ThrowCount, 0);

    const auto replay = ReadReplay(file);
    ASSERT_TRUE(replay);
    EXPECT_EQ(std::count_if(replay->events.begin(), replay->events.end(),
                            [](const ReplayEvent& e) { return e.kind == ReplayEvent::Kind::Skip; }),
              c.skips);
    ASSERT_EQ(Play(*replay), 0);
    EXPECT_EQ(DumpState(window->game(), runner->Sounds()), DumpState(game.game(), sounds));
  }
}

TEST_F(ReplayRunnerTest, RecordingWritesThePlayersOwnSettingsAsAGameDoes) {
  MainWindow game(Options());
  Recorder recorder(game, outDir.filePath("game.replay"));
  game.Command(MenuItem::SE);
  game.close();
  EXPECT_TRUE(recorder.Ok());
  EXPECT_TRUE(QFile::exists(outDir.filePath("game.replay")));
  QFile ini(appDir.filePath("Morvandelsik.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("SE=0"));
}

// A recording never replaces what is not a regular file (as root, a device node once became a
// plain file), and the failure is reported.
TEST_F(ReplayRunnerTest, RecordingIntoWhatIsNoFileFailsAndReplacesNothing) {
  MainWindow game(Options());
  const QString fifo = outDir.filePath("live.replay");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo), 0600), 0);
  Recorder recorder(game, fifo);
  game.show();
  game.Command(MenuItem::STARTG);
  game.close();
  EXPECT_FALSE(recorder.Ok());
  EXPECT_FALSE(QFileInfo(fifo).isFile());
}

// A live game on the real driver and the real clock: keys, menus, the version box with its hidden
// key, the bomb, a stop and the close box. Each step waits for the game to reach the state it
// needs, however slow the machine is; its recording, played back on the virtual clock, ends in
// exactly the same state whatever the load did to the live timing.
TEST_F(ReplayRunnerTest, RecordedLiveGamePlaysBackExactly) {
  QTemporaryDir liveDir;
  ShellOptions live = Options();
  live.appDir = liveDir.path();
  MainWindow game(live);
  const QString file = outDir.filePath("live.replay");
  Recorder recorder(game, file);
  std::vector<SoundEvent> sounds;
  QObject::connect(&game, &MainWindow::SoundRequested, [&](Sound sound, SoundMode mode) {
    sounds.push_back({game.session().Tick(), sound, mode});
  });
  game.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&game, kPatienceMs));

  const Game& g = game.game();
  const auto waitFor = [](const std::function<bool()>& condition, const char* what) {
    EXPECT_TRUE(QTest::qWaitFor(condition, kPatienceMs)) << "waiting for " << what;
  };
  // Holds the key until the game has done what it was pressed for.
  const auto hold = [&](Qt::Key key, const std::function<bool()>& done, const char* what) {
    QTest::keyPress(&game, key);
    waitFor(done, what);
    QTest::keyRelease(&game, key);
  };
  const auto readyToThrow = [&] {
    return g.Ready == 1 && g.ThrowLock == 0 && g.ThrowStage == 0 && g.SlideStep == 0 &&
           g.EraseStep == 0 && g.BombActive == 0;
  };
  game.Command(MenuItem::STARTG);
  waitFor(readyToThrow, "the first block");
  hold(Qt::Key_Left, [&] { return g.CursorCol == 2; }, "the held arrow to repeat");
  const int thrown = g.ThrowCount;
  hold(Qt::Key_Space, [&] { return g.ThrowCount > thrown; }, "the throw");
  waitFor(readyToThrow, "the next block");
  QTimer::singleShot(0, [&] {
    auto* box = game.VersionBox();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box->Command1(), Qt::Key_P);
    // The heartbeat falls due while the box holds the game: it fires once the box closes.
    waitFor([&] { return game.clock().Now() - std::uint32_t(g.SlotLast[slot::kCursor]) > 200; },
            "time to pass with the box open");
    QTest::mouseClick(box->Command1(), Qt::LeftButton);
  });
  game.Command(MenuItem::VERSION);
  EXPECT_EQ(g.PowerLevel, 9);
  hold(Qt::Key_Right, [&] { return g.CursorCol == 3; }, "the cursor to move");
  hold(Qt::Key_B, [&] { return g.BombActive == 1; }, "the bomb");
  waitFor([&] { return g.RunNeed == 2 && readyToThrow(); }, "the bonus period");
  const int bonusThrown = g.ThrowCount;
  hold(Qt::Key_Space, [&] { return g.ThrowCount > bonusThrown; }, "a throw in the bonus period");
  waitFor(readyToThrow, "the block after it");
  game.Command(MenuItem::PAUSEG);
  const i32 blink = g.SlotLast[slot::kPauseBlink];
  waitFor([&] { return g.SlotLast[slot::kPauseBlink] != blink; }, "the pause to blink");
  game.Command(MenuItem::PAUSEG);
  game.Command(MenuItem::STOPG);
  waitFor([&] { return !g.LoopActive; }, "the end of the stopped game");
  game.close();
  ASSERT_TRUE(recorder.Ok());
  const std::string liveDump = DumpState(game.game(), sounds);

  const auto replay = ReadReplay(file);
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->seed, *game.game().FixedSeed);
  EXPECT_EQ(replay->events.back().kind, ReplayEvent::Kind::End);
  ASSERT_EQ(Play(*replay), 0);
  EXPECT_EQ(DumpState(window->game(), runner->Sounds()), liveDump);
  EXPECT_EQ(window->game().PowerLevel, game.game().PowerLevel);
  EXPECT_GT(game.game().ThrowCount, 0);
}

}  // namespace
}  // namespace mv::test
