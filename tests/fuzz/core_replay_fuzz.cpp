// Any bytes as a replay file played on the game: whatever a file the reader accepts sets and
// does, the game stays inside its arrays and its arithmetic never overflows.
#include <cstdint>
#include <sstream>

#include "game/replay_file.h"
#include "support/core_replay.h"

namespace {
// Enough for a few minutes of play; a file that asks for more is cut there.
constexpr std::size_t kPassLimit = 20000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  mv::ReplayError error;
  const auto replay = mv::ParseReplay(in, error);
  if (!replay) return 0;
  mv::test::Sim sim;
  mv::test::PlayOnCore(sim, *replay, kPassLimit);
  return 0;
}
