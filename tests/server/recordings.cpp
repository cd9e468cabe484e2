/*
 * Builds recordings as text for the server tests. `PlayedRecording` reads the stored file whole.
 * `Replaced` and `WithLine` derive altered copies from any recording, and `Copy` is `WithLine`
 * with a numbered comment. `StoppedGame` writes a short one from nothing.
 */
#include "server/recordings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mv::test {

std::string PlayedRecording() {
  // The folder macro is a string literal joined to the file name. Binary mode keeps the bytes
  // unchanged.
  std::ifstream in(MORVANDELSIK_SERVER_TESTS_DIR "/played.replay", std::ios::binary);
  if (!in) throw std::runtime_error("played.replay is missing");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Copy(const std::string& recording, int n) {
  return WithLine(recording, "# copy " + std::to_string(n));
}

std::string Replaced(const std::string& recording, const std::string& prefix,
                     const std::string& line) {
  std::istringstream in(recording);
  std::string out, l;
  bool done = false;
  while (std::getline(in, l)) {
    // `rfind(prefix, 0) == 0` tests whether the line starts with `prefix`. Only the first match is
    // touched, and every line is rewritten ending in "\n".
    if (!done && l.rfind(prefix, 0) == 0) {
      done = true;
      if (!line.empty()) out += line + "\n";
      continue;
    }
    out += l + "\n";
  }
  return out;
}

std::string WithLine(const std::string& recording, const std::string& line) {
  // With no "\n@" in the text, `npos + 1` wraps to 0 and the line goes first. For "a\n@0 x" the
  // result is "a\n" + line + "\n@0 x".
  const std::size_t events = recording.find("\n@");
  return recording.substr(0, events + 1) + line + "\n" + recording.substr(events + 1);
}

// For example, seed 3 and 200 give events @0 STARTG, @200 STOPG and @300 end.
std::string StoppedGame(unsigned seed, unsigned lengthMs) {
  return "morvandelsik-replay 2\nseed " + std::to_string(seed) +
         "\ntick0 1000\nsound off\nbest 0\n@0 menu STARTG\n@" + std::to_string(lengthMs) +
         " menu STOPG\n@" + std::to_string(lengthMs + 100) + " end\n";
}

}  // namespace mv::test
