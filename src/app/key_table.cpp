/*
 * Keeps one bit per source for each of 256 keys and reports when a key's combined state flips.
 */
#include "app/key_table.h"

namespace mv {

bool KeyTable::Set(int vk, KeySource source, bool down) {
  if (!Valid(vk)) return false;
  const bool was = down_[vk] != 0;
  const auto bit = static_cast<std::uint8_t>(source);
  down_[vk] = static_cast<std::uint8_t>(down ? (down_[vk] | bit) : (down_[vk] & ~bit));
  return was != (down_[vk] != 0);
}

}  // namespace mv
