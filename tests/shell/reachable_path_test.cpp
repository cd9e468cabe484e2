// Names that are not valid UTF-8 stay reachable through the toolkit's file calls: what exists
// by a descriptor, what is yet to be made through its folder's.
#include "shell/files/reachable_path.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/files/atomic_save.h"

namespace mv::test {
namespace {

class ReachablePathTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::string Bytes(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
  QString Reach(const std::string& name) const {
    return ReachablePath(QByteArray::fromStdString(Bytes(name)));
  }
};

TEST_F(ReachablePathTest, TextThatSurvivesIsKept) {
  EXPECT_EQ(Reach("plain.replay"), dir.filePath("plain.replay"));
}

TEST_F(ReachablePathTest, WhatExistsIsReadThroughItsDescriptor) {
  std::ofstream(Bytes("r-\xfe.replay")) << "moves";
  QFile file(Reach("r-\xfe.replay"));
  EXPECT_TRUE(file.fileName().startsWith("/proc/self/fd/")) << file.fileName().toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "moves");
}

// A file, and folders within folders, that the program is to make in a folder of such a name;
// a file there that a save replaces.
TEST_F(ReachablePathTest, WhatIsYetToBeMadeIsMadeInTheRightFolder) {
  std::filesystem::create_directory(Bytes("w-\xfd"));
  std::ofstream(Bytes("w-\xfd/old.replay")) << "old";
  EXPECT_TRUE(SaveAtomically(Reach("w-\xfd/old.replay"), "new", {}, nullptr));
  EXPECT_EQ(std::ifstream(Bytes("w-\xfd/old.replay")).get(), 'n');
  QFile file(Reach("w-\xfd/new.replay"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
  file.write("made");
  file.close();
  EXPECT_TRUE(std::filesystem::is_regular_file(Bytes("w-\xfd/new.replay")));
  EXPECT_TRUE(SaveAtomically(Reach("w-\xfd/saved.replay"), "saved", {}, nullptr));
  EXPECT_TRUE(std::filesystem::is_regular_file(Bytes("w-\xfd/saved.replay")));
  EXPECT_TRUE(QDir().mkpath(Reach("w-\xfd/out/pictures")));
  EXPECT_TRUE(std::filesystem::is_directory(Bytes("w-\xfd/out/pictures")));
}

// A new name that is itself no text cannot be given to the toolkit: it stays as the text makes
// it, not a path into some other folder.
TEST_F(ReachablePathTest, ANewNameThatIsNoTextStaysText) {
  std::filesystem::create_directory(Bytes("w-\xfd"));
  EXPECT_FALSE(Reach("w-\xfd/n-\xfc").startsWith("/proc/self/fd/"));
  EXPECT_FALSE(Reach("gone-\xfb/new.replay").startsWith("/proc/self/fd/"));
}

}  // namespace
}  // namespace mv::test
