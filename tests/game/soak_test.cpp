// Whole games played by the bot: the well keeps its invariants and the score never goes down.
#include <gtest/gtest.h>

#include "support/auto_player.h"
#include "view/surface.h"

namespace mv::test {
namespace {

TEST(Soak, BotPlaysGamesWithoutBreakingTheWell) {
  const SoakReport r = Soak(200, 7);
  EXPECT_EQ(r.fault, "");
  EXPECT_EQ(r.games, 200);
  EXPECT_GT(r.throws, r.games * 5);
}

// Whether `whole` shows `s` at (left, top), outside the rectangle `pending` of s.
bool Shows(const Surface& whole, int left, int top, const Surface& s, const PixelRect& pending) {
  const Pixel* from = s.Pixels().data();
  for (int y = 0; y < s.Height(); ++y) {
    const Pixel* on = whole.Pixels().data() + (top + y) * whole.Width() + left;
    const Pixel* row = from + y * s.Width();
    const bool crossesPending = y >= pending.y && y < pending.y + pending.h;
    for (int x = 0; x < s.Width(); ++x)
      if (on[x] != row[x] && !(crossesPending && x >= pending.x && x < pending.x + pending.w))
        return false;
  }
  return true;
}

// The client picture and the well view are built up from what changed on the layers below them.
// After every pass, apart from changes still waiting to be shown, the client picture holds each
// panel and the view at their places, and a view left as the board alone still is the board.
std::string CompositionHolds(const Game& g) {
  const Surface& view = g.Picture1[layer::kView];
  for (int p = 0; p < panel::kCount; ++p) {
    if (p == panel::kWellFrame) continue;  // the view covers its middle; shown whole each time
    const Surface& s = g.Picture3[p];
    if (!Shows(g.Client, s.Left, s.Top, s, s.Damage()))
      return "panel " + std::to_string(p) + " differs from the client picture";
  }
  if (!Shows(g.Client, view.Left, view.Top, view, view.Damage()))
    return "the view differs from the client picture";
  if (g.ViewIsBoard && view.Writes() == g.ViewWrites &&
      !Shows(view, 0, 0, g.Picture1[layer::kBoard], g.Picture1[layer::kBoard].Damage()))
    return "the view differs from the board";
  return "";
}

TEST(Soak, CompositionOfThePicturesHoldsAfterEveryPass) {
  const SoakReport r = Soak(12, 3, CompositionHolds);
  EXPECT_EQ(r.fault, "");
  EXPECT_EQ(r.games, 12);
  EXPECT_GT(r.bombs + r.pauses, 0);
}

}  // namespace
}  // namespace mv::test
