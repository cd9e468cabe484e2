// Keys of the whole window that the menus do not show. Each does what its menu item does, in the
// states where the item is enabled only; the table of best games and the window's scale have no
// menu item.
#pragma once

#include <Qt>

namespace mv {

enum class Shortcut { None, Start, Pause, Quit, BestGames, Larger, Smaller, OwnSize, Preferences };

// Ctrl+N starts, P and the Pause key pause and resume, Ctrl+Q quits, Ctrl+H shows the best games,
// Ctrl+Comma the preferences;
// Ctrl+Plus (or Ctrl+=, the same key unshifted), Ctrl+Minus and Ctrl+0 make the window larger,
// smaller and its own size. Other modifiers held with them make them no shortcut, but for the
// Shift that some keyboards need for the plus sign.
Shortcut ShortcutOf(int key, Qt::KeyboardModifiers modifiers);

}  // namespace mv
