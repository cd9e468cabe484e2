// Which keys are down, kept from the keyboard and the gamepad so the game can poll them.
#pragma once

#include <array>
#include <cstdint>

namespace mv {

// A key the game polls may be held by the keyboard and by a gamepad at once; it is down while
// either holds it, so letting go of one does not release what the other still holds.
enum class KeySource : std::uint8_t { Keyboard = 1, Gamepad = 2 };

class KeyTable {
 public:
  std::int16_t State(int vk) const { return Valid(vk) && down_[vk] != 0 ? -32768 : 0; }
  void Set(int vk, bool down) { Set(vk, KeySource::Keyboard, down); }
  // Returns whether the key as the game sees it went down or up.
  bool Set(int vk, KeySource source, bool down);
  // Losing focus releases every key, so nothing stays stuck after switching windows.
  void ReleaseAll() { down_.fill(0); }

 private:
  static bool Valid(int vk) { return vk >= 0 && vk < 256; }
  // One bit per source holding the key.
  std::array<std::uint8_t, 256> down_{};
};

}  // namespace mv
