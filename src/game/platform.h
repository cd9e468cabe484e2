// The one seam between the game and the outside world. The shell implements it with Qt and SDL;
// tests and the headless runner implement it with a virtual clock.
#pragma once

#include <cstdint>
#include <string>

namespace mv {

class Surface;

enum class MenuItem { STARTG, PAUSEG, STOPG, QUIT, SE, VERSION };
constexpr int kMenuItems = 6;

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
  // A wave file by its name relative to the program folder ("WAVE\\CLICK.WAV"). Mode 0 returns at
  // once, mode 1 returns when the sound has finished. Only called while the sound switch is on.
  virtual void PlaySound(const std::string& name, int mode) = 0;
  // Every sound the game asks for, audible or not; for recordings and tests.
  virtual void SoundRequested(const std::string& /*name*/, int /*mode*/) {}
  // A visible surface has new contents to show; the client picture already holds them.
  virtual void Refresh(int /*x*/, int /*y*/, int /*w*/, int /*h*/) {}
  // The enabled or checked state of a menu item has changed.
  virtual void MenuChanged(MenuItem /*item*/) {}
  // Display bits per pixel.
  virtual int ColorDepth() { return 32; }
  // The main window is asked to close, as by its close box.
  virtual void Unload() {}
  // A game has ended, by the top row or by the stop command: its score, and the best score, are
  // final.
  virtual void GameEnded() {}
};

}  // namespace mv
