/*
 * Carries a parsed replay into a game in three steps, each called at its own moment: the
 * generator's seed and queue, the recorded sound switch and best score, and the scenario's well
 * rows and variables.
 */
#include "game/scenario.h"

#include <algorithm>

#include "game/state_dump.h"

namespace mv {

static_assert(std::tuple_size_v<decltype(Game::QueuedCodes)> == kMaxReplayQueue,
              "a replay's queue fits the generator's");

void PrepareGenerator(Game& g, const Replay& r) {
  g.FixedSeed = r.seed;
  // A longer queue is cut to the generator's capacity, and QueuedNext 0 makes queue[0] the first
  // code handed out.
  g.QueuedCount = static_cast<int>(std::min(r.queue.size(), g.QueuedCodes.size()));
  std::copy_n(r.queue.begin(), g.QueuedCount, g.QueuedCodes.begin());
  g.QueuedNext = 0;
}

void ApplyRecordedSettings(Game& g, const Replay& r) {
  if (r.sound) {
    g.SetMenuChecked(MenuItem::SE, *r.sound);
    g.ReadSettingTexts(*r.sound ? "1" : "0", g.HighScore);
  }
  if (r.best) g.ReadSettingTexts(g.SeFlag, std::to_string(*r.best));
}

void ApplyScenario(Game& g, const Replay& r) {
  for (const auto& [row, cells] : r.well)
    for (int c = 1; c <= kCols; ++c) {
      g.Board[row][c] = CellOfLetter(cells[static_cast<size_t>(c - 1)]);
      g.DrawBoardCell(row, c);
    }
  for (const auto& [name, value] : r.sets)
    if (i32* v = NumericVariable(g, name)) *v = value;
  g.FindLandRow();
  // A score set here shows at once; the power level shows at the indicator's next tick.
  g.DrawScore();
}

}  // namespace mv
