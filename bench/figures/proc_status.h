// Figures the kernel keeps on a process in files of lines "key: value" under /proc, for the
// program's own figures and for the yardsticks the benchmark sets beside them.
#pragma once

#include <fstream>
#include <string>

namespace mv {

// The number after `field` in the file at `path`; -1 when it is missing.
inline long StatusField(const std::string& path, const std::string& field) {
  std::ifstream file(path);
  std::string key;
  long value = -1;
  while (file >> key) {
    if (key == field) {
      file >> value;
      break;
    }
    file.ignore(1 << 16, '\n');
  }
  return value;
}

}  // namespace mv
