// A recording played to its end as fast as it goes, without a window, a sound device or a clock of
// the machine: what a server or a batch check learns of a game from its recording alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/phase.h"
#include "game/replay_file.h"

namespace mv {

struct ReplayResult {
  // The file was played to its end (its last event, or the window closed); false when the step
  // budget ran out first.
  bool finished = false;
  GamePhase phase = GamePhase::Idle;
  std::int32_t score = 0;
  std::int32_t best = 0;
  // The highest power level the game reached.
  std::int32_t powerPeak = 0;
  // How long the game lasted on its own clock, in milliseconds from the first input.
  std::uint32_t lengthMs = 0;
  // The state where the file ended, as a dump writes it, and the dumps the file asked for.
  std::string dump;
  std::map<std::string, std::string> dumps;
};

// Plays the recording on the virtual clock with the settings it carries (the sound switch, the
// best score; none kept from anywhere else) and every synchronous sound held as long as the file
// says, else `holdMs`. At most `maxSteps` steps (passes and events) run, so that no file can hold
// the caller for long.
ReplayResult PlayToEnd(const Replay& replay, std::size_t maxSteps = 100'000'000,
                       std::uint32_t holdMs = 0);
// The same from a recording's text; nothing, with the error's line, when it is no replay.
std::optional<ReplayResult> PlayToEnd(const std::string& text, ReplayError& error,
                                      std::size_t maxSteps = 100'000'000);

}  // namespace mv
