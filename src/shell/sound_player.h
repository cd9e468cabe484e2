// Plays the game's wave files through SDL2 audio, one sound at a time.
#pragma once

#include <cstdint>
#include <map>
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

 private:
  // A sound decoded into the device's format (or its own, when there is no device).
  struct Clip {
    std::vector<std::uint8_t> pcm;
    std::uint32_t lengthMs = 0;
  };
  // The sample format of SDL_AudioSpec, kept here so this header does not need SDL's.
  struct Format {
    int freq = 0;
    std::uint16_t format = 0;
    std::uint8_t channels = 0;
  };

  void OpenDevice();
  void Decode(const std::string& key, const std::string& path);
  void WaitUntilPlayed(std::uint32_t lengthMs) const;
  static std::vector<std::uint8_t> Convert(const std::uint8_t* data, std::uint32_t bytes,
                                           Format from, Format to);
  static std::uint32_t DurationMs(std::size_t bytes, Format format);

  bool audioStarted_ = false;
  std::uint32_t device_ = 0;
  Format deviceFormat_;
  std::uint32_t deviceBufferMs_ = 0;
  // By upper-case name with '/', as "WAVE/CLICK.WAV".
  std::map<std::string, Clip> clips_;
};

}  // namespace mv
