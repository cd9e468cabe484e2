// The web edition's own C++ run natively, with the page's script stood in for: the page's
// entries, touch steering, and what the page keeps of a game and of a watched one.
#include "web/web_session.h"

#include <gtest/gtest.h>

#include "game/cells.h"
#include "game/names.h"
#include "web/native/fake_page.h"

namespace mv::test {
namespace {

// SetUp clears the recorded page calls, so counts such as saves start at zero for each test, and
// sets the game-over sound to 2000 ms; the wall clock starts at 10000.
class WebSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Page() = {};
    web.SetSoundLength(static_cast<int>(Sound::GameOver), 2000);
  }
  // Plays on for ms, waking the session whenever the page's timer would.
  int PlayFor(std::uint32_t ms, int sleep) {
    const std::uint32_t end = wall + ms;
    // A negative sleep means nothing is due, so the loop stops; otherwise the clock jumps to each
    // due moment and the touch steering follows the shell's new sleep, so with sleeps of 16 from
    // 10000 over 300 ms the wakes fall at 10016, 10032 and so on while they stay within 10300.
    while (sleep >= 0 && wall + static_cast<std::uint32_t>(sleep) <= end) {
      wall += static_cast<std::uint32_t>(sleep);
      sleep = web.Touch().Follow(web.Shell().Wake(wall), wall);
    }
    // The clock ends at the full span even when the last sleep reaches past it; that sleep is
    // returned unchanged.
    wall = end;
    return sleep;
  }
  // The point of the client picture at the middle of a column of the well.
  std::pair<int, int> ColumnPoint(int column) {
    const Surface& frame = web.Shell().session().Panel(panel::kWellFrame);
    const Surface& view = web.Shell().session().WellView();
    // Columns count from 1, so column 6 gives view.Left + 5 * kCell + kCell / 2, the middle of its
    // cell, and y is the middle of the well frame's height.
    return {view.Left + (column - 1) * kCell + kCell / 2, frame.Top + frame.Height() / 2};
  }

  WebSession web;
  std::uint32_t wall = 10000;
};

TEST_F(WebSessionTest, EveryEntryReturnsTheSleepUntilTheNextDueMoment) {
  web.Start(wall, "", 42);
  EXPECT_EQ(web.Shell().Poke(), -1) << "before the first game nothing is due: no timer";
  int sleep = web.Shell().Command(MenuItem::STARTG, wall);
  ASSERT_GE(sleep, 0);
  // The due moment falls on a multiple of 16 ms of the wall clock.
  EXPECT_EQ((wall + static_cast<std::uint32_t>(sleep)) % 16, 0u);
  sleep = web.Shell().Command(MenuItem::VERSION, wall + 5);
  EXPECT_EQ(sleep, -1) << "the version box holds the game";
  // While the version box is open a key gives no timer either.
  EXPECT_EQ(web.Shell().Key(VK_LEFT, KeySource::Keyboard, true, wall + 6), -1);
  EXPECT_GE(web.Shell().CloseVersion(wall + 900), 0);
}

TEST_F(WebSessionTest, ATouchSteersTheCursorToItsColumnAndThrowsThere) {
  web.Start(wall, "", 42);
  int sleep = web.Shell().Command(MenuItem::STARTG, wall);
  sleep = PlayFor(300, sleep);
  const auto [x, y] = ColumnPoint(6);
  ASSERT_EQ(web.Touch().ColumnAt(x, y), 6);
  EXPECT_EQ(web.Touch().ColumnAt(0, 0), 0) << "outside the well";
  const int throwsBefore = web.Shell().session().View().throwCount;
  // Aiming needs time to walk the cursor there before the throw, hence the 3000 ms of play.
  sleep = web.Touch().Aim(6, true, wall);
  PlayFor(3000, sleep);
  EXPECT_EQ(web.Shell().session().View().cursorCol, 6);
  EXPECT_EQ(web.Shell().session().View().throwCount, throwsBefore + 1) << "thrown once, there";
  for (const int vk : {VK_LEFT, VK_RIGHT, VK_SPACE})
    EXPECT_EQ(web.Shell().session().KeyState(vk), 0) << "the finger lets go of " << vk;
  const std::string recording = web.RecordingText();
  EXPECT_NE(recording.find("down Right"), std::string::npos) << "a touch records as keys";
}

TEST_F(WebSessionTest, AGameThatEntersTheTableIsKeptByThePageAtOnce) {
  web.Start(wall, "[RECORD]\nSE=0\n", 42);
  int sleep = web.Shell().Command(MenuItem::STARTG, wall);
  sleep = PlayFor(100, sleep);
  // A forced score high enough to enter the best-games table, so stopping the game saves at once.
  web.Shell().session().GameForTests().Score = 1234;
  sleep = web.Shell().Command(MenuItem::STOPG, wall);
  PlayFor(5000, sleep);
  EXPECT_EQ(Page().saves, 1);
  // The kept settings are merged into the page's own text, which here carries an extra comment
  // line.
  const std::string kept = web.SettingsNow("[RECORD]\nSE=0\n; mine\n");
  EXPECT_NE(kept.find("RANK1=1234,"), std::string::npos);
  EXPECT_NE(kept.find("; mine"), std::string::npos) << "the page's other lines stay";
  EXPECT_EQ(web.BestGamesText().substr(0, 5), "1234,");
}

// A friend's game watched in the page keeps nothing in the page's storage.
TEST_F(WebSessionTest, AWatchedRecordingKeepsNothingInThePage) {
  web.Start(wall, "[RECORD]\nSE=1\nHISCORE=10\n", 42);
  ReplayError error;
  ASSERT_TRUE(
      web.Watch("morvandelsik-replay 2\nseed 5\ntick0 1000\nsound off\nbest 99999\n@0 menu STARTG\n"
                "@400 dump a.json\n@500 menu STOPG\n@9000 end\n",
                wall, error))
      << error.message;
  web.Replay()->RunFast();
  EXPECT_TRUE(web.Replay()->Done());
  EXPECT_EQ(web.Replay()->Dumps().count("a.json"), 1u);
  EXPECT_EQ(Page().saves, 0);
  EXPECT_EQ(Page().closeRequests, 0) << "the file's end closes the replay, not the page";
  EXPECT_EQ(web.SettingsNow("[RECORD]\nSE=1\nHISCORE=10\n"), "[RECORD]\nSE=1\nHISCORE=10\n");
}

}  // namespace
}  // namespace mv::test
