// The sound player with SDL's dummy device (and its disk device where the samples must be seen).
// The clock is read here only to show that a synchronous sound blocks and a silent one does not.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <QWidget>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "shell/signals/close_on_signal.h"
#include "shell/sound/sound_player.h"
#include "support/patience.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

const std::string kAssets = MORVANDELSIK_ASSETS_DIR;

std::int64_t ElapsedMs(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kImaAdpcm = 0x11;
constexpr std::uint32_t kExtensible = 0xFFFE;  // the format is named again in the sub-format

// A wave file of 8-bit samples: a square wave at any rate, on any number of channels, with the
// format tag given (the samples stay 8-bit PCM whatever it says).
std::string EightBitWave(std::uint32_t rate, int channels, int frames, std::uint32_t tag = kPcm) {
  std::string wave = "RIFF0000WAVEfmt ";
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wave += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  const auto frameBytes = static_cast<std::uint32_t>(channels);
  put(tag == kExtensible ? 40 : 16, 4), put(tag, 2), put(frameBytes, 2), put(rate, 4);
  put(rate * frameBytes, 4), put(frameBytes, 2), put(8, 2);
  if (tag == kExtensible) {
    put(22, 2), put(8, 2), put(0, 4), put(kPcm, 2);
    wave += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  wave += "data";
  put(static_cast<std::uint32_t>(frames) * frameBytes, 4);
  for (int i = 0; i < frames; ++i) wave += std::string(frameBytes, (i / 20) % 2 ? '\x60' : '\xa0');
  const std::uint32_t riffSize = static_cast<std::uint32_t>(wave.size() - 8);
  for (int i = 0; i < 4; ++i) wave[4 + i] = static_cast<char>((riffSize >> (8 * i)) & 0xFF);
  return wave;
}

// 8-bit stereo at 11025 Hz: a format the device does not play as it stands.
std::string EightBitStereoWave(int frames) {
  return EightBitWave(11025, 2, frames);
}

class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    scratch_ =
        fs::temp_directory_path() / ("mv_sound_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
  }
  void TearDown() override { fs::remove_all(scratch_); }

  fs::path scratch_;
};

TEST_F(SoundTest, EveryShippedSoundDecodesWithItsLength) {
  SoundPlayer player;
  player.Load({kAssets});
  EXPECT_TRUE(player.HasDevice());
  const struct {
    Sound sound;
    std::uint32_t ms;
  } sounds[] = {{Sound::Click, 35},     {Sound::GameOver, 1500}, {Sound::Set, 120},
                {Sound::Slide, 260},    {Sound::Fall, 180},      {Sound::Fall2, 330},
                {Sound::Complete, 470}, {Sound::PowerUp, 650},   {Sound::Chain, 400},
                {Sound::Break, 320}};
  for (const auto& sound : sounds) {
    EXPECT_NEAR(player.LengthMs(sound.sound), sound.ms, 10) << SoundFile(sound.sound);
  }
}

TEST_F(SoundTest, SynchronousSoundBlocksForItsLengthAndAsynchronousDoesNot) {
  SoundPlayer player;
  player.Load({kAssets});
  const std::int64_t length = player.LengthMs(Sound::GameOver);
  ASSERT_GT(length, 1000);

  const auto waited = ElapsedMs([&] { player.Play(Sound::GameOver, SoundMode::Sync); });
  EXPECT_GE(waited, length - 20);
  EXPECT_LT(waited, 2 * length);

  EXPECT_LT(ElapsedMs([&] { player.Play(Sound::GameOver, SoundMode::Async); }), length / 4);
}

// Whatever cannot be played is silent, and a synchronous call for it returns at once.
TEST_F(SoundTest, NothingToPlayNeitherFailsNorWaits) {
  WriteFile(scratch_ / "broken" / "WAVE" / "GAMEOVER.WAV", "RIFF this is no wave file at all");
  WriteFile(scratch_ / "broken" / "WAVE" / "CLICK.WAV", std::string(64, '\xff'));
  const struct {
    const char* what;
    std::vector<std::string> folders;
    Sound sound;
  } cases[] = {
      {"no folder holds WAVE", {(scratch_ / "missing").string()}, Sound::GameOver},
      {"no folders at all", {}, Sound::GameOver},
      {"garbage file", {(scratch_ / "broken").string(), kAssets}, Sound::GameOver},
      {"garbage file", {(scratch_ / "broken").string()}, Sound::Click},
  };
  for (const auto& c : cases) {
    SoundPlayer player;
    player.Load(c.folders);
    EXPECT_EQ(player.LengthMs(c.sound), 0u) << c.what;
    // Far below the length of the sound it would otherwise wait for, even on a busy machine.
    EXPECT_LT(ElapsedMs([&] { player.Play(c.sound, SoundMode::Sync); }), 500) << c.what;
  }
}

// Only what a sound effect can be is decoded: a rate of 1 Hz once froze the window for minutes
// and made memory grow past a gigabyte when converted, and a FIFO held the start for ever.
TEST_F(SoundTest, OnlyWhatASoundEffectCanBeIsLoaded) {
  const struct {
    const char* file;
    Sound sound;
    std::string bytes;
    bool loaded;
  } cases[] = {
      {"GAMEOVER.WAV", Sound::GameOver, EightBitWave(1, 1, 600), false},
      {"CLICK.WAV", Sound::Click, EightBitWave(300000, 1, 3000), false},
      {"SET.WAV", Sound::Set, EightBitWave(8000, 1, 8000 * 31), false},
      {"SLIDE.WAV", Sound::Slide, EightBitWave(8000, 1, 8000), true},
      {"FALL.WAV", Sound::Fall, EightBitWave(192000, 2, 19200), true},
      // Within the rate, channels and length, but past what the ten sounds may take in memory.
      {"BREAK.WAV", Sound::Break, EightBitWave(192000, 2, 192000 * 20), false},
      // A compressed format decodes to several times its size, slowly.
      {"POWERUP.WAV", Sound::PowerUp, EightBitWave(8000, 1, 8000, kImaAdpcm), false},
      {"COMPLETE.WAV", Sound::Complete, EightBitWave(8000, 1, 8000, kExtensible), true},
  };
  for (const auto& c : cases) WriteFile(scratch_ / "WAVE" / c.file, c.bytes);
  ASSERT_EQ(mkfifo((scratch_ / "WAVE" / "CHAIN.WAV").c_str(), 0600), 0);
  SoundPlayer player;
  player.Load({scratch_.string()});
  for (const auto& c : cases) {
    EXPECT_EQ(player.LengthMs(c.sound) > 0, c.loaded) << c.file;
    if (!c.loaded) {
      EXPECT_LT(ElapsedMs([&] { player.Play(c.sound, SoundMode::Sync); }), 1000) << c.file;
    }
  }
  EXPECT_EQ(player.LengthMs(Sound::Chain), 0u);
}

// A signal asking the program to end stops a synchronous sound's wait, so the window can close.
TEST_F(SoundTest, SignalEndsTheWaitOfASynchronousSound) {
  WriteFile(scratch_ / "WAVE" / "GAMEOVER.WAV", EightBitWave(8000, 1, 8000 * 20));
  SoundPlayer player;
  player.Load({scratch_.string()});
  ASSERT_EQ(player.LengthMs(Sound::GameOver), 20000u);
  QWidget window;
  {
    CloseOnSignal closeOnSignal(&window);
    std::raise(SIGTERM);
    EXPECT_LT(ElapsedMs([&] { player.Play(Sound::GameOver, SoundMode::Sync); }), 5000);
  }
  EXPECT_FALSE(CloseRequested()) << "a new window listens afresh";
}

TEST_F(SoundTest, FirstFolderWithWavesIsUsedWhateverTheLetterCase) {
  fs::create_directories(scratch_ / "program" / "wave");
  fs::copy_file(fs::path(kAssets) / "WAVE" / "SET.WAV", scratch_ / "program" / "wave" / "Set.wav");
  SoundPlayer player;
  player.Load({(scratch_ / "nothing").string(), (scratch_ / "program").string(), kAssets});
  EXPECT_NEAR(player.LengthMs(Sound::Set), 120, 10);
  EXPECT_EQ(player.LengthMs(Sound::Click), 0u);  // not in the chosen folder
}

// In a Turkish locale "i" upper-cases to a letter of its own; sound names are matched in ASCII.
// The locale is built for the test, when the system has its definition.
TEST_F(SoundTest, LowerCaseNamesAreFoundWhateverTheLocale) {
  const fs::path locales = scratch_ / "locales";
  fs::create_directories(locales);
  // localedef warns, and says so by its status, about definitions it builds all the same.
  const std::string build = "localedef -i tr_TR -f ISO-8859-9 " +
                            (locales / "tr_TR.ISO-8859-9").string() + " >/dev/null 2>&1";
  [[maybe_unused]] const int warned = std::system(build.c_str());
  setenv("LOCPATH", locales.c_str(), 1);
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  if (!std::setlocale(LC_CTYPE, "tr_TR.ISO-8859-9")) {
    unsetenv("LOCPATH");
    GTEST_SKIP() << "no Turkish locale to build";
  }
  fs::create_directories(scratch_ / "wave");
  for (const char* name : {"click.wav", "slide.wav", "chain.wav"})
    fs::copy_file(fs::path(kAssets) / "WAVE" / "SET.WAV", scratch_ / "wave" / name);
  SoundPlayer player;
  player.Load({scratch_.string()});
  for (const Sound sound : {Sound::Click, Sound::Slide, Sound::Chain})
    EXPECT_GT(player.LengthMs(sound), 0u) << SoundFile(sound);
  std::setlocale(LC_CTYPE, before.c_str());
  unsetenv("LOCPATH");
}

TEST_F(SoundTest, WaveOfAnotherFormatIsConvertedWithItsLength) {
  WriteFile(scratch_ / "WAVE" / "POWERUP.WAV", EightBitStereoWave(11025 / 2));
  SoundPlayer player;
  player.Load({scratch_.string()});
  EXPECT_NEAR(player.LengthMs(Sound::PowerUp), 500, 10);
}

// What the disk device wrote while `play` ran: every sample it sent out, silence included.
std::string RecordOnDisk(const fs::path& file, const std::function<void(SoundPlayer&)>& play) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    SoundPlayer player;
    player.Load({kAssets});
    play(player);
    EXPECT_TRUE(player.HasDevice());
  }
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Milliseconds from the first to the last sample that is not silence (the device plays 16-bit
// mono at 22050 Hz like the files, so silence is zero bytes).
std::int64_t SoundingMs(const std::string& written) {
  const auto first = written.find_first_not_of('\0');
  if (first == std::string::npos) return 0;
  return static_cast<std::int64_t>(written.find_last_not_of('\0') - first) * 1000 / (2 * 22050);
}

TEST_F(SoundTest, SamplesReachTheDevice) {
  const std::string written = RecordOnDisk(
      scratch_ / "out.raw", [&](SoundPlayer& p) { p.Play(Sound::Fall, SoundMode::Sync); });
  EXPECT_GT(SoundingMs(written), 0);
}

TEST_F(SoundTest, NewSoundCutsOffThePlayingOne) {
  const fs::path out = scratch_ / "out.raw";
  const std::string written = RecordOnDisk(out, [&](SoundPlayer& p) {
    p.Play(Sound::GameOver, SoundMode::Async);
    p.Play(Sound::Click, SoundMode::Sync);
    // Let the device run on for 300 ms of its own time, so that a phrase still queued would be
    // written too: 16-bit mono samples at 22050 Hz.
    std::error_code error;
    const auto size = [&] { return fs::file_size(out, error); };
    const auto played = size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return size() >= played + 2 * 22050 * 300 / 1000; },
                                test::kPatienceMs));
  });
  // At most the piece of the phrase the device had already taken is heard before the click.
  EXPECT_GT(SoundingMs(written), 20);
  EXPECT_LT(SoundingMs(written), 200);
}

// Between games SDL's audio threads would wake many times a second: audio runs only from the
// first sound until it is released, and the next sound opens it again.
TEST_F(SoundTest, AudioRunsFromTheFirstSoundUntilReleasedAndThenReopens) {
  std::int64_t waited = 0;
  const std::string written = RecordOnDisk(scratch_ / "out.raw", [&](SoundPlayer& p) {
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "opened before any sound";
    p.Play(Sound::GameOver, SoundMode::Async);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    p.ReleaseWhenIdle();
    EXPECT_TRUE(p.AudioOpen()) << "released while a sound played";
    p.Play(Sound::Click, SoundMode::Sync);
    p.ReleaseWhenIdle();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "not released when idle";
    // The disk device starts its file afresh when reopened: what it holds is the second opening's.
    waited = ElapsedMs([&] { p.Play(Sound::Fall, SoundMode::Sync); });
  });
  EXPECT_GE(waited, 180 - 20);
  EXPECT_NEAR(SoundingMs(written), 180, 40);
}

TEST_F(SoundTest, IdleAudioIsReleasedByItself) {
  SoundPlayer player(50);
  player.Load({kAssets});
  player.Play(Sound::Click, SoundMode::Async);
  ASSERT_TRUE(player.AudioOpen());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !player.AudioOpen(); }, test::kPatienceMs));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace mv
