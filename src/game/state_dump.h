// The game state as one JSON object: every variable and array under its name in the game, for
// replays, tests and anyone who wants to look inside a running game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/game.h"

namespace mv {

struct SoundEvent {
  std::uint32_t tick;
  Sound sound;
  SoundMode mode;
};

std::string DumpState(Game& game, const std::vector<SoundEvent>& sounds);

// A numeric variable of the game state by its name, for scenario files; nullptr when unknown.
i32* NumericVariable(Game& game, const std::string& name);

// The values a numeric variable can hold in play.
struct VariableRange {
  i32 low;
  i32 high;
  bool wild;  // the wildcard's code 82 too
  bool Holds(long long value) const;
  std::string Text() const;
};
std::optional<VariableRange> RangeOfVariable(const std::string& name);

}  // namespace mv
