// Pausing and resuming, the end of a game with its animation, and the banner between games.
#include <gtest/gtest.h>

#include "game/well_scenario.h"

namespace mv::test {
namespace {

// Tests that take a game through pause, stop, the ending animation and the banner on the simulated
// clock. Playing starts a game with fixed sound lengths, Pause and Stop click the menu as a player
// would, and Advance runs whatever falls due. A stop plays two synchronous sounds. Tests that set
// os.now to EndArmed stand for the clock moving on while those sounds played. After that, rows
// grey upwards every 100 ms and break downwards at 20 ms a frame, the loop ends, and the banner
// blinks. ButtonAsDrawn rebuilds the control bar so drawn buttons can be compared pixel for pixel.
constexpr std::uint32_t kGameOverLength = 1500;
constexpr std::uint32_t kClickLength = 100;

// The sound lengths go into the fake platform before Start. The ending tests derive the armed tick
// from their sum: stopping at once gives start + 1500 + 100.
struct Playing : Sim {
  Playing() {
    os.soundLength[Sound::GameOver] = kGameOverLength;
    os.soundLength[Sound::Click] = kClickLength;
    Start();
  }
  // PAUSEG toggles, so a second Pause resumes the game, as FollowsTheLifeOfAGame checks.
  void Stop() { game.MenuClick(MenuItem::STOPG); }
  void Pause() { game.MenuClick(MenuItem::PAUSEG); }
  // The tick at which the two end sounds are over and the ending animation is armed.
  std::uint32_t EndArmed() const { return static_cast<std::uint32_t>(game.SlotLast[slot::kOver]); }
};

// A button image as the control bar shows it: its transparent draw over the bar's background.
Surface ButtonAsDrawn(Game& g, int x, int w, int image, int mask) {
  // Starts from a copy of the whole bar, so pixels outside the button also match when nothing else
  // changed.
  Surface expected(g.Picture3[panel::kControlBar].Width(), g.Picture3[panel::kControlBar].Height());
  BitBlt(expected, 0, 0, expected.Width(), expected.Height(), g.Picture3[panel::kControlBar], 0, 0,
         SRCCOPY);
  // The mask is erased in first and the image XORed in second; every button is 19 pixels high.
  BitBlt(expected, x, 0, w, 19, g.Picture2[mask], 0, 0, SRCERASE);
  BitBlt(expected, x, 0, w, 19, g.Picture2[image], 0, 0, SRCINVERT);
  return expected;
}

bool ShowsButton(Game& g, int x, int w, int image, int mask) {
  Surface expected = ButtonAsDrawn(g, x, w, image, mask);
  // The whole bar is compared, so a change to any other button also makes this false.
  return expected.Pixels() == g.Picture3[panel::kControlBar].Pixels();
}

TEST(Phase, FollowsTheLifeOfAGame) {
  Sim fresh;
  EXPECT_EQ(fresh.game.Phase(), GamePhase::Idle);
  Playing s;
  EXPECT_EQ(s.game.Phase(), GamePhase::Playing);
  s.Pause();
  EXPECT_EQ(s.game.Phase(), GamePhase::Paused);
  s.Pause();
  EXPECT_EQ(s.game.Phase(), GamePhase::Playing);
  s.Stop();
  EXPECT_EQ(s.game.Phase(), GamePhase::Ending);
  // 1500 ms covers the end sound; the 5000 ms beyond it leaves room for the animation, which for
  // an empty well ends 240 ms after it is armed.
  s.Advance(kGameOverLength + 5000);
  EXPECT_EQ(s.game.Phase(), GamePhase::Ended);
  EXPECT_FALSE(s.game.LoopActive);
}

TEST(Pause, FreezesEverySequenceButTheHeartbeat) {
  Playing s;
  Game& g = s.game;
  // With promotion off and Ready cleared, only the erase of the one marked cell is in flight when
  // the pause comes.
  g.SlotOn[slot::kPromote] = 0;
  g.Ready = 0;
  SetRows(g, {"Y"});
  g.EraseMark[1][1] = 1;
  ArmErase(g);
  s.Advance(130);
  s.Pause();
  EXPECT_TRUE(g.MenuIsChecked(MenuItem::PAUSEG));
  EXPECT_TRUE(ShowsButton(g, 118, 33, 40, 68));
  const i32 step = g.EraseStep;
  const i32 rise = g.PopupRise;
  const i32 frame = g.CursorFrame;
  // Slots 2 to 8 are all off while paused; the heartbeat and the blink are not among them.
  for (int n = 2; n <= 8; ++n) EXPECT_EQ(g.SlotOn[n], 0) << n;
  std::vector<i32> blink;
  // The blink is sampled every 500 ms, which is its period.
  for (int i = 0; i < 4; ++i) {
    s.Advance(500);
    blink.push_back(g.PauseBlink);
  }
  EXPECT_EQ(blink, (std::vector<i32>{1, 0, 1, 0}))
      << "the word shows first, then blinks every 500 ms";
  EXPECT_EQ(g.EraseStep, step);
  EXPECT_EQ(g.PopupRise, rise);
  EXPECT_NE(g.CursorFrame, frame) << "the heartbeat goes on";

  // Resuming sets the erase and indicator slots back to -1 and turns the blink slot off.
  s.Pause();
  EXPECT_FALSE(g.MenuIsChecked(MenuItem::PAUSEG));
  EXPECT_EQ(g.SlotOn[slot::kPauseBlink], 0);
  EXPECT_EQ(g.SlotOn[slot::kErase], -1);
  EXPECT_EQ(g.SlotOn[slot::kIndicator], -1);
  EXPECT_TRUE(ShowsButton(g, 118, 33, 39, 68));
  // Advance(0) only runs what is already due. The pause lasted longer than an erase step, so the
  // next step is overdue and runs at once.
  s.Advance(0);
  EXPECT_EQ(g.EraseStep, step + 1) << "a long pause lets the next step follow at once";
}

// Steps fall 120 ms apart: step 2 by t0 + 150, step 3 at t0 + 240. A 50 ms pause from t0 + 150 to
// t0 + 200 does not push step 3 back.
TEST(Pause, AShortPauseInsideAnEraseStepKeepsItsTiming) {
  Playing s;
  Game& g = s.game;
  g.SlotOn[slot::kPromote] = 0;
  SetRows(g, {"Y"});
  g.EraseMark[1][1] = 1;
  ArmErase(g);
  const std::uint32_t t0 = s.os.now;
  s.Advance(150);
  EXPECT_EQ(g.EraseStep, 2);
  s.Pause();
  s.Advance(50);
  s.Pause();
  s.Advance(39);  // t0 + 239
  EXPECT_EQ(g.EraseStep, 2);
  s.Advance(1);
  EXPECT_EQ(g.EraseStep, 3) << "the step after the pause comes at " << t0 + 240;
}

TEST(Pause, DimsTheViewWithTheWordPauseAt42By94) {
  Playing s;
  Game& g = s.game;
  s.Advance(100);
  s.Pause();
  // The board layer as the pause shows it, with or without the word.
  const auto paused = [&](bool word) {
    Surface v = g.Picture1[layer::kBoard];
    // The dim layer is ANDed over the 147 by 210 board layer. The word is then drawn
    // transparently, 63 by 21, at 42,94.
    BitBlt(v, 0, 0, 147, 210, g.Picture1[layer::kDim], 0, 0, SRCAND);
    if (word) g.TransparentDraw(v, 42, 94, 63, 21, 69, 70);
    return v.Pixels();
  };
  // This is a reference, so each later EXPECT reads the view as the last Advance left it.
  const auto& px = g.Picture1[layer::kView].Pixels();
  EXPECT_EQ(px, paused(true));
  s.Advance(500);
  EXPECT_EQ(px, paused(false)) << "the word blinks off";
  s.Advance(500);
  EXPECT_EQ(px, paused(true));
}

TEST(Ending, StopRightAfterTheStartEndsAnEmptyWellQuickly) {
  Playing s;
  Game& g = s.game;
  const std::uint32_t start = s.os.now;
  s.Stop();
  // The two synchronous sounds play back to back, so the animation is armed after both lengths.
  const std::uint32_t armed = start + kGameOverLength + kClickLength;
  EXPECT_EQ(s.EndArmed(), armed);
  EXPECT_EQ(g.OverTop, 1);
  // The stop adds two requests after the two made before it: the end sound, then the click.
  ASSERT_EQ(s.os.requested.size(), 4u);
  EXPECT_EQ(s.os.requested[2].sound, Sound::GameOver);
  EXPECT_EQ(s.os.requested[2].mode, SoundMode::Sync);
  EXPECT_EQ(s.os.requested[3].sound, Sound::Click);
  EXPECT_EQ(s.os.requested[3].mode, SoundMode::Sync);
  // Start button image 34 at x 33 and pause button image 38 at x 118, with both menu items greyed
  // out.
  EXPECT_TRUE(ShowsButton(g, 33, 85, 34, 67));
  EXPECT_TRUE(ShowsButton(g, 118, 33, 38, 68));
  EXPECT_FALSE(g.MenuIsEnabled(MenuItem::PAUSEG));
  EXPECT_FALSE(g.MenuIsEnabled(MenuItem::STOPG));

  s.os.now = armed;  // the clock moved on while the sounds played
  // The check at 239 ms, then at 240 ms, pins the loop's end to exactly 240 ms after the armed
  // tick.
  s.Advance(239);
  EXPECT_TRUE(g.LoopActive);
  s.Advance(1);
  EXPECT_FALSE(g.LoopActive) << "the loop ends 0.24 s after the end sounds";
  EXPECT_EQ(g.InPlay, 0);
  EXPECT_TRUE(g.MenuIsEnabled(MenuItem::STARTG));
  EXPECT_TRUE(TicksOf(s.os, Sound::Break).empty()) << "an empty row breaks in silence";
  EXPECT_EQ(s.os.requested.back().tick, armed + 240) << "the click that releases the stop";
  EXPECT_EQ(s.os.requested.back().mode, SoundMode::Async);

  const Surface& view = g.Picture1[layer::kView];
  // The banner comes 500 ms after the loop ends, then alternates with the blank strip every 500
  // ms.
  s.Advance(499);
  EXPECT_FALSE(Shows(view, 21, 94, g.Picture2[sprite::kGameOverWords]));
  s.Advance(1);
  EXPECT_TRUE(Shows(view, 21, 94, g.Picture2[sprite::kGameOverWords]))
      << "the banner 0.5 s after the loop";
  s.Advance(500);
  EXPECT_TRUE(Shows(view, 0, 94, g.Picture2[sprite::kBlankStrip]));
  s.Advance(500);
  EXPECT_TRUE(Shows(view, 21, 94, g.Picture2[sprite::kGameOverWords]));
}

// Rows 1 and 3 hold blocks, row 2 none; the stack greys upwards and breaks downwards.
TEST(Ending, GreysRowByRowThenBreaksEachRowInSixFrames) {
  Playing s;
  Game& g = s.game;
  g.SlotOn[slot::kPromote] = 0;
  // Rows are given from the bottom, so row 1 holds R and G, row 2 is empty, and row 3 holds B.
  // OverTop becomes 3.
  SetRows(g, {"RG", "", "B"});
  s.Stop();
  const std::uint32_t t = s.EndArmed();
  s.os.now = t;
  const Surface& view = g.Picture1[layer::kView];
  EXPECT_EQ(g.OverTop, 3);
  // Greying takes one row per 100 ms from the armed tick: row 1 at t + 100, row 2 at t + 200, row
  // 3 at t + 300.
  s.Advance(100);
  EXPECT_EQ(CellPixels(view, 1, 1), SpritePixels(g.Picture2[sprite::kGreyBlock]));
  EXPECT_EQ(CellPixels(view, 2, 1), SpritePixels(g.Picture2[sprite::kGreyBlock]));
  EXPECT_NE(CellPixels(view, 1, 3), SpritePixels(g.Picture2[sprite::kGreyBlock]));
  s.Advance(200);
  EXPECT_EQ(CellPixels(view, 1, 3), SpritePixels(g.Picture2[sprite::kGreyBlock]));
  EXPECT_NE(CellPixels(view, 3, 1), SpritePixels(g.Picture2[sprite::kGreyBlock]))
      << "empty cells stay as they are";

  // Row 3 breaks first: frames 49 to 53 crumble the grey block, 54 empties the cell.
  for (int frame = 49; frame <= 53; ++frame) {
    s.Advance(20);
    std::vector<Pixel> expected = SpritePixels(g.Picture2[sprite::kGreyBlock]);
    const std::vector<Pixel> stencil = SpritePixels(g.Picture2[frame]);
    // The expected cell is the grey block ANDed pixel by pixel with that frame's stencil.
    for (size_t i = 0; i < expected.size(); ++i) expected[i] &= stencil[i];
    EXPECT_EQ(CellPixels(view, 1, 3), expected) << frame;
  }
  s.Advance(20);
  EXPECT_EQ(CellPixels(view, 1, 3), SpritePixels(g.Picture2[kEmpty]));
  EXPECT_EQ(CellPixels(view, 1, 1), SpritePixels(g.Picture2[sprite::kGreyBlock]));

  // Six 20 ms frames per row. Row 3 runs t + 320 to t + 420 and row 2 runs t + 440 to t + 540. Row
  // 1 starts at t + 560, where its break sound is heard, and empties at t + 660. The loop ends one
  // frame later.
  s.Advance(12 * 20);  // rows 2 and 1
  EXPECT_EQ(CellPixels(view, 1, 1), SpritePixels(g.Picture2[kEmpty]));
  EXPECT_EQ(CellPixels(view, 2, 1), SpritePixels(g.Picture2[kEmpty]));
  EXPECT_TRUE(g.LoopActive);
  s.Advance(20);
  EXPECT_FALSE(g.LoopActive);
  EXPECT_EQ(TicksOf(s.os, Sound::Break), (std::vector<std::uint32_t>{t + 320, t + 560}))
      << "one sound per row that holds blocks";
  EXPECT_EQ(g.Board[3][1], 2) << "only the view is emptied";
}

TEST(Ending, AGameStoppedDuringAnEraseBreaksTheMarkedBlocksWithTheOthers) {
  Playing s;
  Game& g = s.game;
  g.SlotOn[slot::kPromote] = 0;
  // Four red blocks are marked in row 1 beside a green one, with a yellow one in row 2.
  SetRows(g, {"RRRRG", "Y"});
  for (int c = 1; c <= 4; ++c) g.EraseMark[1][c] = 1;
  ArmErase(g);
  // Five steps of 120 ms leave the erase unfinished when the stop cancels the erase and the
  // popups.
  s.Advance(5 * 120);
  s.Stop();
  EXPECT_EQ(g.EraseStep, 0);
  EXPECT_EQ(g.SlotOn[slot::kErase], 0);
  EXPECT_EQ(g.SlotOn[slot::kPopups], 0);
  EXPECT_EQ(g.Board[1][1], 0) << "the marked blocks were not yet cleared";
  EXPECT_EQ(g.OverTop, 2);
  s.os.now = s.EndArmed();
  s.Advance(200);
  // All five cells of row 1 grey, the marked ones included.
  for (int c = 1; c <= 5; ++c)
    EXPECT_EQ(CellPixels(g.Picture1[layer::kView], c, 1),
              SpritePixels(g.Picture2[sprite::kGreyBlock]));
  ASSERT_TRUE(s.RunUntil([&] { return !g.LoopActive; }));
  EXPECT_EQ(TicksOf(s.os, Sound::Break).size(), 2u);
  EXPECT_EQ(CellPixels(g.Picture1[layer::kView], 1, 1), SpritePixels(g.Picture2[kEmpty]));
}

TEST(Ending, StoppingAPausedGameUndoesThePauseFirst) {
  Playing s;
  Game& g = s.game;
  s.Advance(10);
  s.Pause();
  s.Stop();
  EXPECT_EQ(g.Paused, 0);
  EXPECT_FALSE(g.MenuIsChecked(MenuItem::PAUSEG));
  // Slots 1 to 9 are all off and only the ending slot is armed.
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(g.SlotOn[n], 0) << n;
  EXPECT_EQ(g.SlotOn[slot::kOver], -1);
  EXPECT_TRUE(ShowsButton(g, 118, 33, 38, 68));
}

TEST(Ending, StartButtonIsIgnoredAndClosingEndsAtOnce) {
  Playing s;
  Game& g = s.game;
  s.Stop();
  s.os.now = s.EndArmed();
  s.Advance(150);
  const size_t sounds = s.os.requested.size();
  // A click on the start button during the ending changes nothing and requests no sound.
  g.MouseDown(4, 60, 5);
  EXPECT_EQ(g.InPlay, 1);
  EXPECT_EQ(g.GameOver, 1);
  EXPECT_EQ(s.os.requested.size(), sounds) << "no new game started";
  EXPECT_EQ(g.SlotOn[slot::kOver], -1);

  g.MouseDown(4, 10, 5);  // the quit button now closes the window
  EXPECT_TRUE(s.os.unloadRequested);
  g.Unload();
  EXPECT_FALSE(g.LoopActive);
  EXPECT_EQ(s.Advance(5000), 0) << "nothing runs any more";
  EXPECT_EQ(s.os.requested.size(), sounds + 1) << "only the quit button's click";
  EXPECT_FALSE(g.Timer1Enabled);
  EXPECT_FALSE(g.MenuIsEnabled(MenuItem::STARTG));
}

TEST(Ending, TheQuitButtonStaysPressedUntilTheAnimationIsOver) {
  Playing s;
  Game& g = s.game;
  s.Advance(50);
  g.MouseDown(4, 10, 5);
  EXPECT_EQ(g.GameOver, 1) << "during a game the quit button stops it";
  EXPECT_FALSE(s.os.unloadRequested);
  s.os.now = s.EndArmed();
  // OverRow passing OverTop means the greying is over and the breaking has begun. The quit button
  // shows image 37 then, and 36 once the loop ends.
  ASSERT_TRUE(s.RunUntil([&] { return g.OverRow > g.OverTop; }));
  EXPECT_TRUE(ShowsButton(g, 0, 33, 37, 68));
  ASSERT_TRUE(s.RunUntil([&] { return !g.LoopActive; }));
  EXPECT_TRUE(ShowsButton(g, 0, 33, 36, 68));
  EXPECT_EQ(s.os.requested.back().sound, Sound::Click);
  EXPECT_EQ(s.os.requested.back().mode, SoundMode::Async);
}

TEST(Ending, ASecondGameStartsCleanAfterTheBanner) {
  Playing s;
  Game& g = s.game;
  s.Stop();
  s.os.now = s.EndArmed();
  ASSERT_TRUE(s.RunUntil([&] { return !g.LoopActive; }));
  // The banner appears 500 ms after the loop ends, and OverRow is back at 1 then.
  s.Advance(500);
  ASSERT_EQ(g.OverRow, 1) << "the banner shows";
  g.MouseDown(4, 60, 5);  // the start button
  EXPECT_TRUE(g.LoopActive);
  EXPECT_FALSE(g.Timer1Enabled);
  // The break phase set this slot to 20 ms; a new game puts it back to 100 ms.
  EXPECT_EQ(g.SlotInterval[slot::kOver], 100) << "the break phase's 20 ms is undone";
  EXPECT_FALSE(Shows(g.Picture1[layer::kView], 21, 94, g.Picture2[sprite::kGameOverWords]))
      << "the banner is cleared";
  EXPECT_TRUE(ShowsButton(g, 33, 85, 35, 67));
  EXPECT_TRUE(ShowsButton(g, 118, 33, 39, 68));
  s.Stop();
  s.os.now = s.EndArmed();
  // The first greyed row of the second game comes at 100 ms, just as in the first.
  s.Advance(99);
  EXPECT_EQ(g.OverRow, 1);
  s.Advance(1);
  EXPECT_EQ(g.OverRow, 2) << "greying again at 100 ms";
}

TEST(Ending, AChainReachingTheCapEndsTheGameWithTheCongratulationBanner) {
  Playing s;
  Game& g = s.game;
  g.SlotOn[slot::kPromote] = 0;
  // A run of four adds exactly 4000 here, bringing the score to the cap.
  g.Score = kScoreCap - 4000;
  SetRows(g, {"RRRR"});
  SearchAndErase(g);
  ASSERT_EQ(g.Matched, 1);
  EXPECT_EQ(g.Score, kScoreCap);
  // Fourteen 120 ms steps carry the erase through. Reaching the cap ends the game without
  // promoting a block or moving the gauge.
  s.Advance(14 * 120);
  EXPECT_EQ(g.Congrats, 1);
  EXPECT_EQ(g.GameOver, 1);
  EXPECT_EQ(g.SlotOn[slot::kOver], -1);
  EXPECT_EQ(g.SlotOn[slot::kPromote], 0) << "no next block";
  EXPECT_EQ(g.Gauge[1][0], 0) << "no gauge transfer";
  EXPECT_EQ(g.Chain, 1);
  ASSERT_TRUE(s.RunUntil([&] { return !g.LoopActive; }));
  s.Advance(500);
  // The congratulation banner is drawn at x 0, while the game-over words are drawn at x 21.
  EXPECT_TRUE(Shows(g.Picture1[layer::kView], 0, 94, g.Picture2[sprite::kCongratsBanner]));
}

}  // namespace
}  // namespace mv::test
