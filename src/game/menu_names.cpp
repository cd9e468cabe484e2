/*
 * Converts menu commands to and from their names through one table.
 */
#include "game/menu_names.h"

namespace mv {

namespace {

// Indexed by MenuItem value, so its order follows the enum.
const char* const kMenuNames[kMenuItems] = {"STARTG", "PAUSEG", "STOPG", "QUIT", "SE", "VERSION"};

}  // namespace

const char* MenuName(MenuItem item) {
  return kMenuNames[static_cast<int>(item)];
}

std::optional<MenuItem> MenuOfName(const std::string& name) {
  for (int i = 0; i < kMenuItems; ++i)
    if (name == kMenuNames[i]) return static_cast<MenuItem>(i);
  return std::nullopt;
}

}  // namespace mv
