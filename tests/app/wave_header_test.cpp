// A wave file's format and length, read without any sound library.
#include "app/wave_header.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace mv {
namespace {

// Writes the low `bytes` bytes of the value, least significant first, as RIFF stores numbers;
// Le(0x1234, 2) gives 0x34 then 0x12.
std::string Le(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  return out;
}

// A wave file: a format chunk of `tag`, an optional chunk before it, and `dataBytes` of samples
// of which the file holds `heldBytes`.
std::string Wave(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits,
                 std::uint32_t dataBytes, std::uint32_t heldBytes, bool extensible = false) {
  // For 22050 Hz mono 16-bit the byte rate is 22050 * 1 * 16 / 8 = 44100 and the block is 2 bytes;
  // an extensible file carries 0xFFFE here and its real tag further on.
  std::string fmt = Le(extensible ? 0xFFFE : tag, 2) + Le(channels, 2) + Le(rate, 4) +
                    Le(rate * channels * bits / 8, 4) + Le(channels * bits / 8, 2) + Le(bits, 2);
  if (extensible) fmt += Le(22, 2) + Le(bits, 2) + Le(0, 4) + Le(tag, 2) + std::string(14, 'G');
  // The 3-byte LIST chunk plus its pad byte must be skipped to reach data; the data size says
  // `dataBytes` while only `heldBytes` follow.
  const std::string body = "fmt " + Le(static_cast<std::uint32_t>(fmt.size()), 4) + fmt + "LIST" +
                           Le(3, 4) + "abc" + '\0' + "data" + Le(dataBytes, 4) +
                           std::string(heldBytes, '\x10');
  return "RIFF" + Le(static_cast<std::uint32_t>(4 + body.size()), 4) + "WAVE" + body;
}

TEST(WaveHeaderTest, LengthComesFromTheFormatAndTheSamplesHeld) {
  struct Case {
    const char* name;
    std::string file;
    std::uint32_t lengthMs;
  };
  // 16-bit mono at 22050 Hz: 44100 bytes / 44100 bytes a second = 1000 ms. Cut short: 1001 bytes
  // held at 2000 a second = 500.5, giving 500. No data: 36 bytes end right after the format chunk
  // (12 + 8 + 16).
  const Case cases[] = {
      {"16-bit mono", Wave(1, 1, 22050, 16, 44100, 44100), 1000},
      {"8-bit stereo", Wave(1, 2, 11025, 8, 5514, 5514), 250},
      {"24-bit stereo", Wave(1, 2, 48000, 24, 28800, 28800), 100},
      {"float", Wave(3, 1, 8000, 32, 3200, 3200), 100},
      {"extensible", Wave(1, 2, 44100, 16, 17640, 17640, true), 100},
      {"data cut short", Wave(1, 1, 1000, 16, 4000, 1001), 500},
      {"no data", Wave(1, 1, 1000, 16, 0, 0).substr(0, 36), 0},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.file);
    const auto wave = ReadWaveHeader(in);
    ASSERT_TRUE(wave) << c.name;
    EXPECT_EQ(wave->LengthMs(), c.lengthMs) << c.name;
  }
}

TEST(WaveHeaderTest, WhatIsNoWaveOfUncompressedSamplesIsRefused) {
  const std::string good = Wave(1, 1, 22050, 16, 100, 100);
  // Cutting at 20 keeps the format chunk's head but none of its 16 bytes.
  const std::string cases[] = {
      "",
      "RIFF",
      "RIFX" + good.substr(4),
      good.substr(0, 8) + "AVI " + good.substr(12),
      Wave(2, 1, 22050, 4, 100, 100),   // ADPCM
      Wave(1, 1, 22050, 12, 100, 100),  // no whole bytes
      Wave(3, 1, 22050, 64, 100, 100),  // doubles
      Wave(1, 0, 22050, 16, 100, 100),
      good.substr(0, 20),  // cut inside the format
  };
  for (const std::string& file : cases) {
    std::istringstream in(file);
    EXPECT_FALSE(ReadWaveHeader(in)) << file.size();
  }
}

}  // namespace
}  // namespace mv
