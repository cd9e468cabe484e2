// The settings file, read while the window loads and written when it unloads.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <functional>

#include "shell/file_size_limit.h"
#include "shell/files/settings_file.h"
#include "shell/window_fixture.h"

namespace mv::test {
namespace {

using SettingsTest = WindowTest;

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndIsCreatedAtExit) {
  Open();
  EXPECT_TRUE(window->action(MenuItem::SE)->isChecked());
  EXPECT_EQ(game().HighScoreValue(), 0);
  EXPECT_FALSE(QFile::exists(AppIni())) << "nothing is written before the exit";
  window->close();
  EXPECT_EQ(ReadAll(AppIni()), "[STATUS]\nSE=1\n[RECORD]\nHISCORE=0\n")
      << "the defaults are written back as they were read, without blanks";
}

// A value read from the file is written back as it was read; only a value assigned while the
// program runs carries the blanks of its fixed width.
TEST_F(SettingsTest, StoredValuesAndHowTheyAreWrittenBack) {
  struct Case {
    const char* se;
    const char* hiscore;
    bool soundOn;
    int best;
    const char* written;
  };
  const Case cases[] = {
      {"0", "500", false, 500, "[STATUS]\nSE=0\n[RECORD]\nHISCORE=500\n"},
      {"10", "0", true, 0, "[STATUS]\nSE=1\n[RECORD]\nHISCORE=0\n"},
      {"2", "0", true, 0, "[STATUS]\nSE=2\n[RECORD]\nHISCORE=0\n"},
      {"x", "abc", true, 0, "[STATUS]\nSE=x\n[RECORD]\nHISCORE=abc\n"},
      {"", "", true, 0, "[STATUS]\nSE=\n[RECORD]\nHISCORE=\n"},
      {"1", "1234567890", true, 123456789, "[STATUS]\nSE=1\n[RECORD]\nHISCORE=123456789\n"},
      {"1", "99999999", true, 99999999, "[STATUS]\nSE=1\n[RECORD]\nHISCORE=99999999\n"},
      // Blanks a hand edit left before the number, in the file and within quotes.
      {"1", " \t 750", true, 750, "[STATUS]\nSE=1\n[RECORD]\nHISCORE=750\n"},
      {"1", "\"  750\"", true, 750, "[STATUS]\nSE=1\n[RECORD]\nHISCORE=  750\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("SE=") + c.se + " HISCORE=" + c.hiscore);
    WriteAll(AppIni(),
             QByteArray("[STATUS]\nSE=") + c.se + "\n[RECORD]\nHISCORE=" + c.hiscore + "\n");
    Open();
    EXPECT_EQ(window->action(MenuItem::SE)->isChecked(), c.soundOn);
    EXPECT_EQ(game().HighScoreValue(), c.best);
    window->close();
    EXPECT_EQ(ReadAll(AppIni()), c.written);
  }
}

TEST_F(SettingsTest, SoundSwitchedOffPlaysNothingUntilTurnedOn) {
  WriteAll(AppIni(), "[STATUS]\nSE=0\n");
  Open();
  Click(3, 10);
  EXPECT_TRUE(played.empty());
  window->Command(MenuItem::SE);
  EXPECT_TRUE(window->action(MenuItem::SE)->isChecked());
  Click(3, 10);
  EXPECT_EQ(Played(Sound::Click, SoundMode::Async), 1);
  window->close();
  EXPECT_EQ(ReadAll(AppIni()), "[STATUS]\nSE=1 \n[RECORD]\nHISCORE=0\n")
      << "the switch was assigned, the best score only read";
}

TEST_F(SettingsTest, OtherLinesOfTheFileAreKept) {
  const QByteArray before =
      "; written by hand\n[Window]\nLeft=10\n\n[status]\nse=0\nVolume=3\n\n[record]\n"
      "hiscore=777\n# end\n";
  WriteAll(AppIni(), before);
  Open();
  EXPECT_FALSE(window->action(MenuItem::SE)->isChecked());
  EXPECT_EQ(game().HighScoreValue(), 777);
  game().SetHighScore(1500);
  window->close();
  EXPECT_EQ(ReadAll(AppIni()),
            "; written by hand\n[Window]\nLeft=10\n\n[status]\nSE=0\nVolume=3\n\n[record]\n"
            "HISCORE=1500      \n# end\n");
}

TEST_F(SettingsTest, ProgramFolderThatCannotBeWrittenSendsTheFileToTheConfigFolder) {
  // Not a folder at all: no user, root included, can put a file inside it.
  const QString notAFolder = appDir.filePath("program");
  WriteAll(notAFolder, "");
  ShellOptions o = Options();
  o.appDir = notAFolder;
  Open(o);
  EXPECT_EQ(window->IniPath(), ConfigIni());
  game().SetHighScore(42);
  window->close();
  EXPECT_EQ(ReadAll(ConfigIni()), "[STATUS]\nSE=1\n[RECORD]\nHISCORE=42        \n");

  Open(o);
  EXPECT_EQ(game().HighScoreValue(), 42) << "read back from the config folder";
}

TEST_F(SettingsTest, ReadOnlyProgramFolderStillGivesItsValuesToStartWith) {
  if (geteuid() == 0)
    GTEST_SKIP() << "root writes into read-only folders; covered above by a path that is no folder";
  WriteAll(AppIni(), "; shipped\n[STATUS]\nSE=0\n[RECORD]\nHISCORE=300\n");
  QFile::setPermissions(appDir.path(), QFile::ReadOwner | QFile::ExeOwner);
  Open();
  EXPECT_FALSE(window->action(MenuItem::SE)->isChecked());
  EXPECT_EQ(game().HighScoreValue(), 300);
  window->close();
  QFile::setPermissions(appDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(ReadAll(ConfigIni()), "; shipped\n[STATUS]\nSE=0\n[RECORD]\nHISCORE=300\n");
  EXPECT_EQ(ReadAll(AppIni()), "; shipped\n[STATUS]\nSE=0\n[RECORD]\nHISCORE=300\n");
}

TEST_F(SettingsTest, ConfigFolderFollowsTheUsersConfigHome) {
  QTemporaryDir home;
  const QByteArray old = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  const ShellOptions o = ShellOptions::ForProgram();
  qputenv("XDG_CONFIG_HOME", old);
  EXPECT_TRUE(o.configDir.startsWith(home.path())) << o.configDir.toStdString();
  EXPECT_EQ(o.appDir, QCoreApplication::applicationDirPath());
}

// A file that cannot be a settings file gives the defaults, holds nothing up, and is left as it
// is: the save at exit is refused.
TEST_F(SettingsTest, SettingsFileThatIsNoFileOrFarTooLargeIsLeftAsItIs) {
  const struct {
    const char* what;
    std::function<void(const QString&)> make;
  } cases[] = {
      {"FIFO", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p), 0600), 0); }},
      {"link to /dev/zero", [](const QString& p) { QFile::link("/dev/zero", p); }},
      {"folder", [](const QString& p) { QDir().mkdir(p); }},
      {"file over the bound",
       [](const QString& p) {
         WriteAll(p, "[RECORD]\nHISCORE=4321\n" + QByteArray(kMaxSettingsBytes, ';'));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ShellOptions options = Options();
    options.appDir = dir.path();
    const QString ini = QDir(dir.path()).filePath(kIniName);
    c.make(ini);
    const QFileInfo before(ini);
    Open(options);
    EXPECT_EQ(game().HighScoreValue(), 0);
    window->close();
    EXPECT_FALSE(window->SettingsSaved());
    const QFileInfo after(ini);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.size(), before.size());
  }
}

// A full disk, as a limit on the size of files this process may write: the save fails, says so,
// and the old file stays whole.
TEST_F(SettingsTest, SaveOnAFullDiskLeavesTheOldFileWholeAndFails) {
  WriteAll(AppIni(), "[RECORD]\nHISCORE=4321\n");
  Open();
  game().SetHighScore(98765);
  {
    const FileSizeLimit full(8);
    window->close();
  }
  EXPECT_FALSE(window->SettingsSaved());
  EXPECT_EQ(ReadAll(AppIni()), "[RECORD]\nHISCORE=4321\n");
  EXPECT_EQ(QDir(appDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kIniName})
      << "no temporary is left behind";
}

// The display may go away at any time after a game: its new best is saved at its end.
TEST_F(SettingsTest, NewBestIsSavedWhenTheGameEnds) {
  WriteAll(AppIni(), "[STATUS]\nSE=1\n[RECORD]\nHISCORE=4321\n");
  Open();
  window->Command(MenuItem::STARTG);
  Advance(1000);
  game().SetHighScore(98765);
  EXPECT_EQ(ReadAll(AppIni()), "[STATUS]\nSE=1\n[RECORD]\nHISCORE=4321\n") << "not while playing";
  window->Command(MenuItem::STOPG);
  EXPECT_EQ(ReadAll(AppIni()), "[STATUS]\nSE=1\n[RECORD]\nHISCORE=98765     \n");
}

}  // namespace
}  // namespace mv::test
