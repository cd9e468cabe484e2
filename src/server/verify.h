// Plays a recording on the game alone, without a window, on its own clock and as fast as it goes,
// and tells what its game came to. The table trusts nothing else about a submitted game.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/replay_file.h"

namespace mv::server {

// What a finished game leaves: its final score, the highest power level it reached and how long it
// lasted on the game's own clock, from its start to its end.
struct PlayedGame {
  std::int32_t score = 0;
  std::int32_t powerPeak = 0;
  std::uint32_t lengthMs = 0;
};

struct Verdict {
  enum class Kind { Played, NoGameEnd, SecondGame, OverBudget };
  Kind kind = Kind::NoGameEnd;
  PlayedGame game;
  // The passes the game ran: the processor time it took, in the game's own unit.
  std::size_t passes = 0;
};

// A game played by hand runs well under a hundred passes a second of play: this many is some
// hours, and at the measured speed (docs/online.md) a few seconds of one core.
constexpr std::size_t kVerifyPassBudget = 2'000'000;

// Plays the recording to its end, as the desktop's headless runner plays it: its first game must
// start and end, and no second game may start. Stops, over budget, once the game has run
// `passBudget` passes.
Verdict VerifyRecording(const Replay& replay, std::size_t passBudget = kVerifyPassBudget);

// The words of a refusal, for the answer.
const char* Reason(Verdict::Kind kind);

}  // namespace mv::server
