// The session on a fake front end and the virtual clock: the loop's planning and late wake-ups,
// a clock set from outside, recordings and their cap, replays, and the end of a game.
#include "app/session.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/frame_pacing.h"
#include "app/headless_replay.h"
#include "app/late_wakeup.h"
#include "game/game.h"
#include "support/fake_front_end.h"

namespace mv::test {
namespace {

using Kind = ReplayEvent::Kind;

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    session.LoadSettings();
    session.ShowFirstPicture();
  }
  Game& game() { return session.GameForTests(); }
  // The front end's wake-up comes round when it was asked to, `late` ms after.
  void WakeAsArmed(std::uint32_t late = 0) {
    ASSERT_GE(front.armed, 0) << "a wake-up is armed";
    front.wall = front.armedAt + static_cast<std::uint32_t>(front.armed) + late;
    session.Wake();
  }
  // Plays on the wall clock for ms, waking exactly when asked.
  void PlayFor(std::uint32_t ms) {
    const std::uint32_t end = front.wall + ms;
    while (front.armed >= 0 && front.armedAt + static_cast<std::uint32_t>(front.armed) <= end)
      WakeAsArmed();
    front.wall = end;
  }
  // A value of a dump with its key, up to the next key.
  static std::string Field(const std::string& dump, const std::string& key) {
    const std::string at = "\"" + key + "\":";
    const std::size_t begin = dump.find(at);
    if (begin == std::string::npos) return {};
    return dump.substr(begin, dump.find(",\"", begin + at.size()) - begin);
  }
  // Moves the cursor to and fro and throws a dozen blocks.
  void Throw12() {
    for (int i = 0; i < 12; ++i) {
      session.Key(i % 2 ? VK_LEFT : VK_RIGHT, KeySource::Keyboard, true);
      PlayFor(60);
      session.Key(i % 2 ? VK_LEFT : VK_RIGHT, KeySource::Keyboard, false);
      session.Key(VK_SPACE, KeySource::Keyboard, true);
      PlayFor(40);
      session.Key(VK_SPACE, KeySource::Keyboard, false);
      PlayFor(800);
    }
  }
  std::vector<Kind> Kinds(const Replay& r) {
    std::vector<Kind> kinds;
    for (const ReplayEvent& e : r.events) kinds.push_back(e.kind);
    return kinds;
  }

  FakeFrontEnd front;
  Session session{front};
};

TEST_F(SessionTest, TheWakeupEndsTheDisplayFrameThatHoldsTheNextDueMoment) {
  session.Command(MenuItem::STARTG);
  for (int i = 0; i < 50; ++i) {
    const auto due = game().DueIn();
    ASSERT_TRUE(due);
    const std::int64_t at = std::int64_t{front.wall} + *due;
    EXPECT_EQ(front.armed, FrameEnd(at) - front.wall) << "wake-up " << i;
    const std::uint32_t planned = session.Tick() + *due;
    WakeAsArmed();
    EXPECT_EQ(session.Tick(), front.wall) << "the clock stands at the wake-up once it has run";
    EXPECT_GE(game().SlotLast[slot::kCursor], 0);
    EXPECT_LE(static_cast<std::int32_t>(planned - front.wall), 0);
  }
  EXPECT_GT(session.Wakeups(), 0);
}

TEST_F(SessionTest, LateWakeupsRunTheMissedPassesUnlessTheMachineStoodStill) {
  session.Record(7);
  session.Command(MenuItem::STARTG);
  PlayFor(1000);
  // The wake-up ends a display frame: up to one frame after the pass it was armed for.
  WakeAsArmed(kLateMs - kFrameMs);
  EXPECT_EQ(session.Recorded()->events.size(), 1u) << "a little late: the passes are made up";
  const std::uint32_t before = session.Tick();
  WakeAsArmed(5000);
  const Replay& r = *session.Recorded();
  ASSERT_EQ(Kinds(r), (std::vector<Kind>{Kind::Menu, Kind::Skip}));
  EXPECT_EQ(r.events[1].time + r.events[1].span, front.wall - r.tick0)
      << "the clock jumps to the wake-up, and the recording keeps the jump";
  EXPECT_GT(session.Tick() - before, 5000u);
}

TEST_F(SessionTest, TheGameClockNeverGoesBackWithTheWallClock) {
  session.Command(MenuItem::STARTG);
  PlayFor(500);
  const std::uint32_t tick = session.Tick();
  front.wall -= 10000;
  session.Key(VK_LEFT, KeySource::Keyboard, true);
  EXPECT_EQ(session.Tick(), tick) << "the clock waits for the wall to come back";
  front.wall += 10000 + 40;
  session.Key(VK_LEFT, KeySource::Keyboard, false);
  EXPECT_EQ(session.Tick(), front.wall);
}

// A clock set from outside (a test that moves time itself) is the game's clock, back or forward:
// the loop runs what is due at it and never moves it.
TEST_F(SessionTest, AClockSetFromOutsideMovesOnlyWhenItsOwnerMovesIt) {
  struct Outside : Timeline {
    std::uint32_t Now() override { return now; }
    void Play(Sound, SoundMode) override {}
    std::uint32_t now = 0;
  } outside;
  session.Command(MenuItem::STARTG);
  PlayFor(300);
  outside.now = session.Tick();
  session.Follow(&outside);
  // Back, where every slot's period has passed on the unsigned clock, then far ahead.
  for (const std::int64_t step : {-5000, 120000}) {
    outside.now += static_cast<std::uint32_t>(step);
    front.wall += 1000;
    session.BeforeEvent();
    session.Poke();
    EXPECT_EQ(session.Tick(), outside.now) << step;
    EXPECT_EQ(game().SlotLast[slot::kCursor], static_cast<std::int32_t>(outside.now))
        << "the cursor's slot fell due and ran at the clock as set, " << step;
  }
  front.wall += 5000;
  session.Wake();
  EXPECT_EQ(session.Tick(), outside.now) << "a late wake-up does not move it either";
}

TEST_F(SessionTest, ASynchronousSoundHoldsTheGameClockForItsLength) {
  front.lengths[Sound::GameOver] = 2200;
  session.Record(3);
  session.Command(MenuItem::STARTG);
  PlayFor(100);
  session.Command(MenuItem::STOPG);
  const std::uint32_t before = session.Tick();
  PlayFor(6000);
  ASSERT_EQ(session.Recorded()->holds.count(Sound::GameOver), 1u);
  EXPECT_EQ(session.Recorded()->holds.at(Sound::GameOver), 2200u);
  EXPECT_GE(session.Tick() - before, 2200u);
}

// A recording never holds more than its bounds (a replay file's unless a test asks for less), so
// every recording can be played; its closing line always fits.
TEST_F(SessionTest, ARecordingStopsAtItsBoundsAndStillCloses) {
  struct Case {
    RecordingBounds bounds;
    std::size_t events;
  };
  const std::uint32_t wall = front.wall;
  // The count of events, and the bytes, each the tighter bound in turn.
  for (const Case& c : {Case{{40, 1 << 20}, 40}, Case{{1000, 1024 + 200}, 0}}) {
    FakeFrontEnd fresh;
    fresh.wall = wall;
    Session s(fresh);
    s.LoadSettings();
    s.ShowFirstPicture();
    s.Record(11, c.bounds);
    s.Command(MenuItem::STARTG);
    for (int i = 0; i < 500; ++i) s.Key(VK_LEFT, KeySource::Keyboard, i % 2 == 0);
    bool complete = false;
    s.onRecordingComplete = [&](const Replay&) { complete = true; };
    s.Close();
    EXPECT_TRUE(complete);
    const std::string text = FormatReplay(*s.Recorded());
    EXPECT_LE(text.size(), c.bounds.bytes);
    std::istringstream in(text);
    ReplayError error;
    const auto read = ParseReplay(in, error);
    ASSERT_TRUE(read) << error.line << ": " << error.message;
    if (c.events) {
      EXPECT_EQ(read->events.size(), c.events);
    }
    EXPECT_GT(read->events.size(), 10u);
    EXPECT_EQ(read->events.back().kind, Kind::End);
    EXPECT_TRUE(PlayToEnd(*read).finished);
  }
  EXPECT_EQ(RecordingBounds{}.events, kMaxReplayEvents) << "a live game records what a file holds";
  EXPECT_EQ(RecordingBounds{}.bytes, kMaxReplayBytes);
}

// A game played on the wall clock, with keys, a pause, the version box and a late wake-up, and its
// recording watched: the state at the dump is the same, tick for tick.
TEST_F(SessionTest, ARecordingWatchedEndsInTheSameStateAsTheGame) {
  front.lengths[Sound::GameOver] = 1800;
  session.Record(0xBEEF);
  session.Command(MenuItem::STARTG);
  for (int i = 0; i < 40; ++i) {
    session.Key(i % 3 == 0 ? VK_LEFT : VK_RIGHT, KeySource::Keyboard, true);
    PlayFor(90 + 13 * static_cast<std::uint32_t>(i % 5));
    session.Key(i % 3 == 0 ? VK_LEFT : VK_RIGHT, KeySource::Keyboard, false);
    session.Key(VK_SPACE, KeySource::Keyboard, true);
    PlayFor(40);
    session.Key(VK_SPACE, KeySource::Keyboard, false);
    PlayFor(700);
    if (i == 10) WakeAsArmed(2000);
    if (i == 20) {
      session.Command(MenuItem::VERSION);
      front.wall += 3000;
      session.HiddenKey();
      session.CloseVersion();
    }
  }
  const std::string live = session.DumpNow("end.json");
  session.Close();

  struct Dumps : ReplayOutput {
    void Shot(const ReplayEvent&) override {}
    void Dump(const ReplayEvent& e, const std::string& text) override { dumps[e.file] = text; }
    std::map<std::string, std::string> dumps;
  } output;
  FakeFrontEnd watcher;
  Session watched(watcher);
  watched.LoadSettings();
  watched.ShowFirstPicture();
  watched.Watch(*session.Recorded(), &output);
  watched.RunFast();
  EXPECT_TRUE(watched.ReplayDone());
  EXPECT_EQ(output.dumps["end.json"], live + "\n");

  const ReplayResult headless = PlayToEnd(*session.Recorded());
  EXPECT_TRUE(headless.finished);
  EXPECT_EQ(headless.dumps.at("end.json"), live + "\n");
  EXPECT_EQ(headless.score, session.View().score);
  EXPECT_EQ(headless.powerPeak, session.View().powerPeak);
}

// A game recorded on its own in the middle of a run, after a game that drew blocks of the run's:
// its blocks start over on its seed, so that its recording played from the start ends the same,
// and the run's blocks come back after it.
TEST_F(SessionTest, OneGameRecordedMidRunPlaysBackToTheSameState) {
  session.Command(MenuItem::STARTG);
  PlayFor(4000);
  session.Command(MenuItem::STOPG);
  PlayFor(5000);
  ASSERT_GT(game().DrawCount, 0u);
  std::vector<Replay> recorded;
  session.onGameRecorded = [&](const Replay& r, int) { recorded.push_back(r); };

  session.RecordOneGame(0xDA7E);
  session.Command(MenuItem::STARTG);
  Throw12();
  const std::string live = session.DumpNow("today.json");
  session.Command(MenuItem::STOPG);
  PlayFor(5000);

  ASSERT_EQ(recorded.size(), 1u) << "the game's end hands the recording over once";
  EXPECT_FALSE(session.RecordingOneGame());
  EXPECT_EQ(game().FixedSeed, std::nullopt) << "the run's own blocks are back";
  EXPECT_EQ(recorded[0].seed, 0xDA7Eu);
  EXPECT_EQ(recorded[0].events.back().kind, Kind::End);
  const ReplayResult headless = PlayToEnd(recorded[0]);
  EXPECT_TRUE(headless.finished);
  // The run's earlier game left its closing animation and the power bar's frame where they stood;
  // they are not the recording's. The well, the blocks, the clock and the score are.
  const std::string& played = headless.dumps.at("today.json");
  for (const char* key : {"tick", "Score", "Board", "Piece", "DrawCount", "ThrowCount", "CursorCol",
                          "InPlay", "SlotOn", "Gauge"})
    EXPECT_EQ(Field(played, key), Field(live, key)) << key;
  EXPECT_EQ(headless.score, session.View().score);

  // Dropped before its end, it hands nothing over and gives a recorded run its blocks back.
  FakeFrontEnd other;
  Session run(other);
  run.LoadSettings();
  run.Record(7);
  run.RecordOneGame(9);
  EXPECT_EQ(run.GameForTests().FixedSeed, 9u);
  run.DropOneGame();
  EXPECT_EQ(run.GameForTests().FixedSeed, 7u);
  EXPECT_FALSE(run.RecordingOneGame());
}

// Every game the player starts is recorded on a seed of its own, a key held as it starts among its
// inputs, each played back to its own end, and handed over with its place in the ten best; an
// input that starts no game records nothing, and a run that records itself keeps its blocks.
TEST_F(SessionTest, EveryGameIsRecordedOnItsOwnWhileAsked) {
  std::uint32_t seeds = 40;
  session.RecordEveryGame([&] { return ++seeds; });
  struct Ended {
    Replay replay;
    int rank;
    std::int32_t score;
  };
  std::vector<Ended> ended;
  session.onGameRecorded = [&](const Replay& r, int rank) {
    ended.push_back({r, rank, session.View().score});
  };
  session.Command(MenuItem::SE);
  EXPECT_FALSE(session.RecordingOneGame()) << "a command that starts no game records nothing";
  EXPECT_EQ(game().FixedSeed, std::nullopt);

  // A key held as the first game starts is held in its recording too.
  session.Key(VK_LEFT, KeySource::Keyboard, true);
  std::string live;
  for (int n = 0; n < 2; ++n) {
    session.Command(MenuItem::STARTG);
    EXPECT_TRUE(session.RecordingOneGame());
    PlayFor(600);
    session.Key(VK_LEFT, KeySource::Keyboard, false);
    Throw12();
    if (n == 0) live = session.DumpNow("first.json");
    // The second game has points, whatever the blocks gave: it takes a place in the ten best.
    if (n == 1) game().Score += 5000;
    session.Command(MenuItem::STOPG);
    PlayFor(5000);
  }
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[0].replay.seed, 42u) << "the switch of the sound drew no seed";
  EXPECT_EQ(ended[1].replay.seed, 43u);
  EXPECT_EQ(ended[0].replay.events.front().kind, Kind::KeyDown);
  const ReplayResult first = PlayToEnd(ended[0].replay);
  EXPECT_EQ(first.score, ended[0].score);
  for (const char* key : {"Score", "Board", "DrawCount", "ThrowCount", "CursorCol"})
    EXPECT_EQ(Field(first.dumps.at("first.json"), key), Field(live, key)) << key;
  EXPECT_EQ(ended[0].rank < 0, ended[0].score == 0);
  EXPECT_EQ(ended[1].rank, 0);
  EXPECT_EQ(game().FixedSeed, std::nullopt) << "the run's own blocks are back between games";

  session.RecordEveryGame(nullptr);
  session.Command(MenuItem::STARTG);
  EXPECT_FALSE(session.RecordingOneGame()) << "no longer asked";
  session.Command(MenuItem::STOPG);
  PlayFor(5000);

  FakeFrontEnd other;
  Session run(other);
  run.LoadSettings();
  run.Record(7);
  run.RecordEveryGame([] { return 9u; });
  run.Command(MenuItem::STARTG);
  EXPECT_FALSE(run.RecordingOneGame());
  EXPECT_EQ(run.GameForTests().FixedSeed, 7u);
}

TEST_F(SessionTest, EndedGamesEnterTheTenBestAndAreSavedAtOnce) {
  const int scores[] = {0, 1500, 400, 900, 300, 2000, 100, 800, 700, 600, 500, 200, 50};
  for (const int score : scores) {
    session.Command(MenuItem::STARTG);
    PlayFor(50);
    game().Score = score;
    game().PowerPeak = score / 500;
    session.Command(MenuItem::STOPG);
    PlayFor(5000);
  }
  std::vector<int> kept;
  const BestGames stored = BestGames::Read(ProfileFile(front.store.text));
  for (const BestGame& g : stored.Games()) kept.push_back(g.score);
  EXPECT_EQ(kept, (std::vector<int>{2000, 1500, 900, 800, 700, 600, 500, 400, 300, 200}));
  EXPECT_EQ(front.ranks, (std::vector<int>{0, 1, 1, 3, 0, 5, 3, 4, 5, 6, 9}))
      << "a game without points, and one below the ten, enter nothing";
  EXPECT_EQ(front.store.writes, 11) << "saved at each game that entered, and only then";
}

// Whatever the front end, watching a friend's game leaves the player's settings alone: neither
// its sound switch nor its best score reaches the store, at its end or when the window closes.
TEST_F(SessionTest, AWatchedRecordingNeverWritesThePlayersSettings) {
  front.store.text = "[RECORD]\nSE=1\nHISCORE=10\n";
  Session player(front);
  player.LoadSettings();
  player.ShowFirstPicture();
  Replay friends;
  friends.sound = false;
  friends.best = 99999;
  for (const auto& [time, kind, item] : {std::tuple{0u, Kind::Menu, MenuItem::STARTG},
                                         {500u, Kind::Menu, MenuItem::STOPG},
                                         {9000u, Kind::Menu, MenuItem::STARTG},
                                         {9500u, Kind::Menu, MenuItem::STOPG},
                                         {20000u, Kind::End, MenuItem::STARTG}}) {
    ReplayEvent e;
    e.time = time;
    e.kind = kind;
    e.item = item;
    friends.events.push_back(e);
  }
  player.Watch(friends);
  player.RunFast();
  EXPECT_TRUE(player.Closed());
  player.SaveSettings();
  EXPECT_EQ(front.store.writes, 0);
  EXPECT_EQ(front.store.text, "[RECORD]\nSE=1\nHISCORE=10\n");
}

}  // namespace
}  // namespace mv::test
