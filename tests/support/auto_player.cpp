/*
 * Plays games on a Sim's virtual clock with random legal key presses, checking the well after each
 * step. Soak runs PlayGame on one Sim and one AutoPlayer until a game fails. PlayGame starts a
 * game and calls Step while its loop is active. Step lets Decide press or release a key, moves the
 * clock, runs any pass now due, and calls CheckInvariants. The first fault is written into the
 * report, which ends the soak.
 */
#include "support/auto_player.h"

#include <utility>

namespace mv::test {

AutoPlayer::AutoPlayer(Sim& sim, std::uint32_t seed, PassCheck check)
    : sim_(sim), g_(sim.game), rng_(seed), check_(std::move(check)) {}

// Releasing all four keys the bot uses means it never has to track which one is down; held_ = -1
// lets the next decision choose again.
void AutoPlayer::ReleaseAll() {
  for (int vk : {VK_LEFT, VK_RIGHT, VK_SPACE, VK_B}) sim_.Release(vk);
  held_ = -1;
}

// One decision between passes: which key to hold now.
void AutoPlayer::Decide(SoakReport& report) {
  if (g_.Paused == 1) {
    // Wrapping unsigned difference: it stays below 2^31 once now has reached resumeAt_. For
    // example, resumeAt_ 1000 and now 999 give 0xFFFFFFFF, so the game stays paused.
    if (sim_.os.now - resumeAt_ < 0x80000000u) g_.MenuClick(MenuItem::PAUSEG);
    return;
  }
  // A key pressed in one decision is released in the next, so each move or throw is a single press
  // and release.
  if (held_ >= 0) {
    ReleaseAll();
    return;
  }
  std::uniform_int_distribution<int> percent(0, 999);
  // Two chances in a thousand per decision, only while the game runs: pause for 200 to 1199 ms.
  if (percent(rng_) < 2 && g_.GameOver == 0) {
    ++report.pauses;
    resumeAt_ = sim_.os.now + 200 + static_cast<std::uint32_t>(percent(rng_));
    g_.MenuClick(MenuItem::PAUSEG);
    return;
  }
  if (g_.PowerLevel > 0 && g_.RunNeed == 3 && percent(rng_) < 20) {
    ++report.bombs;
    sim_.Press(VK_B);
    held_ = VK_B;
    return;
  }
  // The target column stays chosen across decisions, one cursor step each, until the throw clears
  // it.
  if (g_.Ready != 1 || g_.ThrowLock != 0) return;
  if (target_ == 0) target_ = std::uniform_int_distribution<int>(1, kCols)(rng_);
  if (g_.CursorCol != target_) {
    held_ = g_.CursorCol > target_ ? VK_LEFT : VK_RIGHT;
    sim_.Press(held_);
    return;
  }
  ++report.throws;
  sim_.Press(VK_SPACE);
  held_ = VK_SPACE;
  target_ = 0;
}

bool AutoPlayer::CheckInvariants(SoakReport& report) {
  auto fail = [&](const std::string& what) {
    report.fault = what + " (game " + std::to_string(report.games) + ", tick " +
                   std::to_string(sim_.os.now) + ")";
    return false;
  };
  // Row 11 and column 8 down to row 11 are wall cells that play must never overwrite.
  for (int c = 1; c <= kCols; ++c)
    if (g_.Board[11][c] != kWall) return fail("wall cell of row 11 changed");
  for (int r = 1; r <= 11; ++r)
    if (g_.Board[r][8] != kWall) return fail("wall cell of column 8 changed");
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      const i32 v = g_.Board[r][c];
      if (!(IsBlock(v) || v == kEmpty || v == kWild)) return fail("bad code in the field");
    }
  // At rest: a block waits or is on its way to the well, and nothing else moves blocks.
  const bool atRest = g_.GameOver == 0 &&
                      (g_.Ready == 1 || (g_.ThrowStage >= 1 && g_.ThrowStage <= 2)) &&
                      g_.SlideStep == 0 && g_.EraseStep == 0 && g_.SlotOn[slot::kSlide] == 0;
  if (atRest) {
    for (int c = 1; c <= kCols; ++c) {
      bool gap = false;
      for (int r = 1; r <= kRows; ++r) {
        const i32 v = g_.Board[r][c];
        // Scanning from row 1, once an empty cell is seen every later cell must be empty, so
        // blocks stack from row 1 without gaps.
        if (v == kEmpty)
          gap = true;
        else if (gap)
          return fail("broken stack at rest");
        if (IsArrow(v)) return fail("arrow code at rest");
      }
    }
  }
  if (g_.GameOver == 0 && g_.Score < lastScore_) return fail("score went down");
  lastScore_ = g_.Score;
  if (check_) {
    const std::string fault = check_(g_);
    if (!fault.empty()) return fail(fault);
  }
  return true;
}

bool AutoPlayer::Step(SoakReport& report) {
  Decide(report);
  auto due = g_.DueIn();
  if (!due) {
    report.fault = "nothing is due while the loop runs";
    return false;
  }
  // Holding a key or pausing for a while: the bot acts again within 50 ms at the latest.
  sim_.os.now += std::min<std::uint32_t>(*due, 50);
  // The invariants are checked even when only the clock moved and no pass ran.
  if (*due <= 50) {
    g_.RunDue();
    ++report.passes;
  }
  return CheckInvariants(report);
}

bool AutoPlayer::PlayGame(SoakReport& report) {
  // The sound log is for tests that look at one game; a long soak must not keep it all.
  sim_.os.requested.clear();
  sim_.os.played.clear();
  ReleaseAll();
  lastScore_ = 0;
  target_ = 0;
  g_.MenuClick(MenuItem::STARTG);
  if (!g_.LoopActive) {
    report.fault = "the game did not start";
    return false;
  }
  ++report.games;
  const std::uint32_t start = sim_.os.now;
  while (g_.LoopActive) {
    if (!Step(report)) return false;
    // The limit is 14,400,000 ms of virtual time; unsigned subtraction keeps it correct across a
    // wrap.
    if (sim_.os.now - start > 4u * 3600u * 1000u) {
      report.fault = "a game lasted more than four hours";
      return false;
    }
  }
  ReleaseAll();
  report.bestScore = std::max(report.bestScore, g_.Score);
  return true;
}

SoakReport Soak(long games, std::uint32_t seed, PassCheck check) {
  SoakReport report;
  Sim sim;
  // The game's generator and the bot take the same seed; one Sim carries the clock and the report
  // across all games.
  sim.game.FixedSeed = seed;
  AutoPlayer bot(sim, seed, std::move(check));
  for (long i = 0; i < games; ++i)
    if (!bot.PlayGame(report)) break;
  return report;
}

}  // namespace mv::test
