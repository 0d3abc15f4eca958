#include "platform/FileIo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/TestSupport.h"

namespace {

TEST(FileIo, AtomicWriteReplacesAndReadsBack) {
  testsupport::TempDir dir;
  std::string path = (dir / "a.bin").string();
  std::string err;
  ASSERT_TRUE(WriteFileAtomic(path, std::string("one\0two", 7), &err)) << err;
  ASSERT_TRUE(WriteFileAtomic(path, "second", &err)) << err;
  std::string back;
  ASSERT_TRUE(ReadWholeFile(path, &back, &err));
  EXPECT_EQ(back, "second");
  // No temporary files are left behind.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST(FileIo, SavingThroughALinkReplacesTheFileItPointsTo) {
  // A drawing opened through a link is saved into the linked file, with its
  // permissions; the link stays a link.
  testsupport::TempDir dir;
  std::filesystem::create_directory(dir / "project");
  const auto real = dir / "project" / "plan.jww";
  testsupport::WriteFileBytes(real, "old");
  ::chmod(real.c_str(), 0640);
  std::filesystem::create_symlink("project/plan.jww", dir / "current.jww");
  std::string err;
  ASSERT_TRUE(WriteFileAtomic((dir / "current.jww").string(), "new", &err)) << err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "current.jww"));
  EXPECT_EQ(testsupport::ReadFileBytes(real), "new");
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir / "project")) entries += e.exists();
  EXPECT_EQ(entries, 1) << "no temporary file is left beside the linked file";
}

TEST(FileIo, FailedWriteKeepsThePreviousFile) {
  testsupport::TempDir dir;
  std::string path = (dir / "keep.bin").string();
  std::string err;
  ASSERT_TRUE(WriteFileAtomic(path, "old", &err));
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  ::chmod(dir.path().c_str(), 0500);
  EXPECT_FALSE(WriteFileAtomic(path, "new", &err));
  EXPECT_FALSE(err.empty());
  ::chmod(dir.path().c_str(), 0700);
  std::string back;
  ASSERT_TRUE(ReadWholeFile(path, &back, &err));
  EXPECT_EQ(back, "old");
}

TEST(FileIo, FailedRenameLeavesNoTemporaryFile) {
  testsupport::TempDir dir;
  // The target is a folder with a file in it: the rename must fail.
  std::filesystem::create_directory(dir / "target");
  testsupport::WriteFileBytes(dir / "target" / "inside", "x");
  std::string err;
  EXPECT_FALSE(WriteFileAtomic((dir / "target").string(), "data", &err));
  EXPECT_NE(err.find("cannot replace"), std::string::npos) << err;
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists();
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "target" / "inside"), "x");
}

TEST(FileIo, ReadRefusesMissingFoldersAndOversizedFiles) {
  testsupport::TempDir dir;
  std::string out, err;
  EXPECT_FALSE(ReadWholeFile((dir / "missing").string(), &out, &err));
  EXPECT_FALSE(ReadWholeFile(dir.path().string(), &out, &err));
  std::string path = (dir / "big").string();
  ASSERT_TRUE(WriteFileAtomic(path, std::string(100, 'x'), &err));
  EXPECT_FALSE(ReadWholeFile(path, &out, &err, 99));
  EXPECT_NE(err.find("too large"), std::string::npos);
  EXPECT_TRUE(ReadWholeFile(path, &out, &err, 100));
  // A named pipe is refused at once instead of waiting for a writer.
  const std::string pipe = (dir / "pipe.jww").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(ReadWholeFile(pipe, &out, &err));
  EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
}

}  // namespace
