// Plays the game's wave files through SDL2 audio, one sound at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mv {

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Opens the audio device, when there is one, and decodes every wave file of the game found in the
  // first of the folders that holds a WAVE folder, so that no sound lags the first time.
  void Load(const std::vector<std::string>& folders);
  // name is relative to the program folder, as "WAVE\\CLICK.WAV". Mode 0 returns at once, mode 1
  // when the sound has finished. A new sound replaces the one playing. Without a device or without
  // the file nothing plays and nothing waits.
  void Play(const std::string& name, int mode);
  // Length of a decoded sound in milliseconds; 0 when it could not be loaded.
  std::uint32_t LengthMs(const std::string& name) const;
  bool HasDevice() const;
};

}  // namespace mv
