// Cost of the work a wakeup does while a game runs: one pass of the loop, and the composition of
// the well view that most passes end with. All on the virtual clock with the fixture sprites.
#include <benchmark/benchmark.h>

#include "support/fake_platform.h"

namespace mv {
namespace {

// A game that plays itself: the cursor walks to the next column of a fixed round and throws there,
// so the well fills, runs are erased now and then, and a game that ends is followed by the next.
class SelfPlay {
 public:
  SelfPlay() { sim_.Start(); }

  // Runs the next pass that falls due, after choosing the keys it will see.
  void NextPass() {
    Steer();
    const auto due = sim_.game.DueIn();
    if (!due) return;
    sim_.os.now += *due;
    sim_.game.RunDue();
    ++passes_;
  }
  long Passes() const { return passes_; }
  long Games() const { return games_; }

 private:
  void Steer() {
    Game& g = sim_.game;
    for (int vk : {VK_LEFT, VK_RIGHT, VK_SPACE}) sim_.Release(vk);
    if (!g.LoopActive) {
      sim_.Start();
      ++games_;
      return;
    }
    if (g.Ready != 1 || g.ThrowLock != 0) return;
    const int target = kRound[turn_ % std::size(kRound)];
    if (g.CursorCol != target) {
      sim_.Press(g.CursorCol > target ? VK_LEFT : VK_RIGHT);
      return;
    }
    sim_.Press(VK_SPACE);
    ++turn_;
  }

  static constexpr int kRound[] = {1, 4, 7, 2, 5, 3, 6, 4};
  test::Sim sim_;
  std::size_t turn_ = 0;
  long passes_ = 0;
  long games_ = 1;
};

// The mean pass over whole games: throws, slides, erases, gauge and the end of each game.
void BM_PassWhilePlaying(benchmark::State& state) {
  SelfPlay play;
  for (auto _ : state) play.NextPass();
  state.counters["games"] = static_cast<double>(play.Games());
  state.SetItemsProcessed(play.Passes());
}
BENCHMARK(BM_PassWhilePlaying);

// A game whose only armed slot is the heartbeat: the cursor is drawn and the view composed.
struct HeartbeatOnly {
  HeartbeatOnly() {
    sim.Start();
    for (int n = 2; n <= kSlots; ++n) sim.game.SlotOn[n] = 0;
  }
  test::Sim sim;
};

void BM_HeartbeatPass(benchmark::State& state) {
  HeartbeatOnly h;
  for (auto _ : state) {
    h.sim.os.now += static_cast<std::uint32_t>(h.sim.game.SlotInterval[slot::kCursor]);
    h.sim.game.Pass();
  }
  benchmark::DoNotOptimize(h.sim.os.refreshes);
}
BENCHMARK(BM_HeartbeatPass);

// A pass in which nothing is due: what a wakeup costs the game beyond the event loop.
void BM_EmptyPass(benchmark::State& state) {
  HeartbeatOnly h;
  for (auto _ : state) h.sim.game.Pass();
}
BENCHMARK(BM_EmptyPass);

// The well view as it is composed on every heartbeat; paused, it is dimmed and carries the text.
void BM_ComposeView(benchmark::State& state) {
  HeartbeatOnly h;
  h.sim.game.Paused = static_cast<i32>(state.range(0));
  for (auto _ : state) h.sim.game.ComposeView();
  benchmark::DoNotOptimize(h.sim.os.refreshes);
}
BENCHMARK(BM_ComposeView)->ArgName("paused")->Arg(0)->Arg(1);

}  // namespace
}  // namespace mv
