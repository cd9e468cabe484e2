// What the window remembers of itself between runs, in the program's own section VIEW of the
// settings file: its scale (SCALE) and where its frame stood (LEFT, TOP).
#pragma once

#include <optional>

#include "app/profile_file.h"
#include "app/screen_geometry.h"

namespace mv {

struct WindowMemory {
  int scale = 0;                        // 1 to 4; 0 leaves the file's SCALE as it stands
  std::optional<ScreenPoint> position;  // the frame's top-left corner; none leaves LEFT and TOP
};

// The window's scale: 1 to 4; 0 where none was ever chosen (no value), and 1 for any other value.
int ReadScale(const ProfileFile& file);

// The frame's top-left corner, when LEFT and TOP both hold whole numbers a screen can have.
std::optional<ScreenPoint> ReadPosition(const ProfileFile& file);

// Writes what is known into section VIEW; every other line stays as it is.
void Remember(ProfileFile& file, const WindowMemory& memory);

}  // namespace mv
