#include "server/verify.h"

#include <functional>
#include <optional>

#include "app/session.h"

namespace mv::server {

namespace {

// The session's front end while a recording is verified: no wall clock (the file keeps the game
// clock), no sound, no screen, a store that holds nothing, and no pictures or dumps. It hears of
// the sound the game asks for at its end, at the moment the game ends.
class Verifier : public FrontEnd, public ReplayOutput {
 public:
  Verifier(const Replay& replay, std::size_t budget) : session_(*this), budget_(budget) {
    session_.LoadSettings();
    session_.ShowFirstPicture();
    session_.onGameStart = [this] {
      if (++games_ == 1) startedAt_ = session_.Tick();
    };
    session_.Watch(replay, this);
  }

  Verdict Play() {
    std::size_t steps = 0;
    while (games_ < 2 && session_.Step())
      if (++steps > budget_) return {Verdict::Kind::OverBudget, {}, steps};
    if (games_ > 1) return {Verdict::Kind::SecondGame, {}, steps};
    if (!ended_) return {Verdict::Kind::NoGameEnd, {}, steps};
    return {Verdict::Kind::Played, *ended_, steps};
  }

  // FrontEnd.
  std::uint32_t WallClock() override { return 0; }
  void ArmWakeup(int) override {}
  LocalTime LocalNow() override { return {}; }
  void PlaySound(Sound, SoundMode) override {}
  std::uint32_t SoundLength(Sound) override { return 0; }
  void ShowRect(int, int, int, int) override {}
  void MenuChanged(MenuItem) override {}
  SettingsStore& Store() override { return store_; }
  // The game's quit command closes the window at once, as the desktop's does.
  void CloseRequested() override { session_.Close(); }
  // The first game's end: what it scored is final there, before the sounds of the end hold it.
  void SoundAsked(Sound sound, SoundMode) override {
    if (sound != Sound::GameOver || ended_ || games_ != 1) return;
    const GameView view = session_.View();
    ended_ = PlayedGame{view.score, view.powerPeak, session_.Tick() - startedAt_};
  }
  // ReplayOutput: a recording writes none.
  void Shot(const ReplayEvent&) override {}
  void Dump(const ReplayEvent&, const std::string&) override {}

 private:
  class EmptyStore : public SettingsStore {
   public:
    std::optional<std::string> Read() override { return std::string(); }
    bool Write(const std::string&) override { return false; }
  };

  EmptyStore store_;
  Session session_;
  std::size_t budget_;
  int games_ = 0;
  std::uint32_t startedAt_ = 0;
  std::optional<PlayedGame> ended_;
};

}  // namespace

Verdict VerifyRecording(const Replay& replay, std::size_t stepBudget) {
  return Verifier(replay, stepBudget).Play();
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
