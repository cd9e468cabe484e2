/*
 * Turns Qt key events into the game's virtual keys and records each key's up or down state in the
 * table the game polls.
 */
#include "shell/input/key_table.h"

#include "game/platform.h"

namespace mv {

int KeyTable::VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Space: return VK_SPACE;
    default: break;
  }
  // Qt's letter codes run in order, so Qt::Key_C gives 'A' + 2, the character 'C'; digits and
  // every other key fall through to -1.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  return -1;
}

bool KeyTable::Set(int vk, KeySource source, bool down) {
  if (!Valid(vk)) return false;
  const bool was = down_[vk] != 0;
  const auto bit = static_cast<std::uint8_t>(source);
  down_[vk] = static_cast<std::uint8_t>(down ? (down_[vk] | bit) : (down_[vk] & ~bit));
  return was != (down_[vk] != 0);
}

bool KeyTable::Handle(const QKeyEvent& event, bool down) {
  // A repeat changes no key that is already down, so it is reported as not handled.
  if (event.isAutoRepeat()) return false;
  const int vk = VirtualKey(event.key());
  if (vk < 0) return false;
  Set(vk, down);
  return true;
}

}  // namespace mv
