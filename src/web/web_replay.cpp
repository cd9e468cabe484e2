#include "web/web_replay.h"

#include "game/scenario.h"
#include "shell/clock/frame_pacing.h"

namespace mv {

namespace {
// Whether tick a comes after tick b on a clock that wraps.
bool After(std::uint32_t a, std::uint32_t b) {
  return static_cast<std::int32_t>(a - b) > 0;
}
}  // namespace

WebReplay::WebReplay(WebShell& shell, Replay replay) : shell_(shell), replay_(std::move(replay)) {
  WebPlatform& platform = shell_.platform();
  platform.SetClock(replay_.tick0);
  shell_.loop().SetManual(true);
  Game& game = shell_.game();
  PrepareGenerator(game, replay_);
  ApplyRecordedSettings(game, replay_);
  // A synchronous sound holds the game as long as it did where the file was recorded.
  for (const auto& [sound, ms] : replay_.holds)
    platform.lengthMs[static_cast<std::size_t>(sound)] = ms;
  shell_.onGameStart = [this] {
    // The scenario belongs to the first game of the file.
    if (scenarioApplied_) return;
    scenarioApplied_ = true;
    ApplyScenario(shell_.game(), replay_);
  };
  platform.onSound = [this](Sound sound, SoundMode mode) {
    sounds_.push_back({shell_.platform().Tick(), sound, mode});
  };
}

std::optional<std::uint32_t> WebReplay::PassBefore(std::uint32_t at) const {
  if (shell_.loop().Suspended()) return std::nullopt;
  const auto due = shell_.game().DueIn();
  if (!due) return std::nullopt;
  const std::uint32_t when = shell_.platform().Tick() + *due;
  if (After(when, at)) return std::nullopt;
  return when;
}

bool WebReplay::Done() const {
  return next_ >= replay_.events.size() || shell_.Closed() || shell_.game().Closing == 1;
}

bool WebReplay::Step() {
  if (Done()) return false;
  WebPlatform& platform = shell_.platform();
  const ReplayEvent& e = replay_.events[next_];
  const std::uint32_t at = replay_.tick0 + e.time;
  if (const auto due = PassBefore(at)) {
    platform.SetClock(*due);
    shell_.loop().Poke();
    return true;
  }
  // A synchronous sound may have carried the clock past the event; it never goes back.
  platform.AdvanceTo(at);
  ++next_;
  Apply(e);
  return true;
}

void WebReplay::Apply(const ReplayEvent& e) {
  using Kind = ReplayEvent::Kind;
  const std::uint32_t now = shell_.platform().Tick();
  switch (e.kind) {
    case Kind::Menu: shell_.Command(e.item, now); break;
    case Kind::KeyDown:
    case Kind::KeyUp: shell_.Key(e.vk, KeyHand::Keyboard, e.kind == Kind::KeyDown, now); break;
    case Kind::Mouse: shell_.PanelMouse(e.mouse, e.panel, e.x, e.y, now); break;
    case Kind::Shot: shots_[e.file] = shell_.game().Client.Pixels(); break;
    case Kind::Dump: dumps_[e.file] = DumpState(shell_.game(), sounds_) + "\n"; break;
    // Of the version box's keys only its hidden one reaches the game.
    case Kind::DialogKey:
      if (e.vk == WebShell::kHiddenKey) shell_.HiddenKey(now);
      break;
    case Kind::DialogClose: shell_.CloseVersion(now); break;
    case Kind::End: shell_.Close(now); break;
    case Kind::Skip: {
      // The passes that fell due within the span are left out, as the live clock left them.
      shell_.platform().AdvanceTo(replay_.tick0 + e.time + e.span);
      shell_.loop().Poke();
      break;
    }
  }
}

void WebReplay::RunFast() {
  while (Step()) {
  }
}

int WebReplay::Pace(std::uint32_t elapsed) {
  while (!Done()) {
    const std::uint32_t eventAt = replay_.tick0 + replay_.events[next_].time;
    const std::uint32_t next = PassBefore(eventAt).value_or(eventAt);
    const std::int64_t wait = FrameEnd(static_cast<std::int32_t>(next - replay_.tick0)) -
                              static_cast<std::int64_t>(elapsed);
    if (wait > 0) return static_cast<int>(wait);
    Step();
  }
  return -1;
}

}  // namespace mv
