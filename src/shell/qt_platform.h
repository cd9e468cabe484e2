// The game's seam implemented with the real clock, Qt's key events and the window.
//
// The game reads its own clock, not the wall clock: it stands at the moment the game last
// had something due, or at the moment the last outside event came in. A pass that Qt's timer
// runs a little late still runs at the tick it was due, so the game's timeline depends only on the
// inputs and their ticks. That is what lets a recorded game be played back exactly.
#pragma once

#include <QElapsedTimer>
#include <functional>

#include "game/platform.h"
#include "shell/key_table.h"

namespace mv {

class QtPlatform : public Platform {
 public:
  QtPlatform();
  std::uint32_t Tick() override;
  std::int16_t KeyState(int vk) override { return keys.State(vk); }
  void PlaySound(const std::string& name, int mode) override;
  void SoundRequested(const std::string& name, int mode) override;
  void Refresh(int x, int y, int w, int h) override;
  void MenuChanged(MenuItem item) override;
  int ColorDepth() override;
  void Unload() override;
  void GameEnded() override;

  KeyTable keys;
  // Wired by the main window.
  std::function<void(const std::string&, int)> onSound;
  std::function<void(const std::string&, int)> onSoundRequested;
  std::function<void(int, int, int, int)> onRefresh;
  std::function<void(MenuItem)> onMenuChanged;
  std::function<void()> onUnload;
  std::function<void()> onGameEnded;
  // Replaces the game clock altogether (replays on the virtual clock).
  std::function<std::uint32_t()> clock;

  // Milliseconds of the real clock, wrapping after 2^32.
  std::uint32_t Wall() const;
  // Moves the game clock on to t; it never goes back.
  void AdvanceTo(std::uint32_t t);
  void CatchUpWithWall() { AdvanceTo(Wall()); }

 private:
  QElapsedTimer elapsed_;
  std::uint32_t base_;
  std::uint32_t now_;
};

}  // namespace mv
