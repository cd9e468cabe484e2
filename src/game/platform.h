// The one seam between the game and the outside world. The shell implements it with Qt and SDL;
// tests and the headless runner implement it with a virtual clock.
#pragma once

#include <cstdint>

#include "game/sound.h"

namespace mv {

class Surface;

enum class MenuItem { STARTG, PAUSEG, STOPG, QUIT, SE, VERSION };
constexpr int kMenuItems = 6;

// What the mouse did over a panel.
enum class MouseAction { Down, Move, Up };

// Virtual-key codes the game polls.
constexpr int VK_LEFT = 37;
constexpr int VK_RIGHT = 39;
constexpr int VK_SPACE = 32;
constexpr int VK_B = 66;

class Platform {
 public:
  virtual ~Platform() = default;

  // Milliseconds; wraps after 2^32.
  virtual std::uint32_t Tick() = 0;
  // -32768 while the key is down, 0 while it is up.
  virtual std::int16_t KeyState(int vk) = 0;
  // Only called while the sound switch is on.
  virtual void PlaySound(Sound sound, SoundMode mode) = 0;
  // Every sound the game asks for, audible or not; for recordings and tests.
  virtual void SoundRequested(Sound /*sound*/, SoundMode /*mode*/) {}
  // A visible surface has new contents to show; the client picture already holds them.
  virtual void Refresh(int /*x*/, int /*y*/, int /*w*/, int /*h*/) {}
  // The enabled or checked state of a menu item has changed.
  virtual void MenuChanged(MenuItem /*item*/) {}
  // Display bits per pixel.
  virtual int ColorDepth() { return 32; }
  // The main window is asked to close, as by its close box.
  virtual void Unload() {}
  // A game has ended, by the rules or by the player's stop: its score is final. A game cut short by
  // closing the window does not end this way.
  virtual void GameEnded() {}
};

}  // namespace mv
