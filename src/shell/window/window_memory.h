// What the window remembers of itself between runs, in the program's own section VIEW of the
// settings file: its scale (SCALE) and where its frame stood (LEFT, TOP).
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

#include "shell/files/profile_file.h"

namespace mv {

struct WindowMemory {
  int scale = 0;                   // 1 to 4; 0 leaves the file's SCALE as it stands
  std::optional<QPoint> position;  // the frame's top-left corner; none leaves LEFT and TOP alone
};

// False where the window system never tells a client where its window stands, nor lets it choose
// (Wayland): a place there is neither remembered nor taken, and the one kept from another window
// system stays for the next start there.
bool WindowSystemKnowsPlaces(const QString& platformName);

// The window's scale: 1 to 4; a missing or any other value gives 1.
int ReadScale(const QString& path);

// The frame's top-left corner, when LEFT and TOP both hold whole numbers a screen can have.
std::optional<QPoint> ReadPosition(const QString& path);

// Writes what is known into section VIEW; every other line stays as it is.
void Remember(ProfileFile& file, const WindowMemory& memory);

}  // namespace mv
