// A live game recorded: its seed and starting settings, and every input at its tick from the first.
#include "app/recording.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace mv::test {
namespace {

ReplayEvent Input(ReplayEvent::Kind kind) {
  ReplayEvent e;
  e.kind = kind;
  return e;
}

TEST(RecordingTest, InputsAreTimedFromTheFirstAndTheEndCompletesTheFile) {
  FakePlatform platform;
  Game game(platform);
  game.ReadSettingTexts("0", "4321");
  game.SetMenuChecked(MenuItem::SE, false);
  Recording recording(game, 0xC0FFEE, false);
  EXPECT_EQ(game.FixedSeed, 0xC0FFEEu) << "the game's blocks come from the file's seed";

  using Kind = ReplayEvent::Kind;
  EXPECT_FALSE(recording.Record(Input(Kind::Skip), 5000)) << "nothing runs yet: nothing to skip";
  EXPECT_FALSE(recording.Record(Input(Kind::Menu), 5200));
  EXPECT_FALSE(recording.Record(Input(Kind::Skip), 5300));
  recording.Hold(Sound::GameOver, 2400);
  EXPECT_TRUE(recording.Record(Input(Kind::End), 9000));

  const Replay& r = recording.Result();
  EXPECT_EQ(r.seed, 0xC0FFEEu);
  EXPECT_EQ(r.sound, false);
  EXPECT_EQ(r.best, 4321);
  EXPECT_EQ(r.tick0, 5200u);
  ASSERT_EQ(r.events.size(), 3u);
  EXPECT_EQ(r.events[0].kind, Kind::Menu);
  EXPECT_EQ(r.events[0].time, 0u);
  EXPECT_EQ(r.events[1].time, 100u);
  EXPECT_EQ(r.events[2].time, 3800u);
  EXPECT_EQ(r.holds.at(Sound::GameOver), 2400u);
}

// The symbols on the block colours decide a playback's pictures: those the game starts with stand
// in the file's head, and every change once it runs is an event at its tick.
TEST(RecordingTest, SymbolsOnTheColoursAreRecordedAsTheyChange) {
  FakePlatform platform;
  Game game(platform);
  Recording recording(game, 1, true);
  using Kind = ReplayEvent::Kind;
  ReplayEvent off = Input(Kind::Symbols);
  ReplayEvent on = off;
  on.on = true;
  EXPECT_FALSE(recording.Record(off, 100)) << "before the game: its starting value";
  EXPECT_FALSE(recording.Record(Input(Kind::Menu), 200));
  EXPECT_FALSE(recording.Record(on, 700));

  const Replay& r = recording.Result();
  EXPECT_EQ(r.symbols, false);
  EXPECT_EQ(r.tick0, 200u);
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[1].kind, Kind::Symbols);
  EXPECT_TRUE(r.events[1].on);
  EXPECT_EQ(r.events[1].time, 500u);
}

}  // namespace
}  // namespace mv::test
