// Choices about the toolkit that must be made before the application object exists.
#pragma once

namespace mv {

// The window sends its small repaints straight over the display connection, its menus stay in
// the window instead of being offered to a desktop-wide menu bar over D-Bus, and no input method
// is loaded.
void PrepareToolkit();

}  // namespace mv
