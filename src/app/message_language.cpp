/*
 * Takes the first set, non-empty value of LC_ALL, LC_MESSAGES and LANG; only C, POSIX or no value
 * at all ask for untranslated texts.
 */
#include "app/message_language.h"

#include <string_view>

namespace mv {

bool AsksForUntranslatedTexts(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string_view locale;
  for (const char* value : {lcAll, lcMessages, lang})
    if (value && *value) {
      locale = value;
      break;
    }
  return locale.empty() || locale == "C" || locale == "POSIX";
}

}  // namespace mv
