// The scale a player writes, and the largest scale whose window fits a screen.
#include "app/scale_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace mv {
namespace {

const PixelSize kPicture{161, 331};

TEST(ScaleChoiceTest, OnlyAWholeScaleFromOneToFourIsTaken) {
  for (const char* good : {"1", "2", "3", "4", "03"}) EXPECT_TRUE(ScaleFromText(good)) << good;
  EXPECT_EQ(ScaleFromText("3"), 3);
  for (const char* bad : {"0", "5", "10", "x", "", "2.0", "-1", "+2", "2x", "1234"})
    EXPECT_FALSE(ScaleFromText(bad)) << bad;
}

TEST(ScaleChoiceTest, LargestScaleWhoseWindowFitsTheAvailableArea) {
  const PixelSize chrome{0, 50};  // menu bar and title bar
  struct Case {
    int wanted;
    PixelSize available;
    int scale;
  };
  const Case cases[] = {
      {3, {1280, 1024}, 2},  // 993 + 50 is too tall
      {3, {1280, 1043}, 3}, {3, {1280, 1042}, 2},
      {4, {1600, 1500}, 4}, {4, {643, 1500}, 3},  // 4 x 161 is too wide
      {2, {800, 600}, 1},   {4, {800, 600}, 1},
      {1, {100, 100}, 1},  // the smallest scale even where nothing fits
      {9, {9999, 9999}, 4}, {0, {9999, 9999}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wanted) + " in " + std::to_string(c.available.height));
    EXPECT_EQ(FittingScale(c.wanted, kPicture, chrome, c.available), c.scale);
  }
}

}  // namespace
}  // namespace mv
