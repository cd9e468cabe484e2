// The program playing replay files: its exit status, its messages, and the files it touches.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <set>
#include <string>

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

  Outcome Play(const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("HOME", workDir.filePath("home"));
    env.insert("XDG_CONFIG_HOME", workDir.filePath("home/.config"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir.path());
    p.start(Program(), QStringList{"--play"} + arguments);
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
  EXPECT_TRUE(missing.errors.contains("cannot read missing.replay"));
  EXPECT_EQ(Files(workDir.path()), std::set<std::string>{"bad.replay"})
      << "nothing else is written";
}

}  // namespace
}  // namespace mv::test
