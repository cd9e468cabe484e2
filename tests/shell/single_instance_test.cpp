// One copy of the game at a time, and the program run as a player or a script runs it.
#include "shell/files/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "support/patience.h"

namespace mv {
namespace {

TEST(SingleInstanceTest, SecondHolderIsRefusedUntilTheFirstIsGone) {
  QTemporaryDir dir;
  const QString path = dir.filePath("morvandelsik.lock");
  {
    SingleInstance first(path);
    ASSERT_TRUE(first.Acquire());
    SingleInstance second(path);
    EXPECT_FALSE(second.Acquire());
  }
  SingleInstance later(path);
  EXPECT_TRUE(later.Acquire());
}

TEST(SingleInstanceTest, NoPlaceForTheLockDoesNotStopTheGame) {
  SingleInstance nowhere(QStringLiteral("/nonexistent-folder/morvandelsik.lock"));
  EXPECT_TRUE(nowhere.Acquire());
}

// Only a live copy holds the lock: anything left in its place is replaced, and the lock taken
// then is a real one.
TEST(SingleInstanceTest, WhateverIsLeftInTheLocksPlaceIsReplaced) {
  const struct {
    const char* what;
    std::function<void(const QString&)> make;
  } cases[] = {
      {"empty file",
       [](const QString& p) {
         QFile f(p);
         f.open(QIODevice::WriteOnly);
       }},
      {"garbage",
       [](const QString& p) {
         QFile f(p);
         f.open(QIODevice::WriteOnly);
         f.write("\x01\xFFnot a lock\n\n\n");
       }},
      {"folder", [](const QString& p) { QDir().mkdir(p); }},
      {"dangling link", [](const QString& p) { QFile::link(p + ".gone", p); }},
      {"FIFO", [](const QString& p) { mkfifo(QFile::encodeName(p), 0600); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath("morvandelsik.lock");
    c.make(path);
    SingleInstance first(path);
    EXPECT_TRUE(first.Acquire());
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    SingleInstance second(path);
    EXPECT_FALSE(second.Acquire());
  }
}

// The program copied into a folder of its own, as a player unpacks it, with its own runtime
// folder for the lock.
class ProgramTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  QTemporaryDir runtime;
  QString program;

  void SetUp() override {
    program = folder.filePath("morvandelsik");
    ASSERT_TRUE(QFile::copy(QStringLiteral(MORVANDELSIK_BINARY), program));
  }
  QString Ini() const { return folder.filePath("Morvandelsik.ini"); }
  QString Lock() const { return runtime.filePath("morvandelsik.lock"); }

  void Prepare(QProcess& p, const QStringList& args = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_CONFIG_HOME", runtime.filePath("config"));
    p.setProcessEnvironment(env);
    p.setProgram(program);
    p.setArguments(args);
  }
  // The copy holds the lock once its process id stands in the lock file.
  bool Holds(const QProcess& p) {
    return QTest::qWaitFor(
        [&] {
          QFile f(Lock());
          return f.open(QIODevice::ReadOnly) &&
                 f.readLine().trimmed().toLongLong() == p.processId();
        },
        test::kPatienceMs);
  }
  void Stop(QProcess& p) {
    p.kill();
    p.waitForFinished(test::kPatienceMs);
  }
};

TEST_F(ProgramTest, SecondCopyEndsAtOnceAndTouchesNothing) {
  QFile ini(Ini());
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[RECORD]\nHISCORE=4321\n");
  ini.close();
  const QDateTime stamp = QFileInfo(Ini()).lastModified();

  QProcess first;
  Prepare(first);
  first.start();
  ASSERT_TRUE(Holds(first));

  QProcess second;
  Prepare(second);
  second.start();
  ASSERT_TRUE(second.waitForFinished(test::kPatienceMs));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running) << "the running copy is unaffected";
  QFile again(Ini());
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), "[RECORD]\nHISCORE=4321\n");
  EXPECT_EQ(QFileInfo(Ini()).lastModified(), stamp);
  Stop(first);
}

TEST_F(ProgramTest, LockOfACrashedCopyDoesNotBlockTheNextStart) {
  QProcess crashed;
  Prepare(crashed);
  crashed.start();
  ASSERT_TRUE(Holds(crashed));
  Stop(crashed);
  ASSERT_TRUE(QFile::exists(Lock())) << "a killed copy leaves its lock behind";

  QProcess next;
  Prepare(next);
  next.start();
  EXPECT_TRUE(Holds(next));
  Stop(next);
}

TEST_F(ProgramTest, DamagedLockDoesNotBlockTheStart) {
  QFile damaged(Lock());
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.close();
  QProcess next;
  Prepare(next);
  next.start();
  EXPECT_TRUE(Holds(next));
  Stop(next);
}

TEST_F(ProgramTest, ScreenshotWritesTheClientAreaAndNoSettings) {
  QProcess shot;
  Prepare(shot, {"--screenshot", folder.filePath("start.png")});
  shot.start();
  ASSERT_TRUE(shot.waitForFinished(test::kPatienceMs));
  EXPECT_EQ(shot.exitCode(), 0) << shot.readAllStandardError().toStdString();
  const QImage image(folder.filePath("start.png"));
  EXPECT_EQ(image.size(), QSize(161, 331));
  EXPECT_FALSE(QFile::exists(Ini()));
}

TEST_F(ProgramTest, HelpNeedsNoDisplay) {
  QProcess help;
  Prepare(help, {"--help"});
  QProcessEnvironment env = help.processEnvironment();
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  help.setProcessEnvironment(env);
  help.start();
  ASSERT_TRUE(help.waitForFinished(test::kPatienceMs));
  EXPECT_EQ(help.exitCode(), 0);
  EXPECT_TRUE(help.readAllStandardOutput().contains("--screenshot"));
}

}  // namespace
}  // namespace mv
