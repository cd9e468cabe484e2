// Plays many whole games with the bot and checks the well after every pass:
//   soak [GAMES] [SEED]
#include <cstdio>
#include <cstdlib>

#include "support/auto_player.h"

int main(int argc, char* argv[]) {
  const long games = argc > 1 ? std::atol(argv[1]) : 100000;
  const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atol(argv[2]) : 1);
  const auto r = mv::test::Soak(games, seed);
  std::printf("games %ld, passes %ld, throws %ld, bombs %ld, pauses %ld, best score %d\n", r.games,
              r.passes, r.throws, r.bombs, r.pauses, r.bestScore);
  if (!r.fault.empty()) {
    std::printf("FAULT: %s\n", r.fault.c_str());
    return 1;
  }
  return 0;
}
