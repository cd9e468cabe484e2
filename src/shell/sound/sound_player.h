// Plays the game's wave files through SDL2 audio, one sound at a time.
#pragma once

#include <QTimer>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/sound.h"

namespace mv {

struct SdlLibrary;
struct WaveHeader;

class SoundPlayer {
 public:
  // idleReleaseMs: how long after the last sound has ended the device is kept open for the next.
  explicit SoundPlayer(int idleReleaseMs = kIdleReleaseMs);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // The wave files of the game are those in the first of the folders that holds a WAVE folder.
  // They are decoded when a sound or its length is first asked for, which loads SDL: a game
  // played without sound never loads it. The device is not opened yet: SDL's
  // audio threads wake many times a second for as long as it is, so it is opened at the first
  // sound and closed again once no sound has been asked for a while.
  void Load(const std::vector<std::string>& folders);
  // Decodes the wave files Load found, once, so that no sound lags the first time. Only regular
  // files are opened, so that a FIFO cannot hold the program; what cannot be loaded is named in
  // the files log.
  void DecodeAll();
  // A synchronous sound returns when it has finished, or at once when a signal has asked the
  // program to end. A new sound replaces the one playing. Without a device or without the file
  // nothing plays and nothing waits.
  void Play(Sound sound, SoundMode mode);
  // Length of a sound in milliseconds, from its file's header, whether SDL could be loaded or
  // not; 0 when the file is missing or no sound effect.
  std::uint32_t LengthMs(Sound sound);
  // Whether sounds are heard; opens the device to find out when it is closed.
  bool HasDevice();
  // Closes the device and SDL's audio, unless a sound is still playing. The idle timer calls it;
  // the next sound opens them again.
  void ReleaseWhenIdle();
  // Whether SDL's audio is open (and its threads running).
  bool AudioOpen() const { return audioStarted_; }

  static constexpr int kIdleReleaseMs = 2000;
  // What a sound effect can be; any other file is skipped at start-up and stays silent. The
  // length bounds how long a synchronous sound may hold the game. A file of uncompressed samples
  // decodes to at most 4/3 of its size, so the ten sounds never take more than about 54 MB.
  static constexpr int kMinRate = 8000;
  static constexpr int kMaxRate = 192000;
  static constexpr std::uint32_t kMaxLengthMs = 30000;
  static constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

 private:
  // The sample format of SDL_AudioSpec, kept here so this header does not need SDL's.
  struct Format {
    int freq = 0;
    std::uint16_t format = 0;
    std::uint8_t channels = 0;
  };
  // A sound decoded in its file's own format; it is converted for the device as it is played.
  struct Clip {
    std::vector<std::uint8_t> pcm;
    Format format;
    std::uint32_t lengthMs = 0;
  };

  // Whether the device is open, opening it unless it could not be opened before.
  bool OpenDevice();
  void CloseDevice();
  // A file that cannot be decoded, or is no sound effect, stays silent; the files log says why.
  void Decode(Sound sound, const std::string& path, const WaveHeader& wave);
  void WaitUntilPlayed(std::uint32_t lengthMs) const;
  static std::vector<std::uint8_t> Convert(const std::uint8_t* data, std::uint32_t bytes,
                                           Format from, Format to);

  int idleReleaseMs_;
  // SDL, once the first sound has needed it.
  const SdlLibrary* sdl_ = nullptr;
  bool audioStarted_ = false;
  // No device could be opened: it is not tried again, so that a machine without sound does not
  // start SDL's audio at every click.
  bool noDevice_ = false;
  std::uint32_t device_ = 0;
  Format deviceFormat_;
  std::uint32_t deviceBufferMs_ = 0;
  // Folders given to Load whose wave files are not decoded yet.
  std::optional<std::vector<std::string>> pending_;
  std::map<Sound, Clip> clips_;
  QTimer idleTimer_;
};

}  // namespace mv
