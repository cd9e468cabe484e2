/*
 * Plays touches as held arrow and Space keys sent through the shell like the keyboard's, so the
 * cursor walks to the aimed column and throws there; Follow looks again after passes, since passes
 * move the cursor.
 */
#include "web/touch_steer.h"

#include <algorithm>

#include "game/cells.h"
#include "game/names.h"

namespace mv {

int TouchSteer::ColumnAt(int x, int y) const {
  const Surface& view = shell_.session().WellView();
  const Surface& frame = shell_.session().Panel(panel::kWellFrame);
  if (x < frame.Left || x >= frame.Left + frame.Width() || y < frame.Top ||
      y >= frame.Top + frame.Height())
    return 0;
  // A point inside the frame but beside the well is clamped to column 1 or kCols.
  return std::clamp((x - view.Left) / kCell + 1, 1, kCols);
}

int TouchSteer::Hold(int vk, bool down, std::uint32_t wall) {
  // -2 means nothing changed: holding a held key or releasing a free one sends nothing to the
  // shell.
  if (held_.contains(vk) == down) return -2;
  if (down)
    held_.insert(vk);
  else
    held_.erase(vk);
  return shell_.Key(vk, KeySource::Touch, down, wall);
}

int TouchSteer::Aim(int column, bool thenThrow, std::uint32_t wall) {
  column_ = column;
  if (thenThrow && !throwing_) {
    throwing_ = true;
    throwsBefore_ = shell_.session().View().throwCount;
  }
  return Follow(shell_.Poke(), wall);
}

void TouchSteer::Stop(std::uint32_t wall) {
  column_ = 0;
  throwing_ = false;
  Follow(shell_.Poke(), wall);
}

// Each change of a held key runs the passes it makes due; the cursor moves in them, so the
// touch looks again until nothing changes.
int TouchSteer::Follow(int planned, std::uint32_t wall) {
  if (shell_.session().View().phase != GamePhase::Playing) {
    column_ = 0;
    throwing_ = false;
  }
  // A throw count that moved since the tap means the block went, so Space is let go.
  if (throwing_ && shell_.session().View().throwCount != throwsBefore_) throwing_ = false;
  // Four rounds bound the key changes a single call can make.
  for (int round = 0; round < 4; ++round) {
    const int at = shell_.session().View().cursorCol;
    const bool left = column_ != 0 && column_ < at;
    const bool right = column_ != 0 && column_ > at;
    const bool space = throwing_ && column_ == at;
    int sleep = -2;
    for (const auto& [vk, down] :
         {std::pair{VK_LEFT, left}, {VK_RIGHT, right}, {VK_SPACE, space}}) {
      const int s = Hold(vk, down, wall);
      if (s != -2) sleep = s;
    }
    if (sleep == -2) break;
    planned = sleep;
  }
  return planned;
}

}  // namespace mv
