// The settings file, read while the window loads and written when it unloads.
#include "shell/settings.h"

#include <unistd.h>

#include <QDir>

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
  EXPECT_EQ(Played(kClickWav, 0), 1);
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

TEST_F(SettingsTest, SaveCutShortLeavesThePreviousFileWhole) {
  WriteAll(AppIni(), "[RECORD]\nHISCORE=99999\n");
  EXPECT_FALSE(SaveAtomically(AppIni(), "[RECORD]\nHISC", [] { return false; }));
  EXPECT_EQ(ReadAll(AppIni()), "[RECORD]\nHISCORE=99999\n");
  EXPECT_EQ(QDir(appDir.path()).entryList(QDir::Files), QStringList{"Morvandelsik.ini"})
      << "no half-written file is left behind";

  EXPECT_TRUE(SaveAtomically(AppIni(), "[RECORD]\nHISCORE=100000\n"));
  EXPECT_EQ(ReadAll(AppIni()), "[RECORD]\nHISCORE=100000\n");
}

}  // namespace
}  // namespace mv::test
