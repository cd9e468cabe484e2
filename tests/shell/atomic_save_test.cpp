// Writing whole files: the old file or the new one, never a part, and nothing replaced that is
// not a regular file.
#include "shell/files/atomic_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>

#include "shell/file_size_limit.h"
#include "shell/files/reachable_path.h"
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

// What saves cut short by kills left beside the file goes; nothing else does.
TEST_F(AtomicSaveTest, InterruptedSavesAreRemovedAndNothingElse) {
  WriteAll(Path("a.ini"), "[RECORD]\nHISCORE=4321\n");
  for (const char* left : {".a.ini.Ab12Cz", ".a.ini.000000"}) WriteAll(Path(left), "[REC");
  const QStringList kept{".a.ini.Ab12C",  ".a.ini.Ab12Cz9", ".a.ini.lock",
                         ".a.ini.Ab-2Cz", ".b.ini.Ab12Cz",  "a.ini.Ab12Cz"};
  for (const QString& name : kept) WriteAll(dir.filePath(name), "mine");
  QDir(dir.path()).mkdir(".a.ini.folder");
  QFile::link(Path("a.ini"), Path(".a.ini.linked"));
  QFile::link(Path("a.ini"), Path("link.ini"));
  RemoveInterruptedSaves(Path("link.ini"));
  QStringList expected = kept + QStringList{".a.ini.folder", ".a.ini.linked", "a.ini", "link.ini"};
  QStringList entries = Entries();
  entries.sort();
  expected.sort();
  EXPECT_EQ(entries, expected);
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

// Whether a save could be made is known before there is anything to save, and nothing is left.
TEST_F(AtomicSaveTest, TellsBeforehandWhetherASaveCanBeMade) {
  WriteAll(Path("old.replay"), "old");
  QDir().mkdir(Path("folder.replay"));
  EXPECT_TRUE(CanSave(Path("old.replay")));
  EXPECT_TRUE(CanSave(Path("new.replay")));
  for (const QString& refused :
       {Path("folder.replay"), Path("missing/new.replay"), QStringLiteral("/dev/full")}) {
    QString error;
    EXPECT_FALSE(CanSave(refused, &error)) << refused.toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_EQ(ReadAll(Path("old.replay")), "old");
  EXPECT_EQ(Entries(), (QStringList{"folder.replay", "old.replay"}));
}

// Every name a file may have can be saved, up to the longest in bytes, in one-byte characters and
// in three-byte ones; its temporary is shortened to fit.
TEST_F(AtomicSaveTest, NamesUpToTheLongestAreSaved) {
  for (int bytes = 246; bytes <= 255; ++bytes) {
    for (const QString& unit : {QStringLiteral("a"), QStringLiteral("\u3042")}) {
      const int size = static_cast<int>(QFile::encodeName(unit).size());
      const QString path = dir.filePath(unit.repeated((bytes - 4) / size) +
                                        QStringLiteral("a").repeated((bytes - 4) % size) + ".png");
      ASSERT_EQ(QFile::encodeName(QFileInfo(path).fileName()).size(), bytes);
      QString error;
      EXPECT_TRUE(SaveAtomically(path, "picture", {}, &error))
          << bytes << " " << error.toStdString();
      EXPECT_EQ(ReadAll(path), "picture");
      EXPECT_TRUE(QFile::remove(path));
    }
  }
  EXPECT_TRUE(Entries().isEmpty());
}

// A file that exists under a name that is no valid UTF-8 is reached through a descriptor: it is
// replaced under its own name, and shown as the player wrote it.
TEST_F(AtomicSaveTest, ReplacesAFileWhoseNameIsNoUtf8) {
  const QByteArray name = QFile::encodeName(Path("rec-")) + "\xff.replay";
  std::FILE* old = std::fopen(name.constData(), "w");
  ASSERT_NE(old, nullptr);
  std::fputs("old", old);
  std::fclose(old);
  const QString reached = ReachablePath(name);
  ASSERT_TRUE(IsReachedByDescriptor(reached));
  QString error;
  EXPECT_TRUE(SaveAtomically(reached, "new", {}, &error)) << error.toStdString();
  std::FILE* f = std::fopen(name.constData(), "r");
  ASSERT_NE(f, nullptr);
  char text[8] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text, f), 3u);
  std::fclose(f);
  EXPECT_STREQ(text, "new");
  EXPECT_EQ(ShownPath(reached), Path("rec-") + QChar(0xFFFD) + ".replay");
  const std::filesystem::directory_iterator entries(dir.path().toStdString());
  EXPECT_EQ(std::distance(begin(entries), end(entries)), 1) << "no temporary is left";
  std::remove(name.constData());  // the toolkit cannot name it to remove it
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
