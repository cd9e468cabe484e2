// A platform for tests: a virtual clock, keys set by the test, and a log of every sound.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/game.h"

namespace mv::test {

struct SoundCall {
  std::uint32_t tick;
  Sound sound;
  SoundMode mode;
};

class FakePlatform : public Platform {
 public:
  std::uint32_t Tick() override { return now; }
  std::int16_t KeyState(int vk) override { return keys.count(vk) && keys[vk] ? -32768 : 0; }
  void PlaySound(Sound sound, SoundMode mode) override;
  void SoundRequested(Sound sound, SoundMode mode) override {
    requested.push_back({now, sound, mode});
  }
  void Refresh(int, int, int, int) override { ++refreshes; }
  void MenuChanged(MenuItem) override {}
  int ColorDepth() override { return depth; }
  void Unload() override { unloadRequested = true; }

  std::uint32_t now = 1000;
  std::map<int, bool> keys;
  std::vector<SoundCall> played;
  std::vector<SoundCall> requested;
  // Length of a synchronous sound: the virtual clock moves on by it, as the thread would wait.
  std::map<Sound, std::uint32_t> soundLength;
  int refreshes = 0;
  int depth = 32;
  bool unloadRequested = false;
};

// Fills the sprite set and the window background with small distinct pictures, so that drawing
// can be checked without the artwork.
void LoadFixtureSprites(Game& g);

// A game on the virtual clock: passes run exactly when something is due.
class Sim {
 public:
  Sim();
  FakePlatform os;
  Game game;

  // Runs everything that falls due up to and including now + ms; returns the passes run.
  int Advance(std::uint32_t ms);
  // Runs until the condition holds or the limit passes; returns whether it held.
  template <typename F>
  bool RunUntil(F cond, std::uint32_t limitMs = 600000) {
    Runaway guard;
    const std::uint32_t end = os.now + limitMs;
    while (!cond())
      if (!RunNextPass(end, guard)) return false;
    return true;
  }
  void Press(int vk) { os.keys[vk] = true; }
  void Release(int vk) { os.keys[vk] = false; }
  // Starts a game as the start command does; the loop then runs on Advance.
  void Start();
  int passes = 0;

  // One advance may run at most this many passes at a single tick: more means something is due
  // on every pass and the clock can never move on.
  static constexpr int kMaxPassesAtOneTick = 1000;

 private:
  struct Runaway {
    std::uint32_t tick = 0;
    int passes = 0;
  };
  // Runs the next pass when it falls due by `end`; false when none does. A runaway loop throws,
  // naming what is due on every pass, instead of hanging the suite.
  bool RunNextPass(std::uint32_t end, Runaway& guard);
};

}  // namespace mv::test
