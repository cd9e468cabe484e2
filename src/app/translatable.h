// Marks a text that a shell shows in the player's language. The layer speaks English; the Qt
// shell's translation tools find the texts by this name and translate them where they are shown.
#pragma once

#include <functional>
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace mv {

// A marked text in the player's language; without one, the English text itself.
using Say = std::function<std::string(const char* text)>;

inline std::string Said(const Say& say, const char* text) {
  return say ? say(text) : std::string(text);
}

// The text with %1, %2, ... replaced by the arguments in turn.
std::string Filled(std::string text, std::initializer_list<std::string> arguments);

}  // namespace mv
