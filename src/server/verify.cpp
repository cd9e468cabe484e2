#include "server/verify.h"

#include <functional>
#include <optional>

#include "app/key_table.h"
#include "app/panel_mouse.h"
#include "app/replay_schedule.h"
#include "game/game.h"
#include "game/scenario.h"

namespace mv::server {

namespace {

// The game's outside world during verification: the replay's clock, the keys the file holds down,
// no sound and no picture. A synchronous sound holds the clock as the file says it held the
// recording machine.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(ReplaySchedule& schedule) : schedule_(schedule) {}

  std::uint32_t Tick() override { return schedule_.Now(); }
  std::int16_t KeyState(int vk) override { return keys.State(vk); }
  void PlaySound(Sound sound, SoundMode mode) override {
    if (mode == SoundMode::Sync) schedule_.Hold(schedule_.RecordedHold(sound).value_or(0));
  }
  void Unload() override { closeAsked = true; }
  void GameEnded() override { onEnded(); }

  KeyTable keys;
  bool closeAsked = false;
  std::function<void()> onEnded;

 private:
  ReplaySchedule& schedule_;
};

// Drives the game through the file as the desktop's window and loop driver do on a virtual clock:
// at each step the pass due before the next event runs, or that event is handled, followed by
// whatever it makes due at once. The version box, opened on a running game, holds every pass until
// it closes; a closed window holds them for good.
class Verifier {
 public:
  Verifier(const Replay& replay, std::size_t budget)
      : schedule_(replay), platform_(schedule_), game_(platform_), budget_(budget) {
    game_.Load();
    PrepareGenerator(game_, schedule_.File());
    ApplyRecordedSettings(game_, schedule_.File());
    platform_.onEnded = [this] { NoteEnd(); };
  }

  Verdict Play() {
    Verdict verdict;
    while (!schedule_.Finished() && !game_.Closed() && games_ < 2) {
      if (passes_ > budget_) {
        verdict.kind = Verdict::Kind::OverBudget;
        verdict.passes = passes_;
        return verdict;
      }
      const auto passIn = held() ? std::nullopt : game_.DueIn();
      const ReplaySchedule::Step step = schedule_.Next(passIn);
      if (step.event)
        Apply(*step.event);
      else
        Poke();
    }
    verdict.passes = passes_;
    if (games_ > 1)
      verdict.kind = Verdict::Kind::SecondGame;
    else if (!ended_)
      verdict.kind = Verdict::Kind::NoGameEnd;
    else
      verdict = {Verdict::Kind::Played, *ended_, passes_};
    return verdict;
  }

 private:
  bool held() const { return frozen_ || unloaded_; }

  // Whatever is due at this moment runs now, as the loop driver runs it after an input; a pass may
  // make more due at once (a held key).
  void Poke() {
    for (int ran = 0; ran < 64 && !held(); ++ran) {
      const auto due = game_.DueIn();
      if (!due || *due > 0) break;
      ++passes_;
      game_.RunDue();
    }
  }

  void Apply(const ReplayEvent& e) {
    using Kind = ReplayEvent::Kind;
    switch (e.kind) {
      case Kind::Menu: Command(e.item); break;
      case Kind::KeyDown:
      case Kind::KeyUp: platform_.keys.Set(e.vk, KeySource::Keyboard, e.kind == Kind::KeyDown); break;
      case Kind::Mouse: NoteStart(PanelMouse(game_, e.mouse, e.panel, e.x, e.y, nullptr)); break;
      case Kind::DialogKey:
        if (boxOpen_) game_.HiddenKey();
        return;
      case Kind::DialogClose:
        if (!boxOpen_) return;
        boxOpen_ = frozen_ = false;
        break;
      case Kind::End: CloseWindow(); return;
      case Kind::Skip: schedule_.Skip(e); break;
      case Kind::Shot:
      case Kind::Dump: break;
    }
    if (platform_.closeAsked) CloseWindow();
    Poke();
  }

  // A menu command as the window runs it: a disabled item does nothing, and the version box takes
  // no second opening.
  void Command(MenuItem item) {
    if (!game_.MenuIsEnabled(item)) return;
    if (item == MenuItem::VERSION && boxOpen_) return;
    const bool idle = BetweenGames(game_.Phase());
    game_.MenuClick(item);
    NoteStart(idle && game_.Phase() == GamePhase::Playing);
    if (item != MenuItem::VERSION) return;
    boxOpen_ = true;
    frozen_ = !BetweenGames(game_.Phase());
  }

  void CloseWindow() {
    if (unloaded_) return;
    unloaded_ = true;
    game_.Unload();
  }

  void NoteStart(bool started) {
    if (!started) return;
    if (++games_ == 1) startedAt_ = schedule_.Now();
  }

  // The first game's end: what it scored is final there, before the sounds of the end hold it.
  void NoteEnd() {
    if (ended_ || games_ != 1) return;
    ended_ = PlayedGame{game_.Score, game_.PowerPeak, schedule_.Now() - startedAt_};
  }

  ReplaySchedule schedule_;
  HeadlessPlatform platform_;
  Game game_;
  std::size_t budget_;
  std::size_t passes_ = 0;
  int games_ = 0;
  std::uint32_t startedAt_ = 0;
  std::optional<PlayedGame> ended_;
  bool boxOpen_ = false;
  bool frozen_ = false;
  bool unloaded_ = false;
};

}  // namespace

Verdict VerifyRecording(const Replay& replay, std::size_t passBudget) {
  return Verifier(replay, passBudget).Play();
}

const char* Reason(Verdict::Kind kind) {
  switch (kind) {
    case Verdict::Kind::Played: return "played";
    case Verdict::Kind::NoGameEnd: return "the recording holds no game's end";
    case Verdict::Kind::SecondGame: return "the recording holds more than one game";
    case Verdict::Kind::OverBudget: return "the recording plays for longer than a game may last";
  }
  return "";
}

}  // namespace mv::server
