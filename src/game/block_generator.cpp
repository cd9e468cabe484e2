// The choice of every new block: a wildcard on a rising schedule, otherwise one of the 25 block
// codes with equal chance.
#include <cstdint>

#include "game/game.h"

namespace mv {

namespace {

constexpr i32 kForcedAfter = 15;  // failed wildcard tests before a wildcard comes regardless
constexpr i32 kOddsFirst = 25;
constexpr i32 kOddsLast = 7;

// The finaliser of splitmix64: a bijective scramble of 64 bits.
constexpr std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The draw counter walks a splitmix64 sequence started from the seed. Draws made within the same
// millisecond therefore never repeat a value, and neighbouring draws are independent.
double Uniform(std::uint64_t seed, std::uint64_t draw) {
  const std::uint64_t x = Mix(Mix(seed) + draw * 0x9E3779B97F4A7C15ull);
  return static_cast<double>(x >> 11) * 0x1.0p-53;
}

}  // namespace

// The random source is reseeded before every draw: from the tick in play, from the fixed seed
// in replays.
i32 Game::Draw(i32 n) {
  const std::uint64_t seed = FixedSeed ? *FixedSeed : Os.Tick();
  const double u = Uniform(seed, DrawCount++);
  return static_cast<i32>(u * n);
}

void Game::NextCode() {
  if (QueuedNext < QueuedCount) {
    NewCode = QueuedCodes[QueuedNext++];
    return;
  }
  if (WildWait == kForcedAfter) {
    NewCode = kWild;
    WildWait = 0;
    return;
  }
  if (Draw(100) % WildOdds == 0) {
    NewCode = kWild;
    WildWait = 0;
    return;
  }
  WildOdds = WildOdds > kOddsLast ? WildOdds - 1 : kOddsFirst;
  ++WildWait;
  const i32 colour = Draw(10) % 5;
  const i32 kind = Draw(10) % 5;
  NewCode = colour + 5 * kind;
}

}  // namespace mv
