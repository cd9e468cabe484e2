// A small bot that plays whole games on the virtual clock: it picks columns, moves the cursor with
// the arrow keys, throws, now and then sets off the bomb or pauses, and checks the well's
// invariants after every pass.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "support/fake_platform.h"

namespace mv::test {

struct SoakReport {
  long games = 0;
  long passes = 0;
  long throws = 0;
  long bombs = 0;
  long pauses = 0;
  std::int32_t bestScore = 0;
  std::string fault;  // empty when every check held
};

// A check of the game after a pass: empty when it holds, else what is wrong.
using PassCheck = std::function<std::string(const Game&)>;

class AutoPlayer {
 public:
  AutoPlayer(Sim& sim, std::uint32_t seed, PassCheck check = {});
  // Plays one game from its start to the end of its ending animation.
  bool PlayGame(SoakReport& report);

 private:
  void Decide(SoakReport& report);
  bool Step(SoakReport& report);
  bool CheckInvariants(SoakReport& report);
  void ReleaseAll();

  Sim& sim_;
  Game& g_;
  std::mt19937 rng_;
  PassCheck check_;
  int target_ = 0;
  int held_ = -1;
  std::uint32_t resumeAt_ = 0;
  std::int32_t lastScore_ = 0;
};

// Plays the given number of games; stops at the first fault.
SoakReport Soak(long games, std::uint32_t seed, PassCheck check = {});

}  // namespace mv::test
