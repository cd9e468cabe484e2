// Writing whole files: the old file or the new one, never a part, and nothing replaced that is
// not a regular file.
#include "shell/files/atomic_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "shell/file_size_limit.h"
#include "shell/window_fixture.h"

namespace mv::test {
namespace {

class AtomicSaveTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Path(const char* name) const { return dir.filePath(name); }
  QStringList Entries() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
};

TEST_F(AtomicSaveTest, ReplacesARegularFileWholeAndMakesAMissingOne) {
  WriteAll(Path("old.json"), "old");
  EXPECT_TRUE(SaveAtomically(Path("old.json"), "new contents"));
  EXPECT_TRUE(SaveAtomically(Path("new.json"), "made"));
  EXPECT_EQ(ReadAll(Path("old.json")), "new contents");
  EXPECT_EQ(ReadAll(Path("new.json")), "made");
  EXPECT_EQ(Entries(), (QStringList{"new.json", "old.json"}));
}

TEST_F(AtomicSaveTest, CalledOffAtTheLastMomentLeavesTheOldFile) {
  WriteAll(Path("a.ini"), "[RECORD]\nHISCORE=99999\n");
  SaveOptions options;
  options.mayCommit = [] { return false; };
  EXPECT_FALSE(SaveAtomically(Path("a.ini"), "[RECORD]\nHISC", options));
  EXPECT_EQ(ReadAll(Path("a.ini")), "[RECORD]\nHISCORE=99999\n");
  EXPECT_EQ(Entries(), QStringList{"a.ini"}) << "no half-written file is left behind";
}

TEST_F(AtomicSaveTest, FullDiskFailsWithAReasonAndLeavesTheOldFile) {
  WriteAll(Path("a.ini"), "[RECORD]\nHISCORE=4321\n");
  QString error;
  {
    const FileSizeLimit full(4);
    EXPECT_FALSE(SaveAtomically(Path("a.ini"), "[RECORD]\nHISCORE=98765\n", {}, &error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadAll(Path("a.ini")), "[RECORD]\nHISCORE=4321\n");
  EXPECT_EQ(Entries(), QStringList{"a.ini"});
}

// A link, a FIFO or a folder where the output goes is refused with a reason and left alone, and
// nothing is written through a link to the file outside.
TEST_F(AtomicSaveTest, RefusesToReplaceWhatIsNotARegularFile) {
  QTemporaryDir outside;
  const QString victim = outside.filePath(".bashrc");
  WriteAll(victim, "mine");
  const struct {
    const char* name;
    std::function<void(const QString&)> make;
  } cases[] = {
      {"link.json", [&](const QString& p) { QFile::link(victim, p); }},
      {"dangling.json", [&](const QString& p) { QFile::link(outside.filePath("none"), p); }},
      {"fifo.json", [](const QString& p) { mkfifo(QFile::encodeName(p), 0600); }},
      {"folder.json", [](const QString& p) { QDir().mkdir(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Path(c.name);
    c.make(path);
    const QFileInfo before(path);
    QString error;
    EXPECT_FALSE(SaveAtomically(path, "{}", {}, &error));
    EXPECT_FALSE(error.isEmpty());
    const QFileInfo after(path);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.isFile(), before.isFile());
  }
  EXPECT_EQ(ReadAll(victim), "mine");
  EXPECT_FALSE(QFileInfo::exists(outside.filePath("none")));
  EXPECT_EQ(Entries().size(), 4);
}

// The settings file may be the player's link to a file kept elsewhere: that file is written.
TEST_F(AtomicSaveTest, FollowsALinkOnlyWhenAsked) {
  QTemporaryDir elsewhere;
  const QString real = elsewhere.filePath("kept.ini");
  WriteAll(real, "old");
  QFile::link(real, Path("Morvandelsik.ini"));
  SaveOptions options;
  options.followLink = true;
  EXPECT_TRUE(SaveAtomically(Path("Morvandelsik.ini"), "new", options));
  EXPECT_TRUE(QFileInfo(Path("Morvandelsik.ini")).isSymLink());
  EXPECT_EQ(ReadAll(real), "new");
}

}  // namespace
}  // namespace mv::test
