/*
 * Walks the chunks of a RIFF/WAVE stream to learn the sample format and how many sample bytes it
 * holds, without decoding samples. ReadWaveHeader takes the first fmt chunk and stops at the first
 * data chunk after it; LengthMs turns that into a duration.
 */
#include "app/wave_header.h"

#include <algorithm>
#include <cstring>

namespace mv {

namespace {

std::uint32_t LittleEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  // Builds the value from the last byte down, so bytes[0] ends up lowest.
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

// Caps how many chunks are examined while looking for the data chunk.
constexpr int kMostChunks = 64;
constexpr std::uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

bool Supported(std::uint32_t tag, std::uint32_t bits) {
  return (tag == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
         (tag == kFloat && bits == 32);
}

}  // namespace

std::uint32_t WaveHeader::LengthMs() const {
  const std::uint64_t frameBytes = static_cast<std::uint64_t>(bits / 8) * channels;
  if (frameBytes == 0 || rate == 0) return 0;
  // Whole frames, floored: 176400 bytes of 16-bit stereo at 44100 Hz are 44100 frames, so 1000 ms;
  // the product is taken in 64 bits.
  return static_cast<std::uint32_t>(dataBytes / frameBytes * 1000 / rate);
}

std::optional<WaveHeader> ReadWaveHeader(std::istream& in) {
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::optional<WaveHeader> wave;
  for (int chunk = 0; chunk < kMostChunks && in.read(reinterpret_cast<char*>(head), 8); ++chunk) {
    const std::uint32_t size = LittleEndian(head + 4, 4);
    if (std::memcmp(head, "fmt ", 4) == 0 && !wave) {
      // WAVE_FORMAT_EXTENSIBLE names the real format in the first two bytes of its sub-format.
      unsigned char format[26] = {};
      const std::uint32_t read = std::min<std::uint32_t>(size, sizeof format);
      if (size < 16 || !in.read(reinterpret_cast<char*>(format), read)) return std::nullopt;
      // Skips the rest of the chunk plus the pad byte that keeps chunks at even offsets.
      in.seekg(static_cast<std::streamoff>(size - read) + (size & 1), std::ios::cur);
      const std::uint32_t tag = LittleEndian(format, 2);
      const std::uint32_t real =
          tag == kExtensible && size >= 26 ? LittleEndian(format + 24, 2) : tag;
      // Offsets within fmt: channels at 2, rate at 4, bits per sample at 14.
      wave = WaveHeader{LittleEndian(format + 4, 4), LittleEndian(format + 2, 2),
                        LittleEndian(format + 14, 2), 0};
      if (!Supported(real, wave->bits) || wave->channels == 0) return std::nullopt;
    } else if (std::memcmp(head, "data", 4) == 0) {
      // Samples met before any format cannot be interpreted.
      if (!wave) return std::nullopt;
      const std::streampos start = in.tellg();
      in.seekg(0, std::ios::end);
      const std::streamoff left = in.tellg() - start;
      // Measures what the stream really holds after the chunk header by seeking to its end.
      const std::uint64_t held = std::min<std::uint64_t>(
          size, static_cast<std::uint64_t>(std::max<std::streamoff>(left, 0)));
      // Never zero: Supported requires at least 8 bits, and channels was checked nonzero.
      const std::uint32_t frameBytes = wave->bits / 8 * wave->channels;
      wave->dataBytes = static_cast<std::uint32_t>(held / frameBytes * frameBytes);
      return wave;
    } else {
      in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
    }
  }
  // A format without samples after it holds none.
  return wave;
}

}  // namespace mv
