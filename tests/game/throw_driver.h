// Driving blocks through the next panel and into the well on the virtual clock.
#pragma once

#include <cstdint>
#include <string>

#include "game/board_text.h"
#include "support/fake_platform.h"

namespace mv::test {

// A started game whose next block has just been promoted and waits in the next panel.
inline bool WaitForPromotion(Sim& s) {
  return s.RunUntil([&] {
    return s.game.Ready == 1 && s.game.ThrowStage == 0 && s.game.SlotOn[slot::kThrow] == -1;
  });
}

// Runs until the landed block has been resolved by slot 4.
inline bool WaitForResolution(Sim& s) {
  return s.RunUntil([&] { return s.game.SlotOn[slot::kSlide] == 0; });
}

// Throws `code` by Space into column `col` as soon as a block waits; returns the tick of the
// landing, when slot 4 takes over.
inline std::uint32_t ThrowInto(Sim& s, i32 code, i32 col) {
  WaitForPromotion(s);
  s.game.Piece[1] = code;
  s.game.CursorCol = col;
  s.game.FindLandRow();
  s.Press(VK_SPACE);
  s.RunUntil([&] { return s.game.ThrowStage != 0; });
  s.Release(VK_SPACE);
  s.RunUntil([&] { return s.game.SlotOn[slot::kSlide] == -1; });
  return static_cast<std::uint32_t>(s.game.SlotLast[slot::kSlide]);
}

}  // namespace mv::test
