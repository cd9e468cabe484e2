// The artwork shipped with the program, decoded by Qt and handed to the game as plain pixels.
#pragma once

#include <QIcon>
#include <QImage>

#include "game/game.h"

namespace mv {

// The picture of a bitmap sprite, or a null image for the sprites that have none.
QImage SpriteImage(int n);
QImage BackgroundImage();

// Loads every bitmap sprite and the window background; missing pictures stay black.
void LoadArtwork(Game& game);
QIcon WindowIcon();

}  // namespace mv
