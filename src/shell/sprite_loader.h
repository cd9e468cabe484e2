// The artwork shipped with the program, decoded by Qt and handed to the game as plain pixels.
#pragma once

#include <QIcon>

#include "game/game.h"

namespace mv {

// Loads every bitmap sprite and the window background; missing pictures stay black.
void LoadArtwork(Game& game);
QIcon WindowIcon();

}  // namespace mv
