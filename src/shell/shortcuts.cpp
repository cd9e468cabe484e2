#include "shell/shortcuts.h"

namespace mv {

Shortcut ShortcutOf(int key, Qt::KeyboardModifiers modifiers) {
  // The keypad flag tells where a key is, not what is held with it.
  modifiers &= ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_N: return Shortcut::Start;
      case Qt::Key_Q: return Shortcut::Quit;
      case Qt::Key_H: return Shortcut::BestGames;
      default: return Shortcut::None;
    }
  }
  if (modifiers == Qt::NoModifier && (key == Qt::Key_P || key == Qt::Key_Pause))
    return Shortcut::Pause;
  return Shortcut::None;
}

}  // namespace mv
