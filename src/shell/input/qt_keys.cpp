/*
 * Translates between Qt key codes and the game's virtual keys in both directions, for the arrows,
 * Space and the letters A to Z.
 */
#include "shell/input/qt_keys.h"

#include <Qt>

#include "game/platform.h"

namespace mv {

int VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Space: return VK_SPACE;
    default: break;
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  return -1;
}

int QtKey(int vk) {
  switch (vk) {
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_SPACE: return Qt::Key_Space;
    // Any other virtual key is taken as a capital letter: 'D' gives Qt::Key_A + 3.
    default: return Qt::Key_A + (vk - 'A');
  }
}

}  // namespace mv
