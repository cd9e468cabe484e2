// Lines as a terminal shows them: wide characters take two columns.
#include "app/text_width.h"

#include <gtest/gtest.h>

#include <sstream>

namespace mv {
namespace {

TEST(TextWidthTest, WideCharactersTakeTwoColumnsAndMarksNone) {
  EXPECT_EQ(DisplayWidth("Play a replay"), 13);
  EXPECT_EQ(DisplayWidth("リプレイを再生"), 14);
  EXPECT_EQ(DisplayWidth("ＦＩＬＥ、x"), 11);
  EXPECT_EQ(DisplayWidth("e\xCC\x81"), 1);  // e and a combining acute accent
  EXPECT_EQ(DisplayWidth("a\xFF"
                         "b"),
            3);  // a byte of no character stands for itself
}

// Every line fits, nothing is lost but the spaces lines break at, and no line starts with a
// closing mark.
TEST(TextWidthTest, LinesAreBrokenByTheColumnsTheyTake) {
  struct Case {
    const char* text;
    int columns;
    const char* wrapped;
  };
  const Case cases[] = {
      {"Play a replay file back and exit.", 12, "Play a\nreplay file\nback and\nexit."},
      {"short", 40, "short"},
      {"two\n\nparagraphs", 40, "two\n\nparagraphs"},
      {"abcdefghij", 4, "abcd\nefgh\nij"},
      {"リプレイファイルを再生して終了します。", 10,
       "リプレイ\nファイルを\n再生して終\n了します。"},
      {"--play と一緒に使います", 12, "--play と一\n緒に使います"},
      {"あいうえ。", 8, "あいう\nえ。"},
  };
  for (const Case& c : cases) {
    const std::string wrapped = WrapToWidth(c.text, c.columns);
    EXPECT_EQ(wrapped, c.wrapped) << c.text;
    std::istringstream lines(wrapped);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(DisplayWidth(line), c.columns) << line;
  }
}

TEST(TextWidthTest, ATablesSecondColumnGoesOnUnderItself) {
  EXPECT_EQ(WrapUnderColumn("  Key   a caption that is long", 8, 20),
            "  Key   a caption\n        that is long");
  EXPECT_EQ(WrapUnderColumn("  パッド  十字キー：移動、下：投げる", 10, 26),
            "  パッド  十字キー：移動、\n          下：投げる");
}

}  // namespace
}  // namespace mv
