// Which language the program's texts are in, read from the environment as gettext reads it.
#pragma once

namespace mv {

// Whether the environment asks for the untranslated texts: the locale of messages (LC_ALL, else
// LC_MESSAGES, else LANG; a variable set to nothing counts as not set) is C or POSIX, or none is
// set. LANGUAGE, the list of languages to try, then counts for nothing; it still counts with
// C.UTF-8, which is no longer the bare C locale. Null stands for a variable that is not set.
bool AsksForUntranslatedTexts(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace mv
