// Which texts the environment asks for, as gettext reads it.
#include "app/message_language.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(MessageLanguageTest, TheCLocaleMeansTheUntranslatedTextsWhateverLanguageSays) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    bool untranslated;
  };
  const Case cases[] = {
      {"C", nullptr, "ja_JP.UTF-8", true},
      {"POSIX", nullptr, nullptr, true},
      {nullptr, nullptr, "C", true},
      {nullptr, nullptr, nullptr, true},
      {"", "", "", true},
      {nullptr, "C", "ja_JP.UTF-8", true},
      {"", "C", "ja_JP.UTF-8", true},
      {"ja_JP.UTF-8", "C", "C", false},
      {nullptr, "ja_JP.UTF-8", "C", false},
      {nullptr, nullptr, "C.UTF-8", false},
      {nullptr, nullptr, "en_GB.UTF-8", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AsksForUntranslatedTexts(c.lcAll, c.lcMessages, c.lang), c.untranslated)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
}

}  // namespace
}  // namespace mv
