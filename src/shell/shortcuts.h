// Keys of the whole window that the menus do not show. Each does what its menu item does, in the
// states where the item is enabled only; the table of best games has no menu item.
#pragma once

#include <Qt>

namespace mv {

enum class Shortcut { None, Start, Pause, Quit, BestGames };

// Ctrl+N starts, P and the Pause key pause and resume, Ctrl+Q quits, Ctrl+H shows the best games.
// Other modifiers held with them make them no shortcut.
Shortcut ShortcutOf(int key, Qt::KeyboardModifiers modifiers);

}  // namespace mv
