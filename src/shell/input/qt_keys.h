// The keys the game knows, between Qt's key codes and the game's virtual keys.
#pragma once

namespace mv {

// The virtual key of a Qt key code; -1 for a key the game does not know.
int VirtualKey(int qtKey);
// The Qt key code of a virtual key the game knows.
int QtKey(int vk);

}  // namespace mv
