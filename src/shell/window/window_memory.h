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

// The window's scale: 1 to 4; a missing or any other value gives 1.
int ReadScale(const QString& path);

// The frame's top-left corner, when LEFT and TOP both hold whole numbers a screen can have.
std::optional<QPoint> ReadPosition(const QString& path);

// Writes what is known into section VIEW; every other line stays as it is.
void Remember(ProfileFile& file, const WindowMemory& memory);

}  // namespace mv
