// The answer to a wrong command line, as every reader of the options gives it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/command_line.h"

namespace mv::test {

// Nothing runs, and the one line names the problem with the usage status.
inline void ExpectUsageMistake(const ParsedCommandLine& parsed, const std::string& problem) {
  ASSERT_FALSE(parsed.line);
  EXPECT_EQ(parsed.answer.status, kStatusUsage);
  EXPECT_EQ(parsed.answer.text,
            "morvandelsik: " + problem + " (morvandelsik --help lists the options)\n");
}

}  // namespace mv::test
