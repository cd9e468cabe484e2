// Play by touch through the same keys as the keyboard: a finger on the well holds Left or Right
// (in the touch hand of the key table) until the cursor stands in the finger's column, and a tap
// holds Space there until the block is thrown. Every rule and timing of the keys holds, and a
// recording holds the touches as keys.
#pragma once

#include <cstdint>
#include <set>

#include "web/web_shell.h"

namespace mv {

class TouchSteer {
 public:
  explicit TouchSteer(WebShell& shell) : shell_(shell) {}

  // The column under a point of the client picture, 0 outside the well.
  int ColumnAt(int x, int y) const;
  // Steer the cursor to the column; with `thenThrow` the block goes there once it stands there.
  int Aim(int column, bool thenThrow, std::uint32_t wall);
  // After the passes: let go or hold on as the cursor now stands. Returns the page's sleep, as
  // the shell's entries do: the one planned, unless a key changed since.
  int Follow(int planned, std::uint32_t wall);
  void Stop(std::uint32_t wall);

 private:
  int Hold(int vk, bool down, std::uint32_t wall);
  // The keys the finger holds.
  std::set<int> held_;
  int column_ = 0;
  bool throwing_ = false;
  std::int32_t throwsBefore_ = 0;
  WebShell& shell_;
};

}  // namespace mv
