// The profile-file text: reads cut to the buffer, names matched whatever their case, and writes
// that change one line and keep the rest.
#include "app/profile_file.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(ProfileFileTest, Reads) {
  struct Case {
    const char* text;
    const char* section;
    const char* key;
    std::size_t size;
    const char* expected;
  };
  const Case cases[] = {
      {"[STATUS]\nSE=0\n", "STATUS", "SE", 2, "0"},
      {"[status]\nse=0\n", "STATUS", "SE", 2, "0"},   // names match whatever their case
      {"[STATUS]\nSE=10\n", "STATUS", "SE", 2, "1"},  // cut to the buffer
      {"[RECORD]\nHISCORE=1234567890\n", "RECORD", "HISCORE", 10, "123456789"},
      {"[RECORD]\nHISCORE=12345     \n", "RECORD", "HISCORE", 10, "12345"},
      {"  [ RECORD ]  \r\n  HISCORE = 77 \r\n", "RECORD", "HISCORE", 10, "77"},
      {"[RECORD]\nHISCORE=\"42\"\n", "RECORD", "HISCORE", 10, "42"},
      {"[RECORD]\nHISCORE=\n", "RECORD", "HISCORE", 10, ""},  // present but empty
      {"", "STATUS", "SE", 2, "d"},                           // missing file text
      {"[OTHER]\nSE=0\n", "STATUS", "SE", 2, "d"},            // key in another section
      {"[STATUS]\n;SE=0\nXSE=0\n", "STATUS", "SE", 2, "d"},
      {"[STATUS]\nSE=0\n[STATUS]\nSE=1\n", "STATUS", "SE", 2, "0"},
      {"[STATUS]\nSE=abc\n", "STATUS", "SE", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ProfileFile(c.text).Get(c.section, c.key, "d", c.size), c.expected);
  }
}

TEST(ProfileFileTest, WritesChangeOnlyTheirLine) {
  struct Case {
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  };
  const Case cases[] = {
      {"", "STATUS", "SE", "1 ", "[STATUS]\nSE=1 \n"},
      {"; my notes\n[status]\nse=0\nOTHER=x\n\n[RECORD]\nHISCORE=5\n", "STATUS", "SE", "1 ",
       "; my notes\n[status]\nSE=1 \nOTHER=x\n\n[RECORD]\nHISCORE=5\n"},
      {"[STATUS]\nOTHER=x\n\n[RECORD]\nHISCORE=5\n", "STATUS", "SE", "0 ",
       "[STATUS]\nOTHER=x\nSE=0 \n\n[RECORD]\nHISCORE=5\n"},
      {"[STATUS]\nSE=1", "RECORD", "HISCORE", "0         ",
       "[STATUS]\nSE=1\n[RECORD]\nHISCORE=0         \n"},
      {"[STATUS]", "STATUS", "SE", "1", "[STATUS]\nSE=1\n"},
      {"[STATUS]\r\nSE=0\r\n[X]\r\nY=1\r\n", "STATUS", "SE", "1",
       "[STATUS]\r\nSE=1\r\n[X]\r\nY=1\r\n"},
      {"[X]\r\nY=1\r\n", "RECORD", "HISCORE", "9", "[X]\r\nY=1\r\n[RECORD]\r\nHISCORE=9\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    ProfileFile f(c.before);
    f.Set(c.section, c.key, c.value);
    EXPECT_EQ(f.Text(), c.after);
  }
}

}  // namespace
}  // namespace mv
