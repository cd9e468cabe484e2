// The game's seam implemented with the real clock, Qt's key events and the window.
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

  KeyTable keys;
  // Wired by the main window.
  std::function<void(const std::string&, int)> onSound;
  std::function<void(const std::string&, int)> onSoundRequested;
  std::function<void(int, int, int, int)> onRefresh;
  std::function<void(MenuItem)> onMenuChanged;
  std::function<void()> onUnload;
  // Replaces the real clock (replays on the virtual clock).
  std::function<std::uint32_t()> clock;

 private:
  QElapsedTimer elapsed_;
  std::uint32_t base_;
};

}  // namespace mv
