// Recordings for the server's tests: the game the desktop's --record wrote (played.replay), and the
// same file changed as a cheat would change it.
#pragma once

#include <string>

namespace mv::test {

// The recording of a whole game, from its start to its end, as --record wrote it.
std::string PlayedRecording();
// The same game with a comment of its own: another recording of the same play, for tests that
// need many distinct entries.
std::string Copy(const std::string& recording, int n);
// The recording with its first line that starts with `prefix` replaced (or removed, when empty).
std::string Replaced(const std::string& recording, const std::string& prefix,
                     const std::string& line);
// The recording with a line added after its header lines, before the first event.
std::string WithLine(const std::string& recording, const std::string& line);
// A short game of the given seed: started, then stopped after `lengthMs`, and the window closed.
std::string StoppedGame(unsigned seed, unsigned lengthMs);

}  // namespace mv::test
