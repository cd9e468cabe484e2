// One copy of the game at a time, and the program run as a player or a script runs it.
#include "shell/files/single_instance.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "shell/window_fixture.h"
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

// Every user who may write the settings may lock them: the lock file is readable by all, whatever
// the umask, and one of theirs is locked through reading it.
TEST(SingleInstanceTest, LockFileIsReadableByEveryone) {
  QTemporaryDir dir;
  const QString path = dir.filePath(".Morvandelsik.ini.lock");
  const mode_t mask = umask(077);
  {
    SingleInstance first(path);
    EXPECT_TRUE(first.Acquire());
  }
  umask(mask);
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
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

// Two users and one settings file in a folder both may write: the second copy never takes the
// lock from the first, whoever started it, nor removes it.
class TwoUsersTest : public ProgramTest, public ::testing::WithParamInterface<int> {
 protected:
  QTemporaryDir home;

  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "acting as a second user takes root";
    ProgramTest::SetUp();
    for (const QString& shared : {folder.path(), home.path()})
      ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), static_cast<mode_t>(GetParam())), 0);
    QFile ini(Ini());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[RECORD]\nHISCORE=15500\n");
  }
  // The program run by the user nobody.
  void PrepareAsNobody(QProcess& p) {
    Prepare(p, {}, home.path());
    QProcessEnvironment env = p.processEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    p.setProcessEnvironment(env);
    p.setArguments({"--reuid=nobody", "--regid=nogroup", "--clear-groups", program});
    p.setProgram("setpriv");
  }
  static ino_t Inode(const QString& path) {
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
  }
};

TEST_P(TwoUsersTest, SecondUsersCopyEndsAtOnceAndLeavesTheLock) {
  QProcess first;
  Prepare(first);
  first.start();
  ASSERT_TRUE(Holds(first));
  const ino_t lock = Inode(Lock());
  QProcess second;
  PrepareAsNobody(second);
  second.start();
  ASSERT_TRUE(second.waitForFinished(test::kPatienceMs));
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(Inode(Lock()), lock) << "the lock held stays where it is";
  Stop(first);
}

// A lock file another user keeps to themselves (as an older copy made it) may be held right now:
// the copy that cannot open it plays but never writes the settings, and leaves the lock.
TEST_P(TwoUsersTest, LockThatCannotBeOpenedIsLeftAndNothingIsSaved) {
  const int held = open(QFile::encodeName(Lock()).constData(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(fchmod(held, 0600), 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  const ino_t lock = Inode(Lock());
  QProcess second;
  PrepareAsNobody(second);
  QByteArray errors;
  second.start();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        errors += second.readAllStandardError();
        return errors.contains("lock file");
      },
      test::kPatienceMs))
      << errors.toStdString();
  second.terminate();
  ASSERT_TRUE(second.waitForFinished(test::kPatienceMs));
  EXPECT_EQ(Inode(Lock()), lock);
  EXPECT_EQ(test::ReadAll(Ini()), "[RECORD]\nHISCORE=15500\n");
  close(held);
}

INSTANTIATE_TEST_SUITE_P(SharedFolders, TwoUsersTest, ::testing::Values(0777, 01777));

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
