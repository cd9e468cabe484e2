// An X server repeats a held key as a release and a press at the same moment, which the toolkit
// does not always flag as a repeat. The release would reach the game for a pass: a held arrow
// would start its cadence again at every repeat and move at the server's rate instead of the
// game's. Asked to, the server repeats a key by presses alone, which change no key that is
// down, so a key held under X acts as on any other window system.
#pragma once

namespace mv {

// Asks the X server the program is connected to, if any, for repeats without releases
// (XKB's detectable auto-repeat). Without an X server or its keyboard extension, nothing.
void AskForRepeatsWithoutReleases();

}  // namespace mv
