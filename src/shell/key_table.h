// Which keys are down, kept from Qt's key events so the game can poll them.
#pragma once

#include <QKeyEvent>
#include <array>
#include <cstdint>

namespace mv {

class KeyTable {
 public:
  // Returns whether the event named a key the game knows; auto-repeats are ignored.
  bool Handle(const QKeyEvent& event, bool down);
  std::int16_t State(int vk) const { return vk >= 0 && vk < 256 && down_[vk] ? -32768 : 0; }
  void Set(int vk, bool down) {
    if (vk >= 0 && vk < 256) down_[vk] = down;
  }
  // Losing focus releases every key, so nothing stays stuck after switching windows.
  void ReleaseAll() { down_.fill(false); }
  static int VirtualKey(int qtKey);

 private:
  std::array<bool, 256> down_{};
};

}  // namespace mv
