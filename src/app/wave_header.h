// The header of a wave file, read by the program itself: a synchronous sound holds the game for
// its file's length, which must not depend on whether a sound library could be loaded.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>

namespace mv {

struct WaveHeader {
  std::uint32_t rate = 0;  // frames per second
  std::uint32_t channels = 0;
  std::uint32_t bits = 0;       // per sample
  std::uint32_t dataBytes = 0;  // of the samples the file holds, whole frames only

  // The samples' length in whole milliseconds.
  std::uint32_t LengthMs() const;
};

// The format and size of a wave file of uncompressed samples, integer (8, 16, 24 or 32 bits) or
// floating-point (32 bits); nothing for any other file. A data chunk that claims more than the
// file holds counts for what it holds, and a file that ends before one holds no samples.
std::optional<WaveHeader> ReadWaveHeader(std::istream& in);

}  // namespace mv
