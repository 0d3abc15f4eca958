/*
 * Checks path splitting, the program and settings folders, folder creation and deletion, and
 * time-stamped ids. The settings test changes environment variables and an override shared by the
 * whole process, so it saves the variables first and puts them back at the end. The file tests
 * work on real files inside a TempDir, comparing the disk before and after each call. The id test
 * feeds a hand-set clock to one generator, then takes two ids from MakeTimeStampId.
 */
#include "geometry/util/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "geometry/util/Settings.h"
#include "geometry/util/TimeStampId.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

TEST(Paths, SplittingAndExtensions) {
  // Drive starts as "x" so that the empty result proves the call overwrites it.
  std::string drive = "x", dir, name, ext, folder;
  ASSERT_TRUE(SplitPathWide("/d/plan.rev.jww", drive, dir, name, ext, folder));
  EXPECT_EQ(drive, "");
  EXPECT_EQ(dir, "/d/");
  EXPECT_EQ(name, "plan.rev");
  EXPECT_EQ(ext, ".jww");
  EXPECT_EQ(folder, "/d/");
  ASSERT_TRUE(SplitPathWide("plan", drive, dir, name, ext, folder));
  // The bars let one comparison show that both folder and extension come back empty, with nothing
  // left from the previous call.
  EXPECT_EQ(dir + "|" + name + "|" + ext, "|plan|");

  EXPECT_EQ(GetFileBaseName("D:\\dwg\\plan.rev.jww"), "plan.rev");
  EXPECT_EQ(GetFileBaseName("/home/u/図面.jww"), "図面");
  EXPECT_EQ(GetFileBaseName("C:plan.jww"), "plan");
  EXPECT_EQ(GetFileBaseName("noext"), "noext");

  EXPECT_EQ(ReplaceExtension("/img/a.jpg", ".bmp"), "/img/a.bmp");
  EXPECT_EQ(ReplaceExtension("/img/a", ".bmp"), "/img/a.bmp");
  // Only a dot in the last part counts, so "/a.b" stays whole. The new extension is inserted as
  // given, with no dot added and no length limit reached at 5000 characters.
  EXPECT_EQ(ReplaceExtension("/a.b/c.d", std::string(5000, 'e')), "/a.b/c" + std::string(5000, 'e'));
  // A path without a file name gives an empty result, not a file called ".bmp".
  EXPECT_EQ(ReplaceExtension("/img/", ".bmp"), "");
  EXPECT_EQ(ReplaceExtension("", ".bmp"), "");
}

TEST(Paths, ProgramFolderAndSettingsFolders) {
  std::string folder, drive, dir, name, ext;
  ASSERT_TRUE(GetModulePathParts(folder, drive, dir, name, ext));
  EXPECT_EQ(name, "util_tests");
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.front(), '/');
  EXPECT_EQ(folder.back(), '/');
  EXPECT_EQ(GetDataFolder(), folder + "TextData/");
  EXPECT_EQ(GetDataFilePath("kikai2.csv"), folder + "TextData/kikai2.csv");

  // The environment decides unless an override is set; the real user
  // folder is never touched.
  auto saved = [](const char* n) -> std::optional<std::string> {
    // The text is copied because a later setenv or unsetenv can invalidate the pointer from
    // getenv.
    const char* v = std::getenv(n);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto xdg = saved("XDG_CONFIG_HOME"), home = saved("HOME");
  struct Env {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // A null entry means the variable is unset, which differs from empty. An empty or relative
  // XDG_CONFIG_HOME falls back to HOME; a trailing slash is not doubled.
  const Env cases[] = {
      {"/x/cfg", "/h", "/x/cfg/util_tests/TextData/"},
      {"/x/cfg/", "/h", "/x/cfg/util_tests/TextData/"},
      {"", "/h", "/h/.config/util_tests/TextData/"},
      {"relative", "/h", "/h/.config/util_tests/TextData/"},
      {nullptr, "/h", "/h/.config/util_tests/TextData/"},
      {nullptr, nullptr, ""},  // no folder at all rather than the root or the current folder
      {nullptr, "", ""},
      {"/", nullptr, ""},
  };
  for (const Env& c : cases) {
    SCOPED_TRACE(c.expected);
    c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(GetSettingsFolder(), c.expected);
    // With no settings folder the file path is empty too, rather than a bare "view.txt" that would
    // land in the current folder.
    EXPECT_EQ(GetSettingsFilePath("view.txt"), *c.expected ? std::string(c.expected) + "view.txt" : "");
  }
  SetSettingsRootOverride("/tmp/root");
  EXPECT_EQ(GetSettingsFolder(), "/tmp/root/util_tests/TextData/");
  SetSettingsRootOverride("");
  // A variable that was unset before is unset again, not left as an empty string.
  xdg ? setenv("XDG_CONFIG_HOME", xdg->c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
}

TEST(Paths, FileExistsIsALiteralTest) {
  testsupport::TempDir dir;
  WriteFileBytes(dir / "a.txt", "x");
  EXPECT_TRUE(FileExists((dir / "a.txt").string()));
  EXPECT_TRUE(FileExists(dir.path().string()));
  // As a pattern this would match a.txt, so false shows that wildcards are not expanded.
  EXPECT_FALSE(FileExists((dir / "*").string()));
  EXPECT_FALSE(FileExists((dir / "?.txt").string()));
  EXPECT_FALSE(FileExists((dir / "b.txt").string()));
  EXPECT_FALSE(FileExists(""));
}

TEST(Paths, CreateDirectoryTree) {
  testsupport::TempDir dir;
  const std::string base = dir.path().string();
  EXPECT_TRUE(CreateDirectoryTree(""));
  EXPECT_TRUE(CreateDirectoryTree(base + "/a/b/c/"));
  EXPECT_TRUE(fs::is_directory(base + "/a/b/c"));
  EXPECT_TRUE(CreateDirectoryTree(base + "//a//b/c"));  // all there already
  WriteFileBytes(base + "/f", "x");
  // The file f stands where a folder is needed, so creation fails and leaves nothing below it.
  EXPECT_FALSE(CreateDirectoryTree(base + "/f/g/h"));
  EXPECT_FALSE(fs::exists(base + "/f/g"));
}

TEST(Paths, DeleteFolderTreeStaysInsideItsFolder) {
  testsupport::TempDir dir;
  const fs::path tree = dir / "tree";
  const fs::path outside = dir / "outside";
  fs::create_directories(tree / "sub" / "deeper");
  fs::create_directories(outside);
  WriteFileBytes(tree / "a.bmp", "a");
  WriteFileBytes(tree / "sub" / "deeper" / "b.gz", "b");
  WriteFileBytes(outside / "keep.txt", "keep");
  // Links inside the tree point outside it; deleting the tree must remove the links but leave
  // keep.txt.
  fs::create_directory_symlink(outside, tree / "sub" / "link-to-folder");
  fs::create_symlink(outside / "keep.txt", tree / "link-to-file");
  fs::create_directory_symlink(tree, dir / "link-to-tree");

  EXPECT_FALSE(DeleteFolderTree((dir / "link-to-tree").string()));  // a link is not followed
  EXPECT_FALSE(DeleteFolderTree((dir / "link-to-tree").string() + "/"));
  // This path resolves to the tree itself, yet it is refused because of its ".." parts.
  EXPECT_FALSE(DeleteFolderTree((tree / "sub" / ".." / "..").string() + "/tree"));
  EXPECT_FALSE(DeleteFolderTree(""));
  EXPECT_FALSE(DeleteFolderTree("/"));
  EXPECT_TRUE(fs::exists(tree / "a.bmp"));

  EXPECT_TRUE(DeleteFolderTree(tree.string() + "/"));
  EXPECT_FALSE(fs::exists(tree));
  EXPECT_EQ(ReadFileBytes(outside / "keep.txt"), "keep");
  EXPECT_FALSE(DeleteFolderTree(tree.string()));  // missing
}

TEST(TimeStampId, KeepsItsFormAndNeverRepeats) {
  std::tm t{};
  t.tm_year = 2023 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 31;
  t.tm_hour = 23;
  t.tm_min = 59;
  t.tm_sec = 58;
  TimeStampIdGenerator ids;
  // A time later than the last id is used as it is; otherwise the id is the last one plus a
  // second. So the repeated 23:59:58 gives 23:59:59, then midnight of the next year.
  EXPECT_EQ(ids.Next(t), "TORM20231231235958");
  EXPECT_EQ(ids.Next(t), "TORM20231231235959");  // same second
  EXPECT_EQ(ids.Next(t), "TORM20240101000000");  // carries into the next year
  t.tm_hour = 10;                                 // the clock went back
  EXPECT_EQ(ids.Next(t), "TORM20240101000001");
  t.tm_year = 2024 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 2;
  // January 2 at 10:59:58 is past the last id, so the clock's own time is used again.
  EXPECT_EQ(ids.Next(t), "TORM20240102105958");

  const std::string a = MakeTimeStampId(), b = MakeTimeStampId();
  for (const std::string& id : {a, b}) {
    EXPECT_EQ(id.size(), 18u) << id;
    EXPECT_EQ(id.rfind("TORM", 0), 0u) << id;
    EXPECT_EQ(id.find_first_not_of("0123456789", 4), std::string::npos) << id;
  }
  // With a fixed prefix and 14 digits from year down to second, text order is time order, even for
  // two calls within one second.
  EXPECT_LT(a, b);
}

}  // namespace
