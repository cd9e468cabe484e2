/*
 * Substitutes numbered placeholders, so a translation may put them anywhere in its text.
 */
#include "app/translatable.h"

namespace mv {

std::string Filled(std::string text, std::initializer_list<std::string> arguments) {
  int n = 1;
  for (const std::string& argument : arguments) {
    const std::string marker = "%" + std::to_string(n++);
    // Only the first occurrence is replaced; a missing marker leaves the text as it is.
    if (const auto at = text.find(marker); at != std::string::npos)
      text.replace(at, marker.size(), argument);
  }
  return text;
}

}  // namespace mv
