// The game's seam in a web page. The page hands in the wall clock with every call; the game keeps
// its own clock, which stands at the moment a pass was due or an outside event came in, so a game
// played in the page plays back exactly anywhere.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "app/key_table.h"
#include "game/platform.h"
#include "view/surface.h"

namespace mv {

class WebPlatform : public Platform {
 public:
  std::uint32_t Tick() override { return now_; }
  std::int16_t KeyState(int vk) override { return keys.State(vk); }
  void PlaySound(Sound sound, SoundMode mode) override;
  void SoundRequested(Sound sound, SoundMode mode) override;
  void Refresh(int x, int y, int w, int h) override;
  void MenuChanged(MenuItem item) override;
  void Unload() override;
  void GameEnded() override;

  KeyTable keys;

  // The wall clock as the page last told it.
  std::uint32_t Wall() const { return wall_; }
  void SetWall(std::uint32_t wall) { wall_ = wall; }
  // Moves the game clock on to t; it never goes back.
  void AdvanceTo(std::uint32_t t);
  // A replay keeps the clock itself and may set it anywhere.
  void SetClock(std::uint32_t t) { now_ = t; }

  // How long each synchronous sound holds the game, from the page's decoded sounds.
  std::array<std::uint32_t, kSounds> lengthMs{};
  // Whether the page plays what the game asks for (a replay on the virtual clock plays nothing).
  bool audible = true;
  std::function<void(Sound, SoundMode)> onSound;
  std::function<void(Sound, std::uint32_t)> onHold;
  std::function<void()> onGameEnded;

  // The union of the client picture's rectangles refreshed since the page last drew.
  PixelRect TakeRefreshed();

 private:
  std::uint32_t now_ = 0;
  std::uint32_t wall_ = 0;
  PixelRect refreshed_;
};

}  // namespace mv
