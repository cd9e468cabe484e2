// The game's seam implemented with the real clock, Qt's key events and the window.
//
// The game reads its own clock, not the wall clock: it stands at the moment the game last
// had something due, or at the moment the last outside event came in. A pass that Qt's timer
// runs a little late still runs at the tick it was due, so the game's timeline depends only on the
// inputs and their ticks. That is what lets a recorded game be played back exactly.
#pragma once

#include <QElapsedTimer>
#include <functional>

#include "app/key_table.h"
#include "game/platform.h"

namespace mv {

// Takes the game's clock and its sounds over from the machine: a replay on the virtual clock, or a
// test that moves time itself.
class Timeline {
 public:
  virtual ~Timeline() = default;
  // The game clock.
  virtual std::uint32_t Now() = 0;
  // A sound the game plays while the sound switch is on; a synchronous one moves the clock on by
  // as long as it holds the game.
  virtual void Play(Sound sound, SoundMode mode) = 0;
};

class QtPlatform : public Platform {
 public:
  // What the game asks of its window. The window listens for the platform's whole life.
  class Listener {
   public:
    virtual void PlayGameSound(Sound sound, SoundMode mode) = 0;
    virtual void GameSoundRequested(Sound sound, SoundMode mode) = 0;
    virtual void RefreshClient(int x, int y, int w, int h) = 0;
    virtual void MenuStateChanged(MenuItem item) = 0;
    virtual void UnloadRequested() = 0;
    virtual void GameHasEnded() = 0;

   protected:
    ~Listener() = default;
  };

  explicit QtPlatform(Listener& listener);
  std::uint32_t Tick() override;
  std::int16_t KeyState(int vk) override { return keys.State(vk); }
  void PlaySound(Sound sound, SoundMode mode) override;
  void SoundRequested(Sound sound, SoundMode mode) override;
  void Refresh(int x, int y, int w, int h) override;
  void MenuChanged(MenuItem item) override;
  int ColorDepth() override;
  void Unload() override;
  void GameEnded() override;

  KeyTable keys;
  // Replaces the real clock that a live game follows (tests that make the machine stand still).
  std::function<std::uint32_t()> wallClock;

  // From now on the timeline keeps the game clock and plays the sounds. Following none leaves the
  // clock standing where the timeline left it, and nothing more is heard: a game once driven from
  // outside never goes back to the wall clock.
  void Follow(Timeline* timeline);
  // Whether the game clock is moved from outside, not by the wall clock.
  bool ClockFromOutside() const { return fromOutside_; }

  // Milliseconds of the real clock, wrapping after 2^32.
  std::uint32_t Wall() const;
  // Moves the game clock on to t; it never goes back.
  void AdvanceTo(std::uint32_t t);
  void CatchUpWithWall() { AdvanceTo(Wall()); }

 private:
  Listener& listener_;
  Timeline* timeline_ = nullptr;
  bool fromOutside_ = false;
  QElapsedTimer elapsed_;
  std::uint32_t base_;
  std::uint32_t now_;
};

}  // namespace mv
