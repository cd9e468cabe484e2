// The artwork shipped with the program, decoded by Qt and handed to the game as plain pixels.
#pragma once

#include <QIcon>
#include <QImage>

#include "app/session.h"

namespace mv {

// Whether sprite n ships as a picture; the others are plain tiles or drawn by the game.
bool HasBitmap(int n);
// The picture of a bitmap sprite, or a null image for the sprites that have none.
QImage SpriteImage(int n);
QImage BackgroundImage();
// A PNG picture by its path (":/" for the artwork compiled in); a null image, with a line in the
// files log, when it is missing or cannot be decoded.
QImage ReadPicture(const QString& path);

// Loads every bitmap sprite and the window background; missing pictures stay black.
void LoadArtwork(Session& session);
QIcon WindowIcon();

}  // namespace mv
