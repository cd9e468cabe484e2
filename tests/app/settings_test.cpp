// The settings text over a store, as every shell keeps it: the two values cut to their read widths
// and written back as the game holds them, the window's own values, the table of best games, and a
// store that cannot be read or written.
#include "app/settings.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace mv::test {
namespace {

// Settings kept in memory, as a browser keeps them in its storage.
class MemoryStore : public SettingsStore {
 public:
  explicit MemoryStore(std::optional<std::string> stored = std::string()) : text(stored) {}
  std::optional<std::string> Read() override { return text; }
  bool Write(const std::string& written) override {
    ++writes;
    if (!writable) return false;
    text = written;
    return true;
  }

  std::optional<std::string> text;
  bool writable = true;
  int writes = 0;
};

class SettingsTextTest : public testing::Test {
 protected:
  // Reads the store as a shell does at start-up.
  void Load() {
    ReadSettings(game, ReadProfile(store));
    ApplySeFlag(game);
  }

  FakePlatform platform;
  Game game{platform};
  MemoryStore store;
};

// A value read is written back as it was read, cut to its width; only a value assigned while the
// game runs carries the blanks of its fixed width.
TEST_F(SettingsTextTest, ValuesAreReadAtTheirWidthsAndWrittenBackAsTheyStand) {
  struct Case {
    std::optional<std::string> stored;
    bool soundOn;
    int best;
    const char* written;
  };
  const Case cases[] = {
      {"", true, 0, "[STATUS]\nSE=1\n[RECORD]\nHISCORE=0\n"},
      {std::nullopt, true, 0, "[STATUS]\nSE=1\n[RECORD]\nHISCORE=0\n"},
      {"[STATUS]\nSE=0\n[RECORD]\nHISCORE=500\n", false, 500,
       "[STATUS]\nSE=0\n[RECORD]\nHISCORE=500\n"},
      {"[STATUS]\nSE=10\n", true, 0, "[STATUS]\nSE=1\n[RECORD]\nHISCORE=0\n"},
      {"[STATUS]\nSE=2\n", true, 0, "[STATUS]\nSE=2\n[RECORD]\nHISCORE=0\n"},
      {"[STATUS]\nSE=\n[RECORD]\nHISCORE=\n", true, 0, "[STATUS]\nSE=\n[RECORD]\nHISCORE=\n"},
      {"[RECORD]\nHISCORE=1234567890\n", true, 123456789,
       "[RECORD]\nHISCORE=123456789\n[STATUS]\nSE=1\n"},
      {"; mine\n[OTHER]\nK=V\n[STATUS]\nSE=0\n", false, 0,
       "; mine\n[OTHER]\nK=V\n[STATUS]\nSE=0\n[RECORD]\nHISCORE=0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(not settings)"));
    FakePlatform p;
    Game g(p);
    MemoryStore s(c.stored);
    ReadSettings(g, ReadProfile(s));
    ApplySeFlag(g);
    EXPECT_EQ(g.MenuIsChecked(MenuItem::SE), c.soundOn);
    EXPECT_EQ(g.HighScoreValue(), c.best);
    s.text = c.stored.value_or("");
    ASSERT_TRUE(WriteSettings(s, g));
    EXPECT_EQ(s.text, c.written);
  }
}

TEST_F(SettingsTextTest, NewBestIsWrittenAtItsFixedWidth) {
  store.text = "[STATUS]\nSE=1\n[RECORD]\nHISCORE=4321\n";
  Load();
  game.SetHighScore(98765);
  ASSERT_TRUE(WriteSettings(store, game));
  EXPECT_EQ(store.text, "[STATUS]\nSE=1\n[RECORD]\nHISCORE=98765     \n");
}

TEST_F(SettingsTextTest, WindowValuesAreWrittenAndReadAsPlainNumbers) {
  Load();
  ASSERT_TRUE(WriteSettings(store, game, {3, ScreenPoint{-20, 40}}));
  EXPECT_EQ(store.text, "[STATUS]\nSE=1\n[RECORD]\nHISCORE=0\n[VIEW]\nSCALE=3\nLEFT=-20\nTOP=40\n");
  EXPECT_EQ(ReadScale(ReadProfile(store)), 3);
  EXPECT_EQ(ReadPosition(ReadProfile(store)), (ScreenPoint{-20, 40}));

  ASSERT_TRUE(WriteSettings(store, game, {}));
  EXPECT_EQ(ReadScale(ReadProfile(store)), 3) << "an unknown scale and position leave the file's";
  EXPECT_EQ(ReadPosition(ReadProfile(store)), (ScreenPoint{-20, 40}));

  struct Case {
    const char* view;
    int scale;
    bool position;
  };
  const Case cases[] = {
      {"SCALE=4\nLEFT=0\nTOP=0", 4, true},   {"SCALE=10\nLEFT=1", 1, false},
      {"SCALE=0\nLEFT=1\nTOP=x", 1, false},  {"SCALE=x\nLEFT=200000\nTOP=0", 1, false},
      {"LEFT=-100000\nTOP=100000", 0, true}, {"LEFT=12x\nTOP=3", 0, false},
      {"LEFT=-200000\nTOP=0", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const ProfileFile file(std::string("[VIEW]\n") + c.view + "\n");
    EXPECT_EQ(ReadScale(file), c.scale);
    EXPECT_EQ(ReadPosition(file).has_value(), c.position);
  }
}

TEST_F(SettingsTextTest, BestGamesAreWrittenOnlyOnceAGameEnteredThem) {
  store.text = "[BEST]\nRANK1=oops\n";
  BestGames best = BestGames::Read(ReadProfile(store));
  ASSERT_TRUE(WriteSettings(store, game, {}, &best));
  EXPECT_NE(store.text->find("RANK1=oops\n"), std::string::npos) << "a hand edit stays";
  best.Add({700, "2026-12-01 10:00:00", 1});
  ASSERT_TRUE(WriteSettings(store, game, {}, &best));
  EXPECT_NE(store.text->find("RANK1=700,2026-12-01 10:00:00,1\nRANK2=\n"), std::string::npos);
}

// Text that cannot be settings is left as it is; a store that cannot be written says so.
TEST_F(SettingsTextTest, StoreThatCannotBeReadOrWrittenKeepsWhatItHolds) {
  store.text = std::nullopt;
  EXPECT_FALSE(WriteSettings(store, game));
  EXPECT_EQ(store.writes, 0);

  store.text = "[RECORD]\nHISCORE=4321\n";
  store.writable = false;
  game.SetHighScore(98765);
  EXPECT_FALSE(WriteSettings(store, game));
  EXPECT_EQ(store.text, "[RECORD]\nHISCORE=4321\n");
}

}  // namespace
}  // namespace mv::test
