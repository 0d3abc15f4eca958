// The program ended by a termination signal goes through its shutdown: the
// image folder it made beside the drawing is gone, also when the signal
// comes while a message of the start-up waits for its OK; a start-up held
// where no event loop runs ends too.  And the start-up opens what it is
// named, whatever the bytes, and is held by no file in place of its
// profile.  A signal is sent at a sign the test sees (the image folder
// made, the main thread waiting in a loop or held in an open), never after
// a fixed time: a busy machine only makes the tests slower.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ImageFolders(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_directory() && entry.path().filename().string().starts_with("TORM")) found.push_back(entry.path());
  return found;
}

/// Whether the process catches `signal` (has a handler of its own for it).
bool CatchesSignal(pid_t process, int signal) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("SigCgt:")) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1u;
  return false;
}

/// Whether the main thread of the process sleeps in one of these system
/// calls.  A thread that runs shows none.
bool MainThreadSleepsIn(pid_t process, std::initializer_list<long> calls) {
  std::ifstream file("/proc/" + std::to_string(process) + "/task/" + std::to_string(process) + "/syscall");
  long call = -1;
  return file >> call && std::find(calls.begin(), calls.end(), call) != calls.end();
}

/// Whether the main thread waits in an event loop: a message box's, or the
/// main loop.  A loop there takes a signal at once.
bool WaitsInALoop(pid_t process) {
  return MainThreadSleepsIn(process, {
#ifdef SYS_poll
                                         SYS_poll,
#endif
                                         SYS_ppoll});
}

/// Starts the program on `drawing` in `folder`, sends `signal` once the
/// program catches it and `ready(process)` holds (or at its deadline) and
/// waits for the end; "" when the program ended by itself, else how it did
/// not.  A signal is never sent before the program took it over, however
/// slowly its start runs.
template <typename Ready>
std::string SignalledEnd(const fs::path& folder, int signal, Ready ready, const std::string& drawing = "drawing.jww") {
  const pid_t child = ::fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execl(TAKEOFF_PATH, TAKEOFF_PATH, drawing.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The deadlines only keep a program that hangs from holding the tests.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!(CatchesSignal(child, signal) && ready(child)) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ::kill(child, signal);
  deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return "still running two minutes after the signal";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "exit code " + std::to_string(WEXITSTATUS(status));
}

class ProgramEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("takeoff-program-end-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "config");
    fs::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", folder_ / "drawing.jww");
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_F(ProgramEnd, ATerminationSignalRemovesTheImageFolderBesideTheDrawing) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    // The folder is made while the drawing is opened, after the program
    // took over the signals.
    EXPECT_EQ(SignalledEnd(folder_, signal, [&](pid_t) { return !ImageFolders(folder_).empty(); }), "");
    EXPECT_TRUE(ImageFolders(folder_).empty());
  }
}

TEST_F(ProgramEnd, ASignalWhileAStartUpMessageWaitsEndsTheProgram) {
  // A folder where the palette file should be: the start-up says it cannot
  // read it and waits for the OK, which nobody gives.  The signal comes
  // while the message's loop waits.
  fs::create_directories(folder_ / "config" / "takeoff" / "TextData" / "takeoff.rgb");
  EXPECT_EQ(SignalledEnd(folder_, SIGTERM, WaitsInALoop), "");
  EXPECT_TRUE(ImageFolders(folder_).empty());
}

TEST_F(ProgramEnd, ADrawingNamedInBytesThatAreNoUtf8IsOpened) {
  // "図面.jww" in the code page, as an archive made on Windows leaves it:
  // the drawing opens (its image folder is made beside it).
  const std::string name = "\x90\x7d\x96\xca.jww";
  fs::rename(folder_ / "drawing.jww", folder_ / name);
  EXPECT_EQ(SignalledEnd(folder_, SIGTERM, [&](pid_t) { return !ImageFolders(folder_).empty(); }, name), "");
  EXPECT_TRUE(ImageFolders(folder_).empty());
  EXPECT_TRUE(fs::exists(folder_ / name));
}

TEST_F(ProgramEnd, AProfileThatIsNoRegularFileHoldsNoStartUpAndStaysAsItIs) {
  // A named pipe in place of the profile: opened as a file, it would wait
  // for a writer for ever, where no signal could end the program.
  const fs::path profile = folder_ / "config" / "VESKAR5" / "VESKAR.conf";
  fs::create_directories(profile.parent_path());
  ASSERT_EQ(::mkfifo(profile.c_str(), 0600), 0);
  // The start-up says it cannot read the profile and waits for the OK.
  EXPECT_EQ(SignalledEnd(folder_, SIGTERM, WaitsInALoop), "");
  EXPECT_TRUE(ImageFolders(folder_).empty());
  EXPECT_EQ(fs::status(profile).type(), fs::file_type::fifo);
}

TEST_F(ProgramEnd, ASignalEndsAStartUpHeldInARead) {
  // A named pipe where the font configuration reads the user's file: the
  // start-up waits in its open, where no event loop runs to take a signal.
  const fs::path fonts = folder_ / "config" / "fontconfig" / "fonts.conf";
  fs::create_directories(fonts.parent_path());
  ASSERT_EQ(::mkfifo(fonts.c_str(), 0600), 0);
  // The signal comes once the start-up waits in the open (or in a loop,
  // when the font configuration does not read that file).
  const std::string end = SignalledEnd(folder_, SIGTERM, [](pid_t process) {
    return MainThreadSleepsIn(process, {
#ifdef SYS_open
                                           SYS_open,
#endif
                                           SYS_openat}) ||
           WaitsInALoop(process);
  });
  // Ended at once with the signal's status; or through the shutdown where
  // the font configuration does not read that file.
  EXPECT_TRUE(end == "exit code " + std::to_string(128 + SIGTERM) || end.empty()) << end;
}

}  // namespace
