// Drawing a sprite onto one cell of a well surface.
#pragma once

#include "game/cells.h"
#include "view/surface.h"

namespace mv {

inline void DrawCell(Surface& dst, int c, int r, const Surface& sprite, Rop rop) {
  BitBlt(dst, CellX(c), CellY(r), kCell, kCell, sprite, 0, 0, rop);
}

// SRCERASE then SRCINVERT with one source leaves the cell ANDed with it: only what lies under the
// stencil's white stays, which is how a block crumbles.
inline void StencilCell(Surface& dst, int c, int r, const Surface& stencil) {
  DrawCell(dst, c, r, stencil, SRCERASE);
  DrawCell(dst, c, r, stencil, SRCINVERT);
}

}  // namespace mv
