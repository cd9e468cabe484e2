/*
 * Maps each sound effect to its wave file by the enum's value, and a file name back to its sound.
 */
#include "game/sound.h"

#include <array>

namespace mv {

namespace {

// Indexed by the Sound value, so this order must follow the enum's.
const std::array<std::string, kSounds> kFiles = {
    "WAVE\\CLICK.WAV", "WAVE\\GAMEOVER.WAV", "WAVE\\SET.WAV",      "WAVE\\SLIDE.WAV",
    "WAVE\\FALL.WAV",  "WAVE\\FALL2.WAV",    "WAVE\\COMPLETE.WAV", "WAVE\\POWERUP.WAV",
    "WAVE\\CHAIN.WAV", "WAVE\\BREAK.WAV"};

}  // namespace

const std::string& SoundFile(Sound sound) {
  return kFiles[static_cast<std::size_t>(sound)];
}

// A linear search with exact, case-sensitive comparison.
std::optional<Sound> SoundOfFile(const std::string& file) {
  for (int i = 0; i < kSounds; ++i)
    if (kFiles[static_cast<std::size_t>(i)] == file) return static_cast<Sound>(i);
  return std::nullopt;
}

}  // namespace mv
