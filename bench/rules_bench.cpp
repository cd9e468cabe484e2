// Speed of the rules that run after every landing and every erase.
#include <benchmark/benchmark.h>

#include <random>

#include "support/fake_platform.h"

namespace mv {
namespace {

// A fixed tick, no key held and every sound dropped, so the rules see the same input on every
// iteration.
class QuietPlatform : public Platform {
 public:
  std::uint32_t Tick() override { return 1000; }
  std::int16_t KeyState(int) override { return 0; }
  void PlaySound(Sound, SoundMode) override {}
};

struct Well {
  Well() {
    test::LoadFixtureSprites(game);
    for (int c = 1; c <= kCols; ++c) game.Board[11][c] = kWall;
    for (int r = 1; r <= 11; ++r) game.Board[r][8] = kWall;
    for (auto& row : game.DiagCells)
      for (i32& cell : row) cell = kWall;
    game.RunNeed = 3;
    game.Chain = 2;
    game.DropInterval = game.BaseInterval = 300;
    game.WildOdds = 25;
  }
  // Two colours and a sprinkle of wildcards: a well crowded with runs.
  void FillRandom(unsigned seed, int emptyPercent) {
    std::mt19937 rng(seed);
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kCols; ++c) {
        // With emptyPercent 30, rolls 0–29 leave the cell empty, 30–39 make a wildcard, and the
        // rest take colour 0 or 1 from a second draw.
        const int roll = rng() % 100;
        game.Board[r][c] = roll < emptyPercent        ? kEmpty
                           : roll < emptyPercent + 10 ? kWild
                                                      : rng() % 2;
      }
  }
  QuietPlatform os;
  Game game{os};
};

void BM_FindRunsFullWell(benchmark::State& state) {
  Well w;
  // Seed 1 with no empty cells, so every cell holds a colour or a wildcard.
  w.FillRandom(1, 0);
  for (auto _ : state) {
    // Reset so that each iteration starts from the same score.
    w.game.Score = 0;
    w.game.FindRuns();
    benchmark::DoNotOptimize(w.game.PopupCount);
  }
}
BENCHMARK(BM_FindRunsFullWell);

void BM_CompactBoard(benchmark::State& state) {
  Well w;
  w.FillRandom(2, 30);
  i32 board[12][9];
  // The randomised board is saved once and restored before every iteration, since CompactBoard
  // changes it; each iteration compacts the same board.
  std::copy(&w.game.Board[0][0], &w.game.Board[0][0] + 12 * 9, &board[0][0]);
  for (auto _ : state) {
    std::copy(&board[0][0], &board[0][0] + 12 * 9, &w.game.Board[0][0]);
    w.game.CompactBoard();
    benchmark::DoNotOptimize(w.game.FallCount);
  }
}
BENCHMARK(BM_CompactBoard);

}  // namespace
}  // namespace mv
