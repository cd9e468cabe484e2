// What a player needs to know to play: the keys, for the command line's help, and the whole of it
// as a page for the help window. English, beside the game's own Japanese captions.
#pragma once

#include <QString>

namespace mv {

// The keys of the game, one to a line: "  Left, Right   move the cursor".
QString KeyList();

// The goal, the keys, the buttons and the crown, the menus with their meaning, and how points,
// chains, the power level and the bomb work, as rich text.
QString HowToPlayHtml();

}  // namespace mv
