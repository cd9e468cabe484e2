/*
 * Runs a Game on the fake platform's virtual clock. The constructor paints the fixture sprites
 * before Load. Advance and RunUntil call RunNextPass, which jumps the clock straight to the game's
 * next due moment and runs that pass. A Runaway guard, fresh for each call, counts the passes run
 * at one tick.
 */
#include "support/fake_platform.h"

#include <stdexcept>
#include <string>

namespace mv::test {

void FakePlatform::PlaySound(Sound sound, SoundMode mode) {
  played.push_back({now, sound, mode});
  // Only a synchronous sound with a configured length moves the clock, and the played log keeps
  // the tick the sound started at.
  if (mode == SoundMode::Sync && soundLength.count(sound)) now += soundLength[sound];
}

Sim::Sim() : game(os) {
  LoadFixtureSprites(game);
  game.Load();
}

int Sim::Advance(std::uint32_t ms) {
  Runaway guard;
  const std::uint32_t end = os.now + ms;
  int count = 0;
  while (RunNextPass(end, guard)) ++count;
  os.now = end;
  passes += count;
  return count;
}

namespace {

// What is due at this moment: the timer slots by number, the keys, the window's own timer.
std::string DueNow(Game& g) {
  std::string due;
  if (!g.LoopActive) return "the window's timer";
  for (int n = 1; n <= kSlots; ++n)
    if (g.SlotOn[n] == -1 && g.Since(g.SlotLast[n]) >= static_cast<std::uint32_t>(g.SlotInterval[n]))
      due += "slot " + std::to_string(n) + " ";
  if (g.Paused == 0 && g.KeyDueIn() == 0u) due += "the keys ";
  return due.empty() ? "nothing, yet the game says a pass is due" : due;
}

}  // namespace

bool Sim::RunNextPass(std::uint32_t end, Runaway& guard) {
  const auto due = game.DueIn();
  // The signed difference stays right when the tick counter wraps, and a pass due exactly at end
  // still runs.
  if (!due || static_cast<std::int32_t>(os.now + *due - end) > 0) return false;
  os.now += *due;
  guard.passes = os.now == guard.tick ? guard.passes + 1 : 1;
  guard.tick = os.now;
  if (guard.passes > kMaxPassesAtOneTick)
    throw std::runtime_error("a pass runs again and again at tick " + std::to_string(os.now) +
                             ": due on every pass: " + DueNow(game));
  game.RunDue();
  return true;
}

void Sim::Start() { game.MenuClick(MenuItem::STARTG); }

}  // namespace mv::test
