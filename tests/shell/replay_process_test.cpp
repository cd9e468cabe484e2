// The program playing replay files: its exit status, its messages, and the files it touches.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <set>
#include <string>

#include "shell/start/command_line.h"
#include "shell/window_fixture.h"
#include "support/patience.h"

namespace mv::test {
namespace {

struct Outcome {
  int status = -1;
  QString errors;
};

class ReplayProcessTest : public ::testing::Test {
 protected:
  // A copy of the program in a folder of its own, so the settings file it writes stays there.
  QTemporaryDir programDir;
  QTemporaryDir workDir;

  void SetUp() override {
    ASSERT_TRUE(QFile::copy(MORVANDELSIK_BINARY, Program()));
    QFile::setPermissions(Program(), QFile::permissions(MORVANDELSIK_BINARY));
    const QDir waves(MORVANDELSIK_ASSETS_DIR "/WAVE");
    QDir(programDir.path()).mkdir("WAVE");
    for (const QString& name : waves.entryList(QDir::Files))
      QFile::copy(waves.filePath(name), programDir.filePath("WAVE/" + name));
  }

  QString Program() const { return programDir.filePath("morvandelsik"); }

  void Write(const QString& name, const QByteArray& text) {
    QFile f(workDir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }

  Outcome Play(const QStringList& arguments) { return Run(QStringList{"--play"} + arguments); }

  // The program with a full disk: no file it writes may grow at all.
  Outcome PlayOnAFullDisk(const QStringList& arguments) {
    return Run(
        QStringList{"-c", "trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$@\"", Program(), "--play"} +
            arguments,
        "bash");
  }

  Outcome Run(const QStringList& arguments, const QString& command = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("HOME", workDir.filePath("home"));
    env.insert("XDG_CONFIG_HOME", workDir.filePath("home/.config"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir.path());
    p.start(command.isEmpty() ? Program() : command, arguments);
    EXPECT_TRUE(p.waitForFinished(kPatienceMs));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
  }

  // Every file under a folder, by its path relative to it.
  static std::set<std::string> Files(const QString& dir) {
    std::set<std::string> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files.insert(QDir(dir).relativeFilePath(it.next()).toStdString());
    return files;
  }
};

const QByteArray kGame = R"(morvandelsik-replay 1
seed 7
@0 menu STARTG
@200 down Space
@250 up Space
@3000 shot well.png
@3000 dump state.json
@3100 end
)";

// A friend's game: a red block completes a row of four and scores.
const QByteArray kFriendsGame = R"(morvandelsik-replay 1
seed 1
well 2 RRR....
well 1 BGYG...
queue 0
@0 menu STARTG
@100 down Space
@150 up Space
@6000 end
)";

TEST_F(ReplayProcessTest, FastPlaybackWritesItsPicturesAndDumpsAndTheSettingsIntoItsFolder) {
  Write("game.replay", kGame);
  const std::set<std::string> program = Files(programDir.path());
  const Outcome run = Play({"game.replay", "--fast", "--out", "results"});
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(Files(workDir.path()),
            (std::set<std::string>{"game.replay", "results/Morvandelsik.ini", "results/state.json",
                                   "results/well.png"}));
  EXPECT_EQ(Files(programDir.path()), program) << "the player's settings file is not written";
}

TEST_F(ReplayProcessTest, WatchingAFriendsGameLeavesThePlayersBestScoreAlone) {
  const QByteArray own = "[STATUS]\nSE=1\n[RECORD]\nHISCORE=0\n";
  const QString ini = programDir.filePath("Morvandelsik.ini");
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(own);
  file.close();
  Write("friend.replay", kFriendsGame);
  for (const QStringList& how : {QStringList{"--fast", "--out", "results"}, QStringList{}}) {
    SCOPED_TRACE(how.join(' ').toStdString());
    const Outcome run = Play(QStringList{"friend.replay"} + how);
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), own);
    file.close();
    // What the end of the file would have written is there to be checked.
    QFile out(QDir(workDir.filePath(how.isEmpty() ? "." : "results")).filePath("Morvandelsik.ini"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray written = out.readAll();
    EXPECT_TRUE(written.contains("SE=1")) << written.toStdString();
    EXPECT_FALSE(written.contains("HISCORE=0")) << written.toStdString();
  }
}

TEST_F(ReplayProcessTest, RealTimePlaybackWritesIntoTheCurrentFolder) {
  Write("short.replay", "morvandelsik-replay 1\n@0 menu STARTG\n@300 dump now.json\n");
  const Outcome run = Play({"short.replay"});
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  QFile dump(workDir.filePath("now.json"));
  ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
  EXPECT_TRUE(dump.readAll().contains("\"tick\":1300,"));
  EXPECT_EQ(Files(programDir.path()).count("Morvandelsik.ini"), 0u)
      << "without an end the settings stay untouched";
}

TEST_F(ReplayProcessTest, FilesThatCannotBePlayedEndWithStatusTwoNamingTheLine) {
  struct Case {
    QByteArray text;
    const char* message;
  };
  const Case cases[] = {
      {"morvandelsik-replay 1\n@0 menu STARTG\n@500 jump\n", "bad.replay:3: unknown event"},
      {"morvandelsik-replay 1\nwell 1 RRQ....\n", "bad.replay:2: bad cell letter"},
      {"morvandelsik-replay 1\nwell 3 R......\nwell 1 R......\n", "bad.replay:2: broken stack"},
      {"morvandelsik-replay 1\n@10 menu STARTG\n@5 menu STOPG\n", "bad.replay:3: time goes"},
  };
  for (const Case& c : cases) {
    Write("bad.replay", c.text);
    const Outcome run = Play({"bad.replay", "--fast", "--out", "results"});
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
  }
  const Outcome missing = Play({"missing.replay", "--fast"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_TRUE(missing.errors.contains("missing.replay")) << missing.errors.toStdString();
  EXPECT_EQ(Files(workDir.path()), std::set<std::string>{"bad.replay"})
      << "nothing else is written";
}

// Nothing but a regular file is read as a replay: a FIFO would hold the start for ever and a
// device would be read until memory runs out. An empty name is a mistake on the command line.
TEST_F(ReplayProcessTest, WhatIsNoFileIsRefusedAtOnceWithStatusTwo) {
  ASSERT_EQ(mkfifo(QFile::encodeName(workDir.filePath("fifo.replay")), 0600), 0);
  QDir(workDir.path()).mkdir("folder.replay");
  for (const QString& path :
       {QString("fifo.replay"), QString("/dev/zero"), QString("folder.replay"), QString()}) {
    const Outcome run = Play({path, "--fast"});
    EXPECT_EQ(run.status, path.isEmpty() ? kStatusUsage : kStatusBadReplay) << path.toStdString();
    EXPECT_FALSE(run.errors.isEmpty()) << path.toStdString();
  }
}

// A picture or dump never goes through a link, into a FIFO or over a folder, and a file that
// cannot be written leaves the old one whole: each ends the playback with status 1, as does an
// output folder that cannot be made.
TEST_F(ReplayProcessTest, OutputsThatCannotBeWrittenSafelyEndWithStatusOne) {
  Write("game.replay", kGame);
  Write("victim", "mine");
  const struct {
    const char* what;
    std::function<void()> make;
    const char* named;
  } cases[] = {
      {"link",
       [&] { QFile::link(workDir.filePath("victim"), workDir.filePath("results/state.json")); },
       "state.json"},
      {"FIFO", [&] { mkfifo(QFile::encodeName(workDir.filePath("results/state.json")), 0600); },
       "state.json"},
      {"folder", [&] { QDir(workDir.path()).mkpath("results/state.json"); }, "state.json"},
      {"output folder that is a file",
       [&] {
         QDir(workDir.filePath("results")).removeRecursively();
         Write("results", "a file");
       },
       "results"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(workDir.filePath("results"));
    QDir(workDir.filePath("results")).removeRecursively();
    QDir(workDir.path()).mkdir("results");
    c.make();
    const Outcome run = Play({"game.replay", "--fast", "--out", "results"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.errors.contains(c.named)) << run.errors.toStdString();
  }
  EXPECT_EQ(ReadAll(workDir.filePath("victim")), "mine");
}

TEST_F(ReplayProcessTest, FullDiskLeavesTheOldFilesWholeAndEndsWithStatusOne) {
  Write("game.replay", kGame);
  Write("state.json", "old dump");
  WriteAll(programDir.filePath("Morvandelsik.ini"), "[RECORD]\nHISCORE=4321\n");
  const Outcome run = PlayOnAFullDisk({"game.replay", "--fast"});
  EXPECT_EQ(run.status, 1) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("state.json")) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("settings")) << run.errors.toStdString();
  EXPECT_EQ(ReadAll(workDir.filePath("state.json")), "old dump");
  EXPECT_EQ(ReadAll(programDir.filePath("Morvandelsik.ini")), "[RECORD]\nHISCORE=4321\n");
}

// A FIFO as the settings file neither holds the start nor is replaced: playback reads the
// defaults and writes its settings into its output folder.
TEST_F(ReplayProcessTest, SettingsFileThatIsAFifoHoldsNothingUp) {
  Write("game.replay", kGame);
  const QString ini = programDir.filePath("Morvandelsik.ini");
  ASSERT_EQ(mkfifo(QFile::encodeName(ini), 0600), 0);
  QDir(workDir.path()).mkdir("results");
  const Outcome run = Play({"game.replay", "--fast", "--out", "results"});
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_FALSE(QFileInfo(ini).isFile());
  EXPECT_TRUE(QFileInfo(workDir.filePath("results/Morvandelsik.ini")).isFile());
}

TEST_F(ReplayProcessTest, ScreenshotIntoWhatIsNoFileFailsWithAMessage) {
  ASSERT_EQ(mkfifo(QFile::encodeName(workDir.filePath("shot.png")), 0600), 0);
  const Outcome run = Run({"--screenshot", "shot.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.errors.contains("shot.png")) << run.errors.toStdString();
}

}  // namespace
}  // namespace mv::test
