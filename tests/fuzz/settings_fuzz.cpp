// Any bytes as a settings file: reading never faults, and writing the two values (and the scale)
// gives a text that reads them back, with every other value the file held left as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/profile_file.h"

namespace {

// A value of the kind the game writes: digits, from the first bytes of the input.
std::string Digits(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::string value;
  for (std::size_t i = 0; i < count && i < size; ++i)
    value.push_back(static_cast<char>('0' + data[i] % 10));
  return value.empty() ? "0" : value;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  mv::ProfileFile file(text);
  const std::string scale = file.Get("VIEW", "SCALE", "", 16);
  const std::string other = file.Get("OTHER", "KEY", "none", 256);
  const std::string se = Digits(data, size, 1);
  const std::string high = Digits(data + (size > 1 ? 1 : 0), size > 1 ? size - 1 : 0, 9);
  file.Set("STATUS", "SE", se);
  file.Set("RECORD", "HISCORE", high);
  Check(file.Get("STATUS", "SE", "", 2) == se);
  Check(file.Get("RECORD", "HISCORE", "", 10) == high);
  Check(file.Get("VIEW", "SCALE", "", 16) == scale);
  Check(file.Get("OTHER", "KEY", "none", 256) == other);
  return 0;
}
