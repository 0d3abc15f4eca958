/*
 * Checks that a save either replaces its target whole or leaves the old content, and that the user
 * gets an exact reason when it fails. Each test works in its own temporary folder and looks at the
 * results on disk: content, permissions, file type and the names left in the folder. Most saves go
 * through WriteFileAtomic; the tests of single steps drive AtomicFileWriter through Open, Write,
 * an optional Prepare and Commit. Write faults and the file size limit belong to the process
 * rather than to a writer, so one test resets the fault and another sets the limit in a child
 * process.
 */
#include "platform/FileIo.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "support/TestSupport.h"

namespace {

TEST(FileIo, AtomicWriteReplacesAndReadsBack) {
  testsupport::TempDir dir;
  std::string path = (dir / "a.bin").string();
  std::string err;
  // The length 7 counts the zero byte in the middle; without it the string would end at "one". The
  // second text is one byte shorter, so a write over the old bytes without cutting the file would
  // show a leftover byte.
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
  // The link's target is relative and is taken from the folder holding the link, not from the
  // working directory.
  std::filesystem::create_symlink("project/plan.jww", dir / "current.jww");
  std::string err;
  ASSERT_TRUE(WriteFileAtomic((dir / "current.jww").string(), "new", &err)) << err;
  // A rename onto the link's own path would turn it into a regular file and leave the old drawing
  // untouched in the project folder.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "current.jww"));
  EXPECT_EQ(testsupport::ReadFileBytes(real), "new");
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  // The mask drops the file type bits of st_mode, so only the permission bits are compared.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir / "project")) entries += e.exists();
  EXPECT_EQ(entries, 1) << "no temporary file is left beside the linked file";
}

TEST(FileIo, SavingThroughALinkToAFileNotThereYetMakesThatFileAndKeepsTheLinks) {
  // Each link's relative target is taken from the link's own folder, along
  // a chain of links; a loop of links is refused, naming the path given.
  testsupport::TempDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir / "a" / "b");
  fs::create_directories(dir / "project");
  fs::create_symlink("new1.jww", dir / "l2.jww");
  fs::create_symlink("b/next.jww", dir / "a" / "first.jww");
  // Taken from a/b, the two steps up lead to the temporary folder and then down to
  // project/end.jww. Taken from the folder of the first link, a, they would leave the temporary
  // folder.
  fs::create_symlink("../../project/end.jww", dir / "a" / "b" / "next.jww");
  fs::create_symlink("loop2.jww", dir / "loop1.jww");
  fs::create_symlink("loop1.jww", dir / "loop2.jww");
  struct Case {
    const char* name;
    fs::path link;
    fs::path made;
  };
  const Case cases[] = {
      {"a link beside its missing target", dir / "l2.jww", dir / "new1.jww"},
      {"a chain of relative links through other folders", dir / "a" / "first.jww", dir / "project" / "end.jww"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string resolved;
    ASSERT_TRUE(FollowLinks(c.link.string(), &resolved));
    // weakly_canonical is needed because the file does not exist yet: it resolves the part of the
    // path that is there and appends the rest, where canonical would fail.
    EXPECT_EQ(resolved, fs::weakly_canonical(c.made).string());
    std::string err;
    ASSERT_TRUE(WriteFileAtomic(c.link.string(), "new", &err)) << err;
    EXPECT_TRUE(fs::is_symlink(c.link));
    EXPECT_EQ(testsupport::ReadFileBytes(c.made), "new");
    // The first save met a link without a target; this one goes through the same link to a file
    // that now exists.
    ASSERT_TRUE(WriteFileAtomic(c.link.string(), "again", &err)) << err;
    EXPECT_EQ(testsupport::ReadFileBytes(c.made), "again");
  }
  std::string resolved = "unchanged";
  EXPECT_FALSE(FollowLinks((dir / "loop1.jww").string(), &resolved));
  // Read straight after the call, before another library call can change errno.
  EXPECT_EQ(errno, ELOOP);
  std::string err;
  EXPECT_FALSE(WriteFileAtomic((dir / "loop1.jww").string(), "new", &err));
  // The message names loop1.jww, the path the caller gave, although following it also passes
  // through loop2.jww.
  EXPECT_EQ(err, (dir / "loop1.jww").string() + " に書き込めません: リンクが循環しているか、たどるリンクが多すぎます (" +
                     std::strerror(ELOOP) + ")");
  EXPECT_TRUE(fs::is_symlink(dir / "loop1.jww"));
  EXPECT_TRUE(fs::is_symlink(dir / "loop2.jww"));
  // A path that is no link is given back as it is.
  ASSERT_TRUE(FollowLinks("plain/../name.jww", &resolved));
  // Even the ".." stays: the path is not normalised to name.jww when there is no link to follow.
  EXPECT_EQ(resolved, "plain/../name.jww");
}

TEST(FileIo, FailedWriteKeepsThePreviousFile) {
  testsupport::TempDir dir;
  std::string path = (dir / "keep.bin").string();
  std::string err;
  ASSERT_TRUE(WriteFileAtomic(path, "old", &err));
  // The superuser could write in the folder in spite of its mode, and the save expected to fail
  // would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  ::chmod(dir.path().c_str(), 0500);
  // Mode 0500 lets no entry be added or renamed in the folder, while the old file itself stays
  // writable. EXPECT rather than ASSERT lets the test go on and give the folder its permissions
  // back.
  EXPECT_FALSE(WriteFileAtomic(path, "new", &err));
  EXPECT_FALSE(err.empty());
  ::chmod(dir.path().c_str(), 0700);
  std::string back;
  ASSERT_TRUE(ReadWholeFile(path, &back, &err));
  EXPECT_EQ(back, "old");
}

TEST(FileIo, AFolderTargetIsRefusedAndLeavesNoTemporaryFile) {
  testsupport::TempDir dir;
  // The target is a folder with a file in it.
  std::filesystem::create_directory(dir / "target");
  testsupport::WriteFileBytes(dir / "target" / "inside", "x");
  std::string err;
  EXPECT_FALSE(WriteFileAtomic((dir / "target").string(), "data", &err));
  EXPECT_EQ(err, (dir / "target").string() + " に書き込めません: フォルダーです");
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists();
  // The one entry is the target folder itself; a second would be a temporary file left behind.
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "target" / "inside"), "x");
}

// Names of the direct entries of a folder, sorted because directory_iterator gives them in no
// fixed order. Callers compare the result with whole lists, which must therefore be written in
// byte order, such as plan.es1 before plan.jww.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileIo, AReadOnlyTargetIsRefusedAndKept) {
  // The folder would let a rename replace it; the superuser passes the
  // access check, so the write bits decide as well.
  testsupport::TempDir dir;
  const auto path = dir / "plan.jww";
  // None of these modes has a write bit, for the owner or for others; they differ only in who may
  // read or execute.
  for (const mode_t mode : {0444, 0555, 0400}) {
    SCOPED_TRACE(mode);
    // Can write the file again in the later rounds only because each round ends by setting the
    // mode back to 0644.
    testsupport::WriteFileBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    std::string err;
    EXPECT_FALSE(WriteFileAtomic(path.string(), "new", &err));
    EXPECT_EQ(err, path.string() + " に書き込めません: 読み取り専用のファイルです");
    EXPECT_EQ(testsupport::ReadFileBytes(path), "old");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"plan.jww"});
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    ::chmod(path.c_str(), 0644);
  }
  // Through a link, the linked file decides.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  std::filesystem::create_symlink("plan.jww", dir / "link.jww");
  std::string err;
  // The link was made to a file that is already 0444, and the refusal has to come from that file's
  // mode, since a link has no useful mode of its own.
  EXPECT_FALSE(WriteFileAtomic((dir / "link.jww").string(), "new", &err));
  EXPECT_EQ(testsupport::ReadFileBytes(path), "old");
}

TEST(FileIo, ATargetThatIsNotARegularFileIsRefusedAndLeftAsItWas) {
  // Only looked at, never opened: opening a named pipe to write would wait
  // for a reader.
  testsupport::TempDir dir;
  // Returns 0 on success and -1 on failure, as mkfifo and mknod do, so all three fit the same
  // table. It is bind that makes the file, which stays in the folder after the descriptor is
  // closed. A path that fills sun_path completely is refused, so a copied path keeps a zero byte
  // after it from the zeroed address.
  const auto makeSocket = [](const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) return -1;
    path.copy(address.sun_path, path.size());
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    return bound;
  };
  struct Target {
    const char* name;
    mode_t type;
    std::function<int(const std::string&)> make;
    const char* reason;
  };
  const Target targets[] = {
      {"pipe", S_IFIFO, [](const std::string& path) { return ::mkfifo(path.c_str(), 0666); }, "名前付きパイプです"},
      {"socket", S_IFSOCK, makeSocket, "ソケットです"},
      // Last: only the superuser may make one.
      {"device", S_IFCHR, [](const std::string& path) { return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)); },
       "デバイスです"},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(target.name);
    const auto path = dir / (std::string(target.name) + ".jww");
    const auto link = dir / (std::string("link-") + target.name + ".jww");
    if (target.make(path.string()) != 0) {
      // GTEST_SKIP leaves the whole test, not just this round, so the cases that must always run
      // have to stand before the device. Failing to make a pipe or a socket is a real failure.
      if (target.type == S_IFCHR) GTEST_SKIP() << "cannot make a device node here";
      FAIL() << "cannot make " << path;
    }
    // Only the file name is stored as the link's target; it resolves because link and target share
    // a folder.
    std::filesystem::create_symlink(path.filename(), link);
    // The save is tried on the target directly and through the link. The message must name the
    // path that was given, while the type check further down looks at the target in both rounds.
    for (const auto& written : {path, link}) {
      SCOPED_TRACE(written.filename().string());
      const std::vector<std::string> before = Entries(dir.path());
      std::string err;
      EXPECT_FALSE(WriteFileAtomic(written.string(), "data", &err));
      EXPECT_EQ(err, written.string() + " に書き込めません: " + target.reason);
      EXPECT_EQ(Entries(dir.path()), before);
      struct stat st {};
      ASSERT_EQ(::stat(path.c_str(), &st), 0);
      // S_IFMT keeps only the type bits; a target replaced by saved data would show up as a
      // regular file.
      EXPECT_EQ(st.st_mode & S_IFMT, target.type);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
  }
}

TEST(FileIo, AWriteBeyondTheFileSizeLimitFailsAsAFullDiskWould) {
  testsupport::TempDir dir;
  const auto path = dir / "plan.jww";
  testsupport::WriteFileBytes(path, "old");
  const auto report = dir / "report";
  // The limit is set in a child because it holds for the whole process, and a lowered hard limit
  // cannot be raised again without privileges. The later tests would inherit it. The child has no
  // other way to report a failed check here, so it leaves its result in a file for the parent.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Must come before the write: passing RLIMIT_FSIZE raises SIGXFSZ, which by default ends the
    // process, so the write would never return EFBIG. The WIFEXITED check in the parent catches
    // that case.
    ReportFileSizeLimitAsWriteError();
    const rlimit limit{1000, 1000};
    std::string err;
    // A failing setrlimit also counts as written, so the parent sees "written" instead of the
    // expected reason and the test fails rather than passing without a limit. The 4000 bytes go
    // well past the limit of 1000.
    const bool written =
        ::setrlimit(RLIMIT_FSIZE, &limit) != 0 || WriteFileAtomic(path.string(), std::string(4000, 'x'), &err);
    // The report is written under the same limit of 1000 bytes and must stay below it. The _exit
    // that follows skips destructors, so the child does not destroy its copy of dir, which the
    // parent still uses.
    testsupport::WriteFileBytes(report, written ? "written" : err);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  const std::string err = testsupport::ReadFileBytes(report);
  EXPECT_EQ(err, path.string() + " に書き込めません: ファイルが大きすぎます (" + std::strerror(EFBIG) + ")");
  EXPECT_EQ(testsupport::ReadFileBytes(path), "old");
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"plan.jww", "report"}));
}

TEST(FileIo, AFaultAtAnyStepKeepsThePreviousFileAndLeavesNoTemporaryFile) {
  struct Case {
    const char* name;
    FileWriteFault fault;
    std::string reason;
  };
  // Write and flush faults share this reason; a rename fault has its own opening words, since by
  // then the data is written and only the replacing failed.
  const std::string full = std::string(" に書き込めません: ディスクの空きが足りません (") + std::strerror(ENOSPC) + ")";
  const Case cases[] = {
      {"write", FileWriteFault::Write, full},
      {"flush", FileWriteFault::Flush, full},
      {"rename", FileWriteFault::Rename,
       std::string(" を置き換えられません: 読み書きの途中でエラーが発生しました (") + std::strerror(EIO) + ")"},
  };
  testsupport::TempDir dir;
  const auto path = dir / "table.ss0";
  testsupport::WriteFileBytes(path, "old");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetFileWriteFault(c.fault, ".ss0");
    std::string err;
    EXPECT_FALSE(WriteFileAtomic(path.string(), "new", &err));
    // Reset before the checks, because the setting is not tied to one writer and would also meet
    // later saves.
    SetFileWriteFault(FileWriteFault::None);
    EXPECT_EQ(err, path.string() + c.reason);
    EXPECT_EQ(testsupport::ReadFileBytes(path), "old");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"table.ss0"});
  }
  // The fault meets only targets with the suffix.
  SetFileWriteFault(FileWriteFault::Write, ".ss0");
  std::string err;
  // The fault is still set here, but other.txt does not end in .ss0, so the save goes through.
  EXPECT_TRUE(WriteFileAtomic((dir / "other.txt").string(), "x", &err)) << err;
  SetFileWriteFault(FileWriteFault::None);
  // A file written by name elsewhere is cut short, and the check of the
  // caller keeps it from replacing the target.
  SetFileWriteFault(FileWriteFault::Write);
  AtomicFileWriter writer(path.string());
  ASSERT_TRUE(writer.Open());
  testsupport::WriteFileBytes(writer.TempPath(), "%PDF whole %%EOF");
  // The check gets the path of the temporary file before anything is replaced. The text written by
  // name ends in %%EOF, but the fault cuts it short, so ends_with is false, Commit fails and the
  // target keeps "old".
  EXPECT_FALSE(writer.Commit([](const std::string& temp) { return testsupport::ReadFileBytes(temp).ends_with("%%EOF"); }));
  SetFileWriteFault(FileWriteFault::None);
  EXPECT_EQ(writer.Error(), path.string() + " に書き込めません: ファイルを最後まで書けませんでした");
  EXPECT_EQ(testsupport::ReadFileBytes(path), "old");
  // other.txt comes from the save that succeeded above; the temporary file of the failed commit is
  // gone although its writer still exists.
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"other.txt", "table.ss0"}));
}

// Prepare and Commit are separate so that several files can be made ready before the first target
// changes. Here both are prepared, one is committed, and the other is refused at its commit.
TEST(FileIo, PreparedFilesReplaceTheirTargetsOnlyAtTheirCommitsWithTheStampTheyHadAside) {
  testsupport::TempDir dir;
  const auto drawing = dir / "plan.jww";
  const auto wiring = dir / "plan.es1";
  testsupport::WriteFileBytes(drawing, "old drawing");
  testsupport::WriteFileBytes(wiring, "old wiring");
  AtomicFileWriter first(drawing.string()), second(wiring.string());
  ASSERT_TRUE(first.Open() && first.Write("new drawing", 11) && first.Prepare()) << first.Error();
  ASSERT_TRUE(second.Open() && second.Write("new wiring", 10) && second.Prepare()) << second.Error();
  EXPECT_EQ(testsupport::ReadFileBytes(drawing), "old drawing");
  EXPECT_EQ(testsupport::ReadFileBytes(wiring), "old wiring");
  FileStamp aside, committed;
  // Read before the commit, because the temporary name is gone afterwards. The stamp compared
  // below must be the same for the file under its final name, so a caller can learn it in advance.
  ASSERT_TRUE(ReadFileStamp(first.TempPath(), &aside));
  ASSERT_TRUE(first.Commit()) << first.Error();
  ASSERT_TRUE(ReadFileStamp(drawing.string(), &committed));
  EXPECT_EQ(committed, aside);
  EXPECT_EQ(testsupport::ReadFileBytes(drawing), "new drawing");
  EXPECT_EQ(testsupport::ReadFileBytes(wiring), "old wiring");
  // Made read-only since it was prepared: refused at the commit.
  ASSERT_EQ(::chmod(wiring.c_str(), 0444), 0);
  // A successful Prepare is no promise: the target's permissions count as they are at the commit.
  EXPECT_FALSE(second.Commit());
  EXPECT_EQ(second.Error(), wiring.string() + " に書き込めません: 読み取り専用のファイルです");
  EXPECT_EQ(testsupport::ReadFileBytes(wiring), "old wiring");
  // The refused commit has removed its temporary file as well, while the writer is still in scope.
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"plan.es1", "plan.jww"}));
  EXPECT_FALSE(ReadFileStamp((dir / "none.jww").string(), &aside));
}

TEST(FileIo, ALongNameIsSavedThroughAShortTemporaryFile) {
  // 82 two-byte-in-CP932 characters and ".jww": 250 bytes in UTF-8, within
  // the 255 of a file name; the temporary file's name has a fixed length.
  testsupport::TempDir dir;
  std::string name;
  for (int i = 0; i < 82; ++i) name += "図";
  name += ".jww";
  // 82 characters of 3 bytes make 246, and the ending adds 4. Appending an ending like
  // ".~tmp999999999-0", 16 bytes long, would give 266 and pass the limit of 255.
  ASSERT_EQ(name.size(), 250u);
  std::string err;
  AtomicFileWriter writer((dir / name).string());
  ASSERT_TRUE(writer.Open()) << writer.Error();
  const std::string temp = std::filesystem::path(writer.TempPath()).filename().string();
  // Four bytes for the prefix and 14 more, whatever the length of the target's name.
  EXPECT_EQ(temp.size(), 18u) << temp;
  EXPECT_TRUE(temp.starts_with(".~tk")) << temp;
  // The temporary file must lie in the target's folder, since a rename works only within one file
  // system.
  EXPECT_EQ(std::filesystem::path(writer.TempPath()).parent_path(), dir.path());
  ASSERT_TRUE(writer.Write("x", 1));
  ASSERT_TRUE(writer.Commit()) << writer.Error();
  EXPECT_EQ(testsupport::ReadFileBytes(dir / name), "x");
}

TEST(FileIo, ASaveRemovesTheTemporaryFilesOfEndedWritersOfItsTargetOnly) {
  testsupport::TempDir dir;
  const std::string target = (dir / "plan.jww").string();
  const std::string other = (dir / "other.jww").string();
  // Writers killed during their writes, of this target and of another.
  for (const std::string& path : {target, other}) {
    // The child ends by SIGKILL, which runs no destructor or handler, so its temporary file stays
    // as after a crash. Waiting for it below matters too: until it is reaped, its process id still
    // exists.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      AtomicFileWriter writer(path);
      if (writer.Open()) writer.Write("partial", 7);
      ::raise(SIGKILL);
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }
  // An earlier version's leftovers: of an ended process, and of this one.
  testsupport::WriteFileBytes(dir / "plan.jww.~tmp999999999-0", "partial");
  // The id in the name above, 999999999, is beyond the largest that Linux gives out, so no running
  // process can have it. This name carries the id of the test itself, which is running.
  const std::string live = "plan.jww.~tmp" + std::to_string(::getpid()) + "-3";
  testsupport::WriteFileBytes(dir / live, "partial");
  // Two files of the killed writers and two with old names; neither target exists yet.
  ASSERT_EQ(Entries(dir.path()).size(), 4u);

  // A writer of this process still at work keeps its file.
  AtomicFileWriter working(target);
  ASSERT_TRUE(working.Open());
  const std::string workingTemp = std::filesystem::path(working.TempPath()).filename().string();

  std::string err;
  ASSERT_TRUE(WriteFileAtomic(target, "saved", &err)) << err;
  std::vector<std::string> left = Entries(dir.path());
  // With the working writer's file there were five. The save adds the target and removes two, the
  // killed writer's file and the one of process 999999999: 5 + 1 - 2 = 4.
  EXPECT_EQ(left.size(), 4u);  // the other's leftover, the working one's, the live old one and the target
  EXPECT_NE(std::find(left.begin(), left.end(), workingTemp), left.end());
  EXPECT_NE(std::find(left.begin(), left.end(), live), left.end());
  EXPECT_NE(std::find(left.begin(), left.end(), "plan.jww"), left.end());
  // The other target's leftover waits for a save of that target.
  ASSERT_TRUE(working.Write("w", 1));
  // The working writer commits after the other save and replaces "saved" with "w": the last commit
  // wins.
  ASSERT_TRUE(working.Commit()) << working.Error();
  ASSERT_TRUE(WriteFileAtomic(other, "saved", &err)) << err;
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"other.jww", "plan.jww", live}));
  EXPECT_EQ(testsupport::ReadFileBytes(target), "w");
}

TEST(FileIo, ReadRefusesMissingFoldersAndOversizedFilesNamingThem) {
  testsupport::TempDir dir;
  std::string out, err;
  const std::string path = (dir / "big").string();
  ASSERT_TRUE(WriteFileAtomic(path, std::string(100, 'x'), &err));
  // The limit is inclusive: 100 bytes pass with a limit of 100, and the same file is refused below
  // with 99. This read also leaves out filled, so the first case shows that a failed read empties
  // it.
  EXPECT_TRUE(ReadWholeFile(path, &out, &err, 100));
  // A named pipe is refused at once instead of waiting for a writer.
  const std::string pipe = (dir / "pipe.jww").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string missing = (dir / "missing").string();
  // Uses the regular file "big" as if it were a folder, which gives ENOTDIR rather than ENOENT.
  const std::string throughFile = (dir / "big" / "inner.jww").string();
  struct Case {
    const char* name;
    std::string path;
    std::size_t maxBytes;
    std::string reason;
  };
  const Case cases[] = {
      {"missing", missing, 100,
       missing + " を開けません: ファイルまたはフォルダーがありません (" + std::strerror(ENOENT) + ")"},
      {"a file taken for a folder", throughFile, 100,
       throughFile + " を開けません: パスの途中にフォルダーでないものがあります (" + std::strerror(ENOTDIR) + ")"},
      {"a folder", dir.path().string(), 100, dir.path().string() + " を開けません: フォルダーです"},
      {"a named pipe", pipe, 100, pipe + " を開けません: 名前付きパイプです"},
      {"too large", path, 99, path + " は大きすぎます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReadWholeFile(c.path, &out, &err, c.maxBytes));
    // The whole message is compared. Only reasons that come from a system error end with the
    // strerror text; those for a folder, a pipe or a file too large have none.
    EXPECT_EQ(err, c.reason);
    EXPECT_TRUE(out.empty());
  }
}

}  // namespace
