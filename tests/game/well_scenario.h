// Small tools for scenarios played on the virtual clock: a game set up in a chosen state, and
// checks of what the surfaces show.
#pragma once

#include <string>
#include <vector>

#include "game/board_text.h"
#include "support/fake_platform.h"

namespace mv::test {

// The rectangle at (x, y) of the surface holds exactly the sprite's picture.
inline bool Shows(const Surface& s, int x, int y, const Surface& sprite) {
  for (int j = 0; j < sprite.Height(); ++j)
    for (int i = 0; i < sprite.Width(); ++i)
      if (s.GetPixel(x + i, y + j) != sprite.GetPixel(i, j)) return false;
  return true;
}

inline std::vector<Pixel> CellPixels(const Surface& s, int c, int r) {
  std::vector<Pixel> px;
  for (int j = 0; j < kCell; ++j)
    for (int i = 0; i < kCell; ++i) px.push_back(s.GetPixel(CellX(c) + i, CellY(r) + j));
  return px;
}

inline std::vector<Pixel> SpritePixels(const Surface& sprite) {
  std::vector<Pixel> px;
  for (int j = 0; j < kCell; ++j)
    for (int i = 0; i < kCell; ++i) px.push_back(sprite.GetPixel(i, j));
  return px;
}

// The ticks at which a sound was asked for, audible or not.
inline std::vector<std::uint32_t> TicksOf(const FakePlatform& os, Sound sound) {
  std::vector<std::uint32_t> ticks;
  for (const SoundCall& c : os.requested)
    if (c.sound == sound) ticks.push_back(c.tick);
  return ticks;
}

// A running game whose first block has been thrown: nothing moves until the test arms a slot.
inline void StartWithBlockThrown(Sim& s) {
  s.Start();
  s.game.SlotOn[slot::kPromote] = 0;
  s.game.Ready = 0;
}

// What the settle does when its search has found runs: the erase takes over.
inline void ArmErase(Game& g) {
  g.EraseStep = 1;
  g.SlotOn[slot::kErase] = g.SlotOn[slot::kPopups] = -1;
  g.SlotLast[slot::kErase] = g.SlotLast[slot::kPopups] = g.Now();
}

// The search that follows a landing, then the hand-over to the erase when it found runs.
inline void SearchAndErase(Game& g) {
  ++g.Chain;
  g.FindRuns();
  if (g.Matched == 1) ArmErase(g);
}

}  // namespace mv::test
