// Any bytes as a replay file: the reader never faults, and a file it accepts is written back as
// a file that reads the same.
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "game/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  mv::ReplayError error;
  const auto replay = mv::ParseReplay(in, error);
  if (!replay) {
    if (error.line < 1 || error.message.empty()) std::abort();
    return 0;
  }
  const std::string text = mv::FormatReplay(*replay);
  std::istringstream again(text);
  const auto reread = mv::ParseReplay(again, error);
  if (!reread || mv::FormatReplay(*reread) != text) std::abort();
  return 0;
}
