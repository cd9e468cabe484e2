// The game's state in words, for players who cannot see it: what a screen reader says of the
// phase of a game, of a block and of the power gauge.
#pragma once

#include <QString>

#include "app/session.h"

namespace mv {

QString PhaseText(GamePhase phase);
// A block by its cell code: its colour, and what it does beyond it.
QString BlockText(int code);
// The colours lit in the power gauge.
QString GaugeText(const GameView& game);

}  // namespace mv
