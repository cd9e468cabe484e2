/*
 * Plays a recording with a session whose front end does nothing of its own, then reads the outcome
 * off the session. NoFrontEnd also serves as the replay output: the pictures the file asks for are
 * dropped, and the dumps are kept by file name for the result. The text overload parses the
 * recording first and plays it with no sound hold.
 */
#include "app/headless_replay.h"

#include <sstream>

#include "app/session.h"

namespace mv {

namespace {

// A front end with nothing of its own: no wall clock (the file keeps the game clock), no sound, no
// screen, and a store that holds nothing and keeps nothing.
class NoFrontEnd : public FrontEnd, public ReplayOutput {
 public:
  explicit NoFrontEnd(std::uint32_t holdMs) : holdMs_(holdMs) {}
  std::uint32_t WallClock() override { return 0; }
  void ArmWakeup(int) override {}
  LocalTime LocalNow() override { return {}; }
  void PlaySound(Sound, SoundMode) override {}
  // Every synchronous sound holds the game for holdMs_ unless the replay gives its own length.
  std::uint32_t SoundLength(Sound) override { return holdMs_; }
  void ShowRect(int, int, int, int) override {}
  void MenuChanged(MenuItem) override {}
  SettingsStore& Store() override { return store_; }
  void CloseRequested() override {}
  void Shot(const ReplayEvent&) override {}
  // A second dump to the same file name replaces the first.
  void Dump(const ReplayEvent& e, const std::string& text) override { dumps[e.file] = text; }

  std::map<std::string, std::string> dumps;

 private:
  class EmptyStore : public SettingsStore {
   public:
    // Reads as an empty settings text and refuses every write, so no settings from the machine
    // enter the game and none leave it.
    std::optional<std::string> Read() override { return std::string(); }
    bool Write(const std::string&) override { return false; }
  };
  std::uint32_t holdMs_;
  EmptyStore store_;
};

}  // namespace

ReplayResult PlayToEnd(const Replay& replay, std::size_t maxSteps, std::uint32_t holdMs) {
  // front is declared before session, so it is destroyed after the session built on it.
  NoFrontEnd front(holdMs);
  Session session(front);
  session.LoadSettings();
  session.ShowFirstPicture();
  // Taken before the run, so lengthMs counts from the replay's first tick; unsigned subtraction
  // keeps the length right across a wrap of the clock.
  const std::uint32_t tick0 = replay.tick0;
  session.Watch(replay, &front);
  session.RunFast(maxSteps);
  ReplayResult result;
  result.finished = session.ReplayDone();
  const GameView view = session.View();
  result.phase = view.phase;
  result.score = view.score;
  result.best = view.best;
  result.powerPeak = view.powerPeak;
  result.lengthMs = session.Tick() - tick0;
  result.dump = session.Dump();
  result.dumps = std::move(front.dumps);
  return result;
}

std::optional<ReplayResult> PlayToEnd(const std::string& text, ReplayError& error,
                                      std::size_t maxSteps) {
  std::istringstream in(text);
  const std::optional<Replay> replay = ParseReplay(in, error);
  if (!replay) return std::nullopt;
  return PlayToEnd(*replay, maxSteps);
}

}  // namespace mv
