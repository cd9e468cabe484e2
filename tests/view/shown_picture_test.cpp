// The repaint of a refresh covers exactly the changed pixels, in one rectangle per band of
// changed lines.
#include <gtest/gtest.h>

#include "view/shown_picture.h"

namespace mv {
namespace {

// The whole 20 by 10 test picture.
constexpr PixelRect kAll{0, 0, 20, 10};

struct Change {
  int x, y;
};

TEST(ShownPictureTest, ChangedPixelsMakeOneRectanglePerBandOfLines) {
  struct Case {
    const char* what;
    std::vector<Change> changes;
    PixelRect area;
    std::vector<PixelRect> want;
  };
  // Changes on consecutive lines merge into one band that spans all their columns: (5, 2), (3, 3)
  // and (8, 4) give {3, 2, 6, 3}. A line with no change, as between y 1 and 6, starts a new band.
  const Case cases[] = {
      {"nothing changed", {}, kAll, {}},
      {"one pixel", {{3, 4}}, kAll, {{3, 4, 1, 1}}},
      {"the corners of the picture", {{0, 0}, {19, 9}}, kAll, {{0, 0, 1, 1}, {19, 9, 1, 1}}},
      {"a slant over three lines is one band", {{5, 2}, {3, 3}, {8, 4}}, kAll, {{3, 2, 6, 3}}},
      {"two bands apart", {{1, 1}, {15, 6}, {12, 7}}, kAll, {{1, 1, 1, 1}, {12, 6, 4, 2}}},
      {"outside the refreshed area", {{1, 1}}, {5, 5, 10, 5}, {}},
      {"cut to the area", {{4, 5}, {6, 5}}, {5, 5, 10, 5}, {{6, 5, 1, 1}}},
      {"an area past the edge", {{19, 9}}, {15, 8, 30, 30}, {{19, 9, 1, 1}}},
      {"either side of a block of eight", {{7, 2}, {8, 2}, {16, 3}}, kAll, {{7, 2, 10, 2}}},
      {"the last pixels of a line", {{18, 4}, {19, 4}}, kAll, {{18, 4, 2, 1}}},
      {"a change inside a shifted area", {{13, 6}}, {5, 5, 10, 5}, {{13, 6, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface picture(20, 10, Rgb(9, 9, 9));
    ShownPicture shown(20, 10);
    // Recording the whole picture first means only the pixels set afterwards count as changed.
    shown.Record(picture, kAll);
    for (const Change& p : c.changes) picture.SetPixel(p.x, p.y, Rgb(200, 0, 0));
    EXPECT_EQ(shown.Changes(picture, c.area), c.want);
  }
}

TEST(ShownPictureTest, UntilTheWholePictureIsShownEveryPixelCountsAsChanged) {
  Surface picture(20, 10);
  ShownPicture shown(20, 10);
  // Nothing has been recorded yet, so the whole asked area is reported. Recording rows 0 to 4
  // alone still leaves it all reported, because the picture is not yet wholly shown.
  EXPECT_EQ(shown.Changes(picture, {2, 3, 4, 5}), (std::vector<PixelRect>{{2, 3, 4, 5}}));
  shown.Record(picture, {0, 0, 20, 5});
  EXPECT_EQ(shown.Changes(picture, {2, 3, 4, 5}), (std::vector<PixelRect>{{2, 3, 4, 5}}));
  shown.Record(picture, kAll);
  EXPECT_TRUE(shown.Changes(picture, kAll).empty());

  // A recorded change is no longer reported; one recorded only in part still is, in that part.
  picture.SetPixel(4, 4, Rgb(1, 1, 1));
  picture.SetPixel(10, 4, Rgb(1, 1, 1));
  // Only x 0 to 7 is recorded, so (4, 4) counts as shown while (10, 4) is still reported.
  shown.Record(picture, {0, 0, 8, 10});
  EXPECT_EQ(shown.Changes(picture, kAll), (std::vector<PixelRect>{{10, 4, 1, 1}}));
}

}  // namespace
}  // namespace mv
