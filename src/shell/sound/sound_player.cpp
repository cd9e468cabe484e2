#include "shell/sound/sound_player.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "app/wave_header.h"
#include "shell/files/file_log.h"
#include "shell/signals/close_on_signal.h"
#include "shell/sound/sdl_library.h"

namespace mv {

namespace {

namespace fs = std::filesystem;

constexpr const char* kWaveFolder = "WAVE";

// File names are matched in ASCII, never by the locale: in a Turkish one "i" would not become "I".
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The file's own name in the WAVE folder, as "CLICK.WAV".
std::string BaseName(Sound sound) {
  const std::string& file = SoundFile(sound);
  return file.substr(file.rfind('\\') + 1);
}

// Whether a wave file holds a sound a game could use.
bool IsSoundEffect(const WaveHeader& wave) {
  return wave.rate >= SoundPlayer::kMinRate && wave.rate <= SoundPlayer::kMaxRate &&
         wave.channels >= 1 && wave.channels <= 8 && wave.LengthMs() <= SoundPlayer::kMaxLengthMs;
}

// A regular file (through links) of a size a sound effect can have.
bool IsPlausibleFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) &&
         fs::file_size(path, error) <= SoundPlayer::kMaxFileBytes && !error;
}

// The header of a wave file of uncompressed samples, integer or floating-point: they decode to at
// most 4/3 of the file's size (24-bit samples widen to 32 bits), where a compressed format would
// expand several times and take long to decode.
std::optional<WaveHeader> UncompressedWave(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return ReadWaveHeader(in);
}

// The entry of `dir` called `name` in any letter case; empty when there is none.
fs::path FindAnyCase(const fs::path& dir, const std::string& name) {
  std::error_code error;
  if (fs::exists(dir / name, error)) return dir / name;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
    if (Upper(it->path().filename().string()) == name) return it->path();
  return {};
}

}  // namespace

SoundPlayer::SoundPlayer(int idleReleaseMs) : idleReleaseMs_(idleReleaseMs) {
  idleTimer_.setSingleShot(true);
  idleTimer_.callOnTimeout([this] { ReleaseWhenIdle(); });
}

SoundPlayer::~SoundPlayer() {
  CloseDevice();
}

void SoundPlayer::Load(const std::vector<std::string>& folders) {
  clips_.clear();
  pending_ = folders;
}

void SoundPlayer::DecodeAll() {
  if (!pending_) return;
  const std::vector<std::string> folders = std::move(*pending_);
  pending_.reset();
  // Decoding is the first thing that needs SDL, and no sound can be heard without it; the
  // lengths come from the files themselves, with or without it.
  sdl_ = Sdl();
  for (const std::string& folder : folders) {
    const fs::path waves = FindAnyCase(folder, kWaveFolder);
    std::error_code error;
    if (waves.empty() || !fs::is_directory(waves, error)) continue;
    for (int i = 0; i < kSounds; ++i) {
      const auto sound = static_cast<Sound>(i);
      const fs::path path = FindAnyCase(waves, BaseName(sound));
      if (path.empty())
        qCInfo(lcFiles, "no sound file %s in %s", BaseName(sound).c_str(), waves.c_str());
      else if (!IsPlausibleFile(path))
        qCInfo(lcFiles, "sound file %s is not a regular file of a sound's size", path.c_str());
      else if (const auto wave = UncompressedWave(path))
        Decode(sound, path.string(), *wave);
      else
        qCInfo(lcFiles, "sound file %s is no wave file of uncompressed samples", path.c_str());
    }
    return;
  }
  qCInfo(lcFiles, "no sound folder holds a WAVE folder: the game is silent");
}

bool SoundPlayer::OpenDevice() {
  if (device_ != 0) return true;
  if (noDevice_) return false;
  sdl_ = Sdl();
  if (sdl_ == nullptr) {
    noDevice_ = true;
    return false;
  }
  // The window ends the program on its signals; SDL must not swallow them.
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    noDevice_ = true;
    return false;
  }
  audioStarted_ = true;
  // Even a failed attempt leaves SDL's audio running (and, over ALSA, its hotplug thread polling).
  idleTimer_.start(idleReleaseMs_);
  // The format of the wave files; the device may choose another and the sounds are converted.
  SDL_AudioSpec wanted{};
  wanted.freq = 22050;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  SDL_AudioSpec obtained{};
  device_ = sdl_->OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device_ == 0) {
    noDevice_ = true;
    return false;
  }
  deviceFormat_ = {obtained.freq, obtained.format, obtained.channels};
  deviceBufferMs_ = static_cast<std::uint32_t>(obtained.samples * 1000 / obtained.freq);
  sdl_->PauseAudioDevice(device_, 0);
  return true;
}

// Closing waits for SDL's threads to end (up to about 100 ms over ALSA), so it is done only when
// nothing else is going on, or at exit.
void SoundPlayer::CloseDevice() {
  idleTimer_.stop();
  if (device_ != 0) sdl_->CloseAudioDevice(device_);
  device_ = 0;
  if (audioStarted_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  audioStarted_ = false;
}

void SoundPlayer::ReleaseWhenIdle() {
  if (device_ != 0 && sdl_->GetQueuedAudioSize(device_) > 0) {
    idleTimer_.start(idleReleaseMs_);
    return;
  }
  CloseDevice();
}

// Sounds are decoded even without a device, and their lengths known without SDL, so that a
// headless or silent run keeps the timing of one with sound.
void SoundPlayer::Decode(Sound sound, const std::string& path, const WaveHeader& wave) {
  if (!IsSoundEffect(wave)) {
    qCInfo(lcFiles, "sound file %s is no sound effect (%u Hz, %u channels, %u ms)", path.c_str(),
           wave.rate, wave.channels, wave.LengthMs());
    return;
  }
  Clip& clip = clips_[sound];
  // The file's own length, not the converted one's: the resampler's rounding must not make a
  // game's timing depend on the sound device.
  clip.lengthMs = wave.LengthMs();
  if (sdl_ == nullptr) return;
  SDL_AudioSpec decoded{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (sdl_->LoadWAV_RW(sdl_->RWFromFile(path.c_str(), "rb"), 1, &decoded, &data, &bytes) ==
      nullptr) {
    qCInfo(lcFiles, "sound file %s cannot be decoded: %s", path.c_str(), sdl_->GetError());
    return;
  }
  clip.format = {decoded.freq, decoded.format, decoded.channels};
  clip.pcm.assign(data, data + bytes);
  sdl_->FreeWAV(data);
}

std::vector<std::uint8_t> SoundPlayer::Convert(const std::uint8_t* data, std::uint32_t bytes,
                                               Format from, Format to) {
  if (from.freq == to.freq && from.format == to.format && from.channels == to.channels)
    return {data, data + bytes};
  std::vector<std::uint8_t> out;
  const SdlLibrary* sdl = Sdl();
  SDL_AudioStream* stream =
      sdl->NewAudioStream(from.format, from.channels, from.freq, to.format, to.channels, to.freq);
  if (stream == nullptr) return out;
  const auto drain = [&] {
    const std::size_t had = out.size();
    out.resize(had + static_cast<std::size_t>(std::max(sdl->AudioStreamAvailable(stream), 0)));
    const int got =
        sdl->AudioStreamGet(stream, out.data() + had, static_cast<int>(out.size() - had));
    out.resize(had + static_cast<std::size_t>(std::max(got, 0)));
  };
  // The resampler drops samples when handed a long sound in one piece, so it is fed in small ones.
  constexpr std::uint32_t kPiece = 1024;
  for (std::uint32_t at = 0; at < bytes; at += kPiece) {
    if (sdl->AudioStreamPut(stream, data + at, static_cast<int>(std::min(kPiece, bytes - at))) != 0)
      break;
    drain();
  }
  if (sdl->AudioStreamFlush(stream) == 0) drain();
  sdl->FreeAudioStream(stream);
  return out;
}

void SoundPlayer::Play(Sound sound, SoundMode mode) {
  DecodeAll();
  const auto found = clips_.find(sound);
  if (found == clips_.end() || found->second.pcm.empty() || !OpenDevice()) return;
  const Clip& clip = found->second;
  // Clips are short: converting one as it is played costs well under a millisecond.
  const std::vector<std::uint8_t> pcm = Convert(
      clip.pcm.data(), static_cast<std::uint32_t>(clip.pcm.size()), clip.format, deviceFormat_);
  sdl_->ClearQueuedAudio(device_);
  idleTimer_.start(static_cast<int>(clip.lengthMs) + idleReleaseMs_);
  if (pcm.empty() || sdl_->QueueAudio(device_, pcm.data(), static_cast<Uint32>(pcm.size())) != 0)
    return;
  if (mode == SoundMode::Sync) WaitUntilPlayed(clip.lengthMs);
}

// Waits in short steps, so that a signal asking the program to end is seen at once: the window
// then closes as soon as the game hands control back.
void SoundPlayer::WaitUntilPlayed(std::uint32_t lengthMs) const {
  constexpr Uint32 kStepMs = 20;
  const Uint32 start = sdl_->GetTicks();
  const auto waitUntil = [&](Uint32 elapsed) {
    for (Uint32 now = sdl_->GetTicks() - start; now < elapsed && !CloseRequested();
         now = sdl_->GetTicks() - start)
      sdl_->Delay(std::min(kStepMs, elapsed - now));
  };
  waitUntil(lengthMs);
  // A device that runs behind still holds the tail; wait for it too, but never hang on a stuck one,
  // and never beyond the longest sound there can be.
  const Uint32 limit = std::min(2 * lengthMs + 200, kMaxLengthMs);
  while (sdl_->GetQueuedAudioSize(device_) > 0 && sdl_->GetTicks() - start < limit &&
         !CloseRequested())
    waitUntil(std::min(sdl_->GetTicks() - start + kStepMs, limit));
  // The last piece the device took from the queue is still sounding.
  waitUntil(std::min(sdl_->GetTicks() - start + deviceBufferMs_, limit));
}

std::uint32_t SoundPlayer::LengthMs(Sound sound) {
  DecodeAll();
  const auto clip = clips_.find(sound);
  return clip == clips_.end() ? 0 : clip->second.lengthMs;
}

bool SoundPlayer::HasDevice() {
  return OpenDevice();
}

}  // namespace mv
