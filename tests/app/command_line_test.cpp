// What a set of options means: the run it asks for, or the one line that says what is wrong.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/usage_mistake.h"

namespace mv {
namespace {

using test::ExpectUsageMistake;

// Only "xcb" and "offscreen" are installed here; anything else asked about is counted.
struct Platforms {
  int asked = 0;
  bool operator()(const std::string& name) {
    ++asked;
    return name == "xcb" || name == "offscreen";
  }
};

using O = CommandLineOptions;

// The options with these values given, --fast when fast, and the words that belong to no option.
CommandLineOptions Given(
    std::initializer_list<std::pair<std::optional<std::string> O::*, const char*>> values,
    bool fast = false, std::vector<std::string> arguments = {}) {
  CommandLineOptions options;
  for (const auto& [option, value] : values) options.*option = value;
  options.fast = fast;
  options.arguments = std::move(arguments);
  return options;
}

ParsedCommandLine Read(const CommandLineOptions& options) {
  Platforms platforms;
  return ReadOptions(options, std::ref(platforms));
}

TEST(CommandLineRulesTest, EachRunIsReadWithItsValues) {
  struct Case {
    const char* name;
    CommandLineOptions options;
    CommandLine line;  // screenshot, play, fast, out, record, scale, platformNamed
  };
  const Case cases[] = {
      {"nothing: a plain game", {}, {"", "", false, "", "", 0, false}},
      {"a fast replay",
       Given({{&O::play, "a.replay"}, {&O::out, "r"}, {&O::scale, "2"}}, true),
       {"", "a.replay", true, "r", "", 2, false}},
      {"a replay in a window",
       Given({{&O::play, "a.replay"}}),
       {"", "a.replay", false, "", "", 0, false}},
      {"a recorded game",
       Given({{&O::record, "g.replay"}, {&O::platform, "xcb"}}),
       {"", "", false, "", "g.replay", 0, true}},
      {"the start-up picture",
       Given({{&O::screenshot, "s.png"}, {&O::scale, "04"}}),
       {"s.png", "", false, "", "", 4, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedCommandLine parsed = Read(c.options);
    ASSERT_TRUE(parsed.line) << parsed.answer.text;
    const CommandLine& line = *parsed.line;
    EXPECT_EQ(line.screenshot, c.line.screenshot);
    EXPECT_EQ(line.play, c.line.play);
    EXPECT_EQ(line.fast, c.line.fast);
    EXPECT_EQ(line.out, c.line.out);
    EXPECT_EQ(line.record, c.line.record);
    EXPECT_EQ(line.scale, c.line.scale);
    EXPECT_EQ(line.platformNamed, c.line.platformNamed);
  }
}

TEST(CommandLineRulesTest, OnlyAFastReplayAndTheStartUpPictureRunWithoutAWindow) {
  const auto headless = [](const CommandLineOptions& options) {
    return Read(options).line->Headless();
  };
  EXPECT_FALSE(headless({}));
  EXPECT_FALSE(headless(Given({{&O::play, "a.replay"}})));
  EXPECT_FALSE(headless(Given({{&O::record, "g.replay"}})));
  EXPECT_TRUE(headless(Given({{&O::play, "a.replay"}}, true)));
  EXPECT_TRUE(headless(Given({{&O::screenshot, "s.png"}})));
}

TEST(CommandLineRulesTest, TheFirstMistakeIsAnsweredInOneLineWithTheUsageStatus) {
  struct Case {
    CommandLineOptions options;
    const char* message;
  };
  const Case cases[] = {
      {Given({}, false, {"game.replay", "more"}), "unexpected argument \"game.replay\""},
      {Given({{&O::play, "a.replay"}, {&O::scale, "9"}}, false, {"extra"}),
       "unexpected argument \"extra\""},
      {Given({{&O::screenshot, ""}}), "--screenshot needs a value"},
      {Given({{&O::play, ""}}), "--play needs a value"},
      {Given({{&O::play, "a"}, {&O::out, ""}}), "--out needs a value"},
      {Given({{&O::record, ""}}), "--record needs a value"},
      {Given({{&O::scale, ""}}), "--scale needs a value"},
      {Given({{&O::scale, "5"}}), "--scale takes a whole number from 1 to 4, not \"5\""},
      {Given({{&O::scale, "2x"}}), "--scale takes a whole number from 1 to 4, not \"2x\""},
      {Given({{&O::play, "a"}, {&O::scale, "0"}}),
       "--scale takes a whole number from 1 to 4, not \"0\""},
      {Given({{&O::screenshot, "s"}, {&O::play, "a"}}),
       "--play, --record and --screenshot go one at a time"},
      {Given({{&O::play, "a"}, {&O::record, "b"}}),
       "--play, --record and --screenshot go one at a time"},
      {Given({}, true), "--fast and --out go with --play"},
      {Given({{&O::out, "r"}, {&O::record, "g.replay"}}), "--fast and --out go with --play"},
      {Given({{&O::platform, "nosuchplatform"}}),
       "-platform: no window system called \"nosuchplatform\" is installed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ExpectUsageMistake(Read(c.options), c.message);
  }
}

TEST(CommandLineRulesTest, TheWindowSystemIsLookedForOnlyWhenAllElseIsRight) {
  Platforms platforms;
  EXPECT_FALSE(
      ReadOptions(Given({{&O::platform, "nosuchplatform"}}, true), std::ref(platforms)).line);
  EXPECT_EQ(platforms.asked, 0);
  EXPECT_TRUE(ReadOptions(Given({{&O::platform, "offscreen"}}), std::ref(platforms)).line);
  EXPECT_EQ(platforms.asked, 1);
  EXPECT_TRUE(ReadOptions(Given({{&O::record, "g.replay"}}), std::ref(platforms)).line);
  EXPECT_EQ(platforms.asked, 1) << "no -platform, nothing to look for";
}

}  // namespace
}  // namespace mv
