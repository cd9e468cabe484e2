/*
 * Maps a key and its modifiers to the window-wide shortcut they stand for, comparing the modifiers
 * exactly so that extra held keys give no shortcut.
 */
#include "shell/input/shortcuts.h"

namespace mv {

Shortcut ShortcutOf(int key, Qt::KeyboardModifiers modifiers) {
  // The keypad flag tells where a key is, not what is held with it.
  modifiers &= ~Qt::KeypadModifier;
  // Checked before the Control-only table: where the plus sign needs Shift, Ctrl+Shift+Plus still
  // makes the window larger.
  if (key == Qt::Key_Plus && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
    return Shortcut::Larger;
  if (modifiers == Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_N: return Shortcut::Start;
      case Qt::Key_Q: return Shortcut::Quit;
      case Qt::Key_H: return Shortcut::BestGames;
      case Qt::Key_Comma: return Shortcut::Preferences;
      case Qt::Key_Plus:
      case Qt::Key_Equal: return Shortcut::Larger;
      case Qt::Key_Minus: return Shortcut::Smaller;
      case Qt::Key_0: return Shortcut::OwnSize;
      default: return Shortcut::None;
    }
  }
  // P and Pause count only alone, so a P typed with Control or Alt pauses nothing.
  if (modifiers == Qt::NoModifier && (key == Qt::Key_P || key == Qt::Key_Pause))
    return Shortcut::Pause;
  return Shortcut::None;
}

}  // namespace mv
