#include "support/core_replay.h"

#include "game/scenario.h"
#include "game/state_dump.h"

namespace mv::test {

namespace {

class CorePlayer {
 public:
  CorePlayer(Sim& sim, const Replay& replay, std::size_t passLimit)
      : sim_(sim), game_(sim.game), replay_(replay), passesLeft_(passLimit) {}

  void Play() {
    PrepareGenerator(game_, replay_);
    for (const ReplayEvent& e : replay_.events) {
      if (!RunUntil(replay_.tick0 + e.time) || game_.Closing == 1) return;
      Apply(e);
    }
  }

 private:
  // Every pass due up to and including the tick; false once the pass budget is spent.
  bool RunUntil(std::uint32_t tick) {
    for (auto due = game_.DueIn(); due; due = game_.DueIn()) {
      if (static_cast<std::int32_t>(sim_.os.now + *due - tick) > 0) break;
      if (passesLeft_-- == 0) return false;
      sim_.os.now += *due;
      game_.RunDue();
    }
    // A synchronous sound may have carried the clock past the event; it never goes back.
    if (static_cast<std::int32_t>(tick - sim_.os.now) > 0) sim_.os.now = tick;
    return true;
  }

  void Apply(const ReplayEvent& e) {
    using Kind = ReplayEvent::Kind;
    switch (e.kind) {
      case Kind::Menu: {
        const bool idle = !game_.LoopActive;
        game_.MenuClick(e.item);
        // The scenario belongs to the first game the file starts, as in the window.
        if (idle && game_.LoopActive && !scenarioApplied_) {
          scenarioApplied_ = true;
          ApplyScenario(game_, replay_);
        }
        break;
      }
      case Kind::KeyDown: sim_.os.keys[e.vk] = true; break;
      case Kind::KeyUp: sim_.os.keys[e.vk] = false; break;
      case Kind::Mouse:
        if (e.mouse == MouseAction::Down) game_.MouseDown(e.panel, e.x, e.y);
        if (e.mouse == MouseAction::Up) game_.MouseUp(e.panel, e.x, e.y);
        break;
      case Kind::Dump: DumpState(game_, {}); break;
      // Of the version box's keys only its hidden one reaches the game; any key stands for it.
      case Kind::DialogKey: game_.HiddenKey(); break;
      case Kind::End: game_.Unload(); break;
      // The passes that fell due within the span are left out, as the live clock left them.
      case Kind::Skip: {
        const std::uint32_t to = replay_.tick0 + e.time + e.span;
        if (static_cast<std::int32_t>(to - sim_.os.now) > 0) sim_.os.now = to;
        break;
      }
      case Kind::Shot:
      case Kind::DialogClose:
      case Kind::Symbols: break;
    }
  }

  Sim& sim_;
  Game& game_;
  const Replay& replay_;
  std::size_t passesLeft_;
  bool scenarioApplied_ = false;
};

}  // namespace

void PlayOnCore(Sim& sim, const Replay& replay, std::size_t passLimit) {
  CorePlayer(sim, replay, passLimit).Play();
}

}  // namespace mv::test
