// Every tool, the scripts under tools/ as the programs, answers --help with
// its usage (and writes nothing), and refuses an option it does not know
// with a non-zero exit; jwwdump fails on a damaged drawing, and make-sample
// writes the shipped sample drawing; a file the tools cannot write, or must
// not replace, fails them with its name.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// The result of one tool run; an exit code of -1 means that the shell did not end normally.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so two missing files would compare equal; check that a file exists where that matters.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs the tool with the arguments in an empty folder, after the shell
/// command `before` (a limit, for example).
ToolRun RunTool(const fs::path& folder, const std::string& tool, const std::string& args,
                const std::string& before = "true") {
  // The parts are joined with &&, so the tool does not start when `cd` or `before` fails. `before`
  // runs in the same shell, which is how an exported variable or a limit reaches the tool. The
  // arguments go in unquoted: callers quote their own paths. The redirections belong to the tool
  // alone and use full paths.
  const std::string command = "cd '" + folder.string() + "' && " + before + " && '" + tool + "' " + args +
                              " >'" + (folder / "out.txt").string() + "' 2>'" + (folder / "err.txt").string() + "'";
  const int status = std::system(command.c_str());
  ToolRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(folder / "out.txt");
  run.err = ReadAll(folder / "err.txt");
  // The two capture files lie in the tool's own folder; once they are gone, FolderIsEmpty and the
  // directory listings tell only what the tool left.
  fs::remove(folder / "out.txt");
  fs::remove(folder / "err.txt");
  return run;
}

class ToolOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the folders of different tests apart when they run at the same time.
    folder_ = fs::temp_directory_path() /
              ("takeoff-tools-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before its TearDown may have left under the same name.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    fs::remove_all(Stubs());
  }
  bool FolderIsEmpty() const { return fs::is_empty(folder_); }
  // Beside the folder and not inside it, as the stubs would otherwise make FolderIsEmpty fail.
  fs::path Stubs() const { return folder_.string() + "-stubs"; }
  /// A shell command that puts commands named as the installer and the
  /// build first in the PATH, each failing at once: a script that took an
  /// option for a package or a build folder fails there, installing and
  /// building nothing.
  std::string WithoutInstallsOrBuilds() const {
    fs::create_directories(Stubs());
    for (const char* name : {"apt-get", "sudo", "dpkg-query", "cmake", "ninja"}) {
      const fs::path stub = Stubs() / name;
      // The temporary stream is closed at the end of this statement, so the script is whole on
      // disk before it can be run.
      std::ofstream(stub) << "#!/bin/sh\nexit 1\n";
      // The shell passes over files in the PATH that are not executable; without this bit it would
      // go on to the real command.
      fs::permissions(stub, fs::perms::owner_all);
    }
    // The stub folder is quoted here, while $PATH is left for the shell that runs the tool to
    // expand. The stubs come first and the rest of the PATH stays usable.
    return "export PATH='" + Stubs().string() + "':\"$PATH\"";
  }

  fs::path folder_;
};

/// A script under tools/, run by its interpreter, in quotes for the shell.
std::string Script(const char* name) { return "'" + (testsupport::SourceDir() / "tools" / name).string() + "'"; }
// A bare name, looked up in the PATH; there is no stub for it, so the real shell runs the scripts.
constexpr const char* kBash = "bash";

TEST_F(ToolOptions, HelpPrintsTheUsageAndWritesNothing) {
  struct Tool {
    // Has to match the text after "usage: " letter for letter, which is why some scripts carry
    // their folder here and others do not.
    const char* name;
    const char* program;
    /// The arguments before the option: a script's path first.
    std::string args;
  };
  const Tool tools[] = {
      {"jwwdump", JWWDUMP_PATH, ""},
      {"jwwrender", JWWRENDER_PATH, ""},
      {"make-sample", MAKE_SAMPLE_PATH, ""},
      {"cp932-text", CP932_TEXT_PATH, ""},
      {"gen_cp932_table.py", PYTHON3_PATH, Script("gen_cp932_table.py")},
      {"gen_builtin_tables.py", PYTHON3_PATH, Script("gen_builtin_tables.py")},
      {"check_layers.py", PYTHON3_PATH, Script("check_layers.py")},
      {"unity_groups.py", PYTHON3_PATH, Script("unity_groups.py")},
      {"clang_check.py", PYTHON3_PATH, Script("clang_check.py")},
      {"tools/install-deps.sh", kBash, Script("install-deps.sh")},
      {"tools/fuzz/build-fuzz.sh", kBash, Script("fuzz/build-fuzz.sh")},
      {"tools/fuzz/random-sessions.sh", kBash, Script("fuzz/random-sessions.sh")},
  };
  // Every script under tools/ is a tool that answers so; the modules the
  // scripts share stand apart in tools/common.
  const fs::path toolsDir = testsupport::SourceDir() / "tools";
  // Walks the folder so that a script added without an entry in the table above fails the test.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(toolsDir)) {
    const fs::path relative = entry.path().lexically_relative(toolsDir);
    // The first part of the relative path decides: "common/x.py" is left out, while
    // "fuzz/build-fuzz.sh" starts with "fuzz" and is checked.
    if (!entry.is_regular_file() || *relative.begin() == "common") continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".py" && ext != ".sh") continue;
    const std::string name = entry.path().filename().string();
    // Only the file names are compared, so "tools/fuzz/build-fuzz.sh" covers build-fuzz.sh. Two
    // scripts of the same name in different folders would count as one.
    EXPECT_TRUE(std::any_of(std::begin(tools), std::end(tools),
                            [&](const Tool& tool) { return fs::path(tool.name).filename() == name; }))
        << relative << " is under tools/ but not among the tools answering --help";
  }
  // --help after arguments too: still the usage alone, where the scripts
  // took it for a file to write, a package or a build folder.
  const std::string tables = "'" + (testsupport::SourceDir() / "src" / "resources" / "tables").string() + "'";
  const Tool late[] = {
      {"gen_cp932_table.py", PYTHON3_PATH, Script("gen_cp932_table.py") + " out.inc"},
      {"gen_builtin_tables.py", PYTHON3_PATH, Script("gen_builtin_tables.py") + " pens " + tables},
      {"unity_groups.py", PYTHON3_PATH, Script("unity_groups.py") + " check"},
      {"tools/install-deps.sh", kBash, Script("install-deps.sh") + " clang-14"},
      {"tools/fuzz/build-fuzz.sh", kBash, Script("fuzz/build-fuzz.sh") + " out"},
  };
  const std::string noInstalls = WithoutInstallsOrBuilds();
  const auto expectUsage = [&](const Tool& tool, const char* help) {
    SCOPED_TRACE(std::string(tool.name) + " " + tool.args + " " + help);
    const ToolRun run = RunTool(folder_, tool.program, tool.args + " " + help, noInstalls);
    EXPECT_EQ(run.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so a warning printed
    // ahead of the usage fails the check.
    EXPECT_EQ(run.out.rfind(std::string("usage: ") + tool.name, 0), 0u) << run.out;
    EXPECT_TRUE(FolderIsEmpty());
  };
  // Twelve tools with two spellings make 24 runs; the five late cases add one each.
  for (const Tool& tool : tools)
    for (const char* help : {"--help", "-h"}) expectUsage(tool, help);
  for (const Tool& tool : late) expectUsage(tool, "--help");
}

TEST_F(ToolOptions, WrongCommandLinesAreRefusedWithTheUsage) {
  struct Case {
    const char* tool;
    std::string args;
    // Looked for in the error output. Where it is just "usage:", the command line has no unknown
    // option but too few or too many arguments.
    const char* message;
  };
  // Kept without quotes, unlike in the help test; the cases below put them around the path.
  const std::string tables = (testsupport::SourceDir() / "src" / "resources" / "tables").string();
  const std::string src = (testsupport::SourceDir() / "src").string();
  const Case cases[] = {
      {MAKE_SAMPLE_PATH, "--bogus", "unknown option --bogus"},
      {MAKE_SAMPLE_PATH, "-x out.jww", "unknown option -x"},
      {MAKE_SAMPLE_PATH, "a.jww b.jww", "usage:"},
      {MAKE_SAMPLE_PATH, "", "usage:"},
      {JWWDUMP_PATH, "--summry a.jww", "unknown option --summry"},
      {JWWDUMP_PATH, "a.jww --save", "usage:"},
      {JWWRENDER_PATH, "a.jww out.png --black", "unknown option --black"},
      {JWWRENDER_PATH, "a.jww out.png 100", "usage:"},
      {CP932_TEXT_PATH, "in.txt", "usage:"},
      {CP932_TEXT_PATH, "--crlf in.txt out.txt", "unknown option --crlf"},
      {PYTHON3_PATH, Script("gen_cp932_table.py") + " --out", "unknown option --out"},
      {PYTHON3_PATH, Script("gen_cp932_table.py") + " a.inc b.inc", "usage:"},
      {PYTHON3_PATH, Script("gen_builtin_tables.py") + " pens '" + tables + "' --out", "unknown option --out"},
      {PYTHON3_PATH, Script("check_layers.py") + " check '" + src + "' --layers layers.txt", "unknown option --layers"},
      {PYTHON3_PATH, Script("unity_groups.py") + " check --stamp", "unknown option --stamp"},
      {PYTHON3_PATH, Script("clang_check.py") + " compile_commands.json --jobs 4", "unknown option --jobs"},
      {PYTHON3_PATH, Script("clang_check.py") + " compile_commands.json", "usage:"},
      {kBash, Script("install-deps.sh") + " --yes", "unknown option --yes"},
      {kBash, Script("fuzz/build-fuzz.sh") + " --jobs 4", "unknown option --jobs"},
  };
  const std::string noInstalls = WithoutInstallsOrBuilds();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " " + c.args);
    const ToolRun run = RunTool(folder_, c.tool, c.args, noInstalls);
    // Exit code 2 stands for a wrong command line; the tests below expect 1 where the command line
    // was right and the work failed.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("usage: "), std::string::npos) << run.err;
    EXPECT_TRUE(FolderIsEmpty());
  }
}

TEST_F(ToolOptions, MakeSampleWritesTheShippedSampleDrawing) {
  const ToolRun run = RunTool(folder_, MAKE_SAMPLE_PATH, "sample.jww");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(fs::exists(folder_ / "sample.jww"));
  // The shipped drawing is the one the tool writes now.
  const fs::path shipped = testsupport::SourceDir() / "samples" / "floor-plan.jww";
  // Compared inside EXPECT_TRUE, so that a difference does not print two whole binary drawings;
  // the message names the stale file instead.
  EXPECT_TRUE(ReadAll(folder_ / "sample.jww") == ReadAll(shipped))
      << shipped << " is stale: write it again with make-sample";
}

TEST_F(ToolOptions, Cp932TextWritesCodePage932LinesOrNothing) {
  {
    // The inner block closes the stream, so the whole text is on disk before the tool reads it.
    std::ofstream out(folder_ / "in.csv", std::ios::binary);
    // One line ends in LF and the other in CRLF. Both must come out with CRLF, so a carriage
    // return already there is not doubled.
    out << "1,30101010,洋風大便器,,,床置形,,,組\n㎡ ｍ3\r\n";
  }
  ToolRun run = RunTool(folder_, CP932_TEXT_PATH, "in.csv data.csv");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The last literal is split before the 3 because a hex escape takes every hex digit that
  // follows: "\x8d3" would be read as one number too large for a char.
  EXPECT_EQ(ReadAll(folder_ / "data.csv"),
            "1,30101010,\x97\x6d\x95\x97\x91\xe5\x95\xd6\x8a\xed,,,\x8f\xb0\x92\x75\x8c\x60,,,\x91\x67\r\n"
            "\x87\x75 \x82\x8d" "3\r\n");
  // A character the code page cannot hold is named with its line, and the
  // file written before stays.
  {
    std::ofstream out(folder_ / "in.csv", std::ios::binary);
    // The second line holds a degree sign that code page 932 has and an emoji that it lacks, so
    // the error must name the emoji. The first line converts well, and a tool writing as it went
    // would already have spoilt data.csv.
    out << "ok\n2,\xe2\x84\x83,\xf0\x9f\x99\x82\n";
  }
  const std::string before = ReadAll(folder_ / "data.csv");
  run = RunTool(folder_, CP932_TEXT_PATH, "in.csv data.csv");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("in.csv:2:"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("\xf0\x9f\x99\x82"), std::string::npos) << run.err;
  EXPECT_EQ(ReadAll(folder_ / "data.csv"), before);
}

TEST_F(ToolOptions, JwwdumpSummaryListsHeaderCountsAndDefinitionsOnly) {
  TAKEOFF_REQUIRE_FIXTURES();
  const std::string path = (testsupport::FixtureDir() / "two-blocks-v700-utf16.jww").string();
  const ToolRun full = RunTool(folder_, JWWDUMP_PATH, "'" + path + "'");
  const ToolRun summary = RunTool(folder_, JWWDUMP_PATH, "'" + path + "' --summary");
  ASSERT_EQ(summary.exitCode, 0) << summary.err;
  ASSERT_EQ(full.exitCode, 0) << full.err;
  EXPECT_NE(summary.out.find("counts_top: line=0 arc=0 text=6 dim=0 point=0 solid=0 block=2"), std::string::npos)
      << summary.out;
  EXPECT_NE(summary.out.find("block_defs: 2\n  #0 "), std::string::npos) << summary.out;
  EXPECT_EQ(summary.out.find("entities:"), std::string::npos) << summary.out;
  EXPECT_EQ(summary.out.find("TEXT "), std::string::npos) << summary.out;
  // The full listing is the summary and the entity lines.
  EXPECT_EQ(full.out.rfind(summary.out + "entities:\n", 0), 0u);
}

TEST_F(ToolOptions, JwwdumpFailsOnADrawingWithBytesItDidNotUnderstand) {
  TAKEOFF_REQUIRE_FIXTURES();
  std::string bytes = ReadAll(testsupport::FixtureDir() / "two-blocks-v700-utf16.jww");
  // Makes sure that the three bytes to be removed, 7064 to 7066, exist and that data follows them,
  // which then moves up by three.
  ASSERT_GT(bytes.size(), 7067u);
  bytes.erase(7064, 3);  // inside the header: the lists then read as nothing
  {
    std::ofstream out(folder_ / "damaged.jww", std::ios::binary);
    out << bytes;
  }
  const ToolRun run = RunTool(folder_, JWWDUMP_PATH, "damaged.jww");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("bytes at the end of the file were not understood"), std::string::npos) << run.err;
  // No counts may be printed for the damaged file, as they would look like a drawing that is
  // merely empty.
  EXPECT_EQ(run.out.find("counts_top"), std::string::npos) << run.out;
}

TEST_F(ToolOptions, AFileThatCannotBeWrittenWhollyOrIsNotARegularFileFailsNamedAndIsLeftAsItWas) {
  // A named pipe, a device node and a link to one are never replaced (nor
  // opened: a pipe would wait for a reader); the file-size limit of the
  // shell fails the write instead of ending the tool.
  const std::string sample = "'" + (testsupport::SourceDir() / "samples" / "floor-plan.jww").string() + "'";
  ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0666), 0);
  // A relative target is resolved from the folder of the link, not from the current directory of
  // the test.
  fs::create_symlink("pipe", folder_ / "pipe-link.jww");
  // Making the node may fail for lack of rights. The link to it is made all the same and then
  // points at nothing; a save through such a link creates the target, so the device cases have to
  // be skipped.
  const bool device = ::mknod((folder_ / "node").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  fs::create_symlink("node", folder_ / "node-link");
  {
    std::ofstream out(folder_ / "big.jww", std::ios::binary);
    // Known content, so that the last check can tell whether the failed save touched the file.
    out << "old";
  }
  // Sorted, because a directory is listed in no fixed order. Comparing all the names also catches
  // a temporary file left behind.
  const auto entries = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto typeOf = [](const fs::path& path) {
    struct stat st {};
    // lstat looks at the link itself, so a link replaced by a plain file shows; a missing path
    // gives 0, which equals none of the expected types.
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
  };
  struct Case {
    const char* name;
    const char* tool;
    std::string args;
    // The name as given on the command line: through a link, the message must name the link and
    // not what it points to.
    const char* target;
    std::string reason;
    std::string before = "true";
  };
  const std::string deviceNode = "デバイスです";
  // POSIX counts `ulimit -f` in blocks of 512 bytes, so 8 stops a file at 8 * 512 = 4096 bytes.
  // The limit holds for the captured output too, which --summary keeps short.
  const Case cases[] = {
      {"jwwdump into a named pipe", JWWDUMP_PATH, sample + " --summary --save pipe", "pipe", "名前付きパイプです"},
      {"jwwdump through a link to a named pipe", JWWDUMP_PATH, sample + " --summary --save pipe-link.jww",
       "pipe-link.jww", "名前付きパイプです"},
      {"jwwdump through a link to a device", JWWDUMP_PATH, sample + " --summary --save node-link", "node-link",
       deviceNode},
      {"jwwrender through a link to a device", JWWRENDER_PATH, sample + " node-link", "node-link", deviceNode},
      {"jwwdump beyond the file-size limit", JWWDUMP_PATH, sample + " --summary --save big.jww", "big.jww",
       std::string("ファイルが大きすぎます (") + std::strerror(EFBIG) + ")", "ulimit -f 8"},
  };
  const std::vector<std::string> before = entries();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.reason == deviceNode && !device) continue;  // only the superuser may make a device node
    const ToolRun run = RunTool(folder_, c.tool, c.args, c.before);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(std::string(c.target) + " に書き込めません: " + c.reason), std::string::npos) << run.err;
    EXPECT_EQ(entries(), before);
  }
  EXPECT_EQ(typeOf(folder_ / "pipe"), S_IFIFO);
  EXPECT_EQ(typeOf(folder_ / "pipe-link.jww"), S_IFLNK);
  EXPECT_EQ(typeOf(folder_ / "node-link"), S_IFLNK);
  if (device) {
    EXPECT_EQ(typeOf(folder_ / "node"), S_IFCHR);
  }
  EXPECT_EQ(ReadAll(folder_ / "big.jww"), "old");
}

TEST_F(ToolOptions, ASaveThroughALinkToAFileNotThereYetWritesThatFileAndKeepsTheLink) {
  const std::string sample = "'" + (testsupport::SourceDir() / "samples" / "floor-plan.jww").string() + "'";
  // The second link points into this folder, which must exist for its target to be created there.
  fs::create_directories(folder_ / "out");
  struct Case {
    const char* name;
    const char* tool;
    std::string args;
    fs::path link;
    fs::path made;
    const char* signature;
  };
  const Case cases[] = {
      {"jwwdump --save", JWWDUMP_PATH, sample + " --summary --save l2.jww", folder_ / "l2.jww",
       folder_ / "new1.jww", "JwwData."},
      {"jwwrender", JWWRENDER_PATH, sample + " l3.png", folder_ / "l3.png", folder_ / "out" / "new.png",
       "\x89PNG"},
  };
  // Neither target exists yet, so both links lead nowhere until the tool writes through them.
  fs::create_symlink("new1.jww", folder_ / "l2.jww");
  fs::create_symlink("out/new.png", folder_ / "l3.png");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = RunTool(folder_, c.tool, c.args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // is_symlink does not follow the link, so a tool that put its output in the link's place fails
    // here. The target is then checked by its own path.
    EXPECT_TRUE(fs::is_symlink(c.link));
    ASSERT_TRUE(fs::is_regular_file(c.made));
    // Only the first bytes are compared, enough to show that the right kind of file was written
    // and not an empty one.
    EXPECT_EQ(ReadAll(c.made).rfind(c.signature, 0), 0u);
  }
}

}  // namespace
