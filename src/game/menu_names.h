// The names of the menu commands, as a replay file and a state dump spell them.
#pragma once

#include <optional>
#include <string>

#include "game/platform.h"

namespace mv {

// "STARTG", "PAUSEG", "STOPG", "QUIT", "SE" or "VERSION".
const char* MenuName(MenuItem item);
// The command of such a name, spelt exactly so; nothing for any other name.
std::optional<MenuItem> MenuOfName(const std::string& name);

}  // namespace mv
