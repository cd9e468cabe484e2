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

// A folder with files in it cannot be replaced: the folder that holds the lock is locked instead,
// so two copies still never share the settings.
TEST(SingleInstanceTest, WhatCannotBeReplacedLocksTheFolderInstead) {
  QTemporaryDir dir;
  const QString path = dir.filePath("morvandelsik.lock");
  QDir().mkpath(path);
  QFile kept(path + "/kept");
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  SingleInstance first(path);
  EXPECT_TRUE(first.Acquire());
  SingleInstance second(path);
  EXPECT_FALSE(second.Acquire());
  EXPECT_TRUE(kept.exists()) << "nothing of the folder is touched";
}

// The lock belongs to the settings file: a link to it, or its folder named another way, leads to
// the same lock.
TEST(SingleInstanceTest, EveryNameOfOneSettingsFileMeetsOneLock) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("real");
  const QString ini = dir.filePath("real/Morvandelsik.ini");
  QFile::link(dir.filePath("real"), dir.filePath("alias"));
  QFile::link(ini, dir.filePath("link.ini"));
  SingleInstance first(SingleInstance::LockPathFor(ini));
  ASSERT_TRUE(first.Acquire());
  for (const char* other :
       {"alias/Morvandelsik.ini", "link.ini", "real/../real/Morvandelsik.ini"}) {
    SingleInstance second(SingleInstance::LockPathFor(dir.filePath(other)));
    EXPECT_FALSE(second.Acquire()) << other;
  }
  SingleInstance elsewhere(SingleInstance::LockPathFor(dir.filePath("other/Morvandelsik.ini")));
  EXPECT_TRUE(elsewhere.Acquire()) << "another settings file has a lock of its own";
}

// The program copied into a folder of its own, as a player unpacks it, with its own runtime
// folder.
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
  QString Lock() const { return folder.filePath(".Morvandelsik.ini.lock"); }

  void Prepare(QProcess& p, const QStringList& args = {}, const QString& runtimeDir = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("XDG_RUNTIME_DIR", runtimeDir.isEmpty() ? runtime.path() : runtimeDir);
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

// Two copies that share the settings file are one too many, even when their runtime folders
// differ.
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

  QTemporaryDir otherRuntime;
  QProcess second;
  Prepare(second, {}, otherRuntime.path());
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

// A save cut short by a kill leaves its temporary; the next copy to hold the lock removes it.
TEST_F(ProgramTest, TemporariesOfAnInterruptedSaveGoAtTheNextStart) {
  const QString left = folder.filePath(".Morvandelsik.ini.q7X2ab");
  QFile file(left);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QProcess next;
  Prepare(next);
  next.start();
  ASSERT_TRUE(Holds(next));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(left); }, test::kPatienceMs));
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
