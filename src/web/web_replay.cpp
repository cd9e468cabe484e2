#include "web/web_replay.h"

#include "app/frame_pacing.h"
#include "game/scenario.h"

namespace mv {

WebReplay::WebReplay(WebShell& shell, Replay replay) : shell_(shell), schedule_(std::move(replay)) {
  WebPlatform& platform = shell_.platform();
  platform.SetClock(schedule_.Now());
  shell_.loop().SetManual(true);
  Game& game = shell_.game();
  PrepareGenerator(game, schedule_.File());
  ApplyRecordedSettings(game, schedule_.File());
  // A synchronous sound holds the game as long as it did where the file was recorded, else for
  // the length of the page's own sound; the schedule's clock moves on with the game's.
  for (int s = 0; s < kSounds; ++s)
    if (const auto held = schedule_.RecordedHold(static_cast<Sound>(s)))
      platform.lengthMs[static_cast<std::size_t>(s)] = *held;
  platform.onHold = [this](Sound, std::uint32_t ms) { schedule_.Hold(ms); };
  shell_.onGameStart = [this] {
    // The scenario belongs to the first game of the file.
    if (scenarioApplied_) return;
    scenarioApplied_ = true;
    ApplyScenario(shell_.game(), schedule_.File());
  };
  platform.onSound = [this](Sound sound, SoundMode mode) {
    sounds_.push_back({schedule_.Now(), sound, mode});
  };
}

std::optional<std::uint32_t> WebReplay::PassIn() const {
  if (shell_.loop().Suspended()) return std::nullopt;
  return shell_.game().DueIn();
}

bool WebReplay::Done() const {
  return schedule_.Finished() || shell_.Closed() || shell_.game().Closed();
}

bool WebReplay::Step() {
  if (Done()) return false;
  const ReplaySchedule::Step step = schedule_.Next(PassIn());
  shell_.platform().SetClock(schedule_.Now());
  if (step.event)
    Apply(*step.event);
  else
    shell_.loop().Poke();
  return true;
}

void WebReplay::Apply(const ReplayEvent& e) {
  using Kind = ReplayEvent::Kind;
  const std::uint32_t now = schedule_.Now();
  switch (e.kind) {
    case Kind::Menu: shell_.Command(e.item, now); break;
    case Kind::KeyDown:
    case Kind::KeyUp: shell_.Key(e.vk, KeySource::Keyboard, e.kind == Kind::KeyDown, now); break;
    case Kind::Mouse: shell_.PanelMouse(e.mouse, e.panel, e.x, e.y, now); break;
    case Kind::Shot: shots_[e.file] = shell_.game().Client.Pixels(); break;
    case Kind::Dump: dumps_[e.file] = DumpState(shell_.game(), sounds_) + "\n"; break;
    // Of the version box's keys only its hidden one reaches the game.
    case Kind::DialogKey:
      if (e.vk == WebShell::kHiddenKey) shell_.HiddenKey(now);
      break;
    case Kind::DialogClose: shell_.CloseVersion(now); break;
    case Kind::End: shell_.Close(now); break;
    case Kind::Skip:
      schedule_.Skip(e);
      shell_.platform().SetClock(schedule_.Now());
      shell_.loop().Poke();
      break;
    // The page has no symbols on the block colours to put on.
    case Kind::Symbols: break;
  }
}

void WebReplay::RunFast() {
  while (Step()) {
  }
}

int WebReplay::Pace(std::uint32_t elapsed) {
  const std::uint32_t tick0 = schedule_.File().tick0;
  for (; !Done(); Step()) {
    const std::uint32_t next = schedule_.NextAt(PassIn());
    const std::int64_t wait =
        FrameEnd(static_cast<std::int32_t>(next - tick0)) - static_cast<std::int64_t>(elapsed);
    if (wait > 0) return static_cast<int>(wait);
  }
  return -1;
}

}  // namespace mv
