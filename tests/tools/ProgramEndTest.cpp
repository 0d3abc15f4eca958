// The program ended by a termination signal goes through its shutdown: the
// image folder it made beside the drawing is gone.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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

TEST(ProgramEnd, ATerminationSignalRemovesTheImageFolderBesideTheDrawing) {
  const fs::path folder = fs::temp_directory_path() / ("takeoff-program-end-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "config");
  fs::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", folder / "drawing.jww");

  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      if (::chdir(folder.c_str()) != 0) ::_exit(126);
      ::execl(TAKEOFF_PATH, TAKEOFF_PATH, "drawing.jww", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // The folder is made while the drawing is opened, after the program
    // took over the signals.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ImageFolders(folder).empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ImageFolders(folder).size(), 1u);
    ::kill(child, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_TRUE(ImageFolders(folder).empty());
  }
  fs::remove_all(folder);
}

}  // namespace
