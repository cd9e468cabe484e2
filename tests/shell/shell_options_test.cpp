// Where an installed and an unpacked program find their sounds and keep their settings file.
#include "shell/files/shell_options.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "shell/files/settings_file.h"
#include "shell/sound/sound_player.h"

namespace mv {
namespace {

const QString kAssets = QStringLiteral(MORVANDELSIK_ASSETS_DIR);
constexpr Sound kClick = Sound::Click;
constexpr Sound kSet = Sound::Set;

// A prefix of its own, anywhere: <root>/bin for the program, <root>/share/morvandelsik for its
// data.
class ProgramFoldersTest : public testing::Test {
 protected:
  QTemporaryDir root;
  QTemporaryDir config;

  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(QDir().mkpath(Bin()));
  }
  QString Bin() const { return root.filePath("bin"); }
  QString Data() const { return root.filePath("share/morvandelsik"); }
  ShellOptions Options() const { return ShellOptions::ForProgramIn(Bin(), config.path()); }

  static void AddWave(const QString& folder, const QString& file) {
    ASSERT_TRUE(QDir().mkpath(folder + "/WAVE"));
    ASSERT_TRUE(QFile::copy(kAssets + "/WAVE/" + file, folder + "/WAVE/" + file));
  }
  std::uint32_t LoadedMs(Sound sound) const {
    SoundPlayer player;
    player.Load(Options().soundFolders);
    return player.LengthMs(sound);
  }
};

TEST_F(ProgramFoldersTest, InstalledProgramFindsItsDataAndKeepsItsSettingsInTheConfigFolder) {
  AddWave(Data(), "CLICK.WAV");
  EXPECT_TRUE(IsInstalled(Bin()));
  EXPECT_GT(LoadedMs(kClick), 0u);
  // The bin folder can be written here, as /usr/bin can by root: still no file goes there.
  const SettingsPlace place = LocateSettings(Bin(), config.path());
  EXPECT_EQ(place.readPath, config.filePath("Morvandelsik.ini"));
  EXPECT_EQ(place.writePath, config.filePath("Morvandelsik.ini"));
}

TEST_F(ProgramFoldersTest, UnpackedProgramUsesItsOwnFolder) {
  AddWave(Bin(), "CLICK.WAV");
  EXPECT_FALSE(IsInstalled(Bin()));
  EXPECT_GT(LoadedMs(kClick), 0u);
  EXPECT_EQ(LocateSettings(Bin(), config.path()).writePath, Bin() + "/Morvandelsik.ini");
}

TEST_F(ProgramFoldersTest, WaveFolderBesideTheProgramWinsOverTheInstalledOne) {
  AddWave(Bin(), "CLICK.WAV");
  AddWave(Data(), "SET.WAV");
  EXPECT_GT(LoadedMs(kClick), 0u);
  EXPECT_EQ(LoadedMs(kSet), 0u) << "only the first folder holding a WAVE folder is read";
}

}  // namespace
}  // namespace mv
