#pragma once
// Helpers shared by the test programs.

#include <filesystem>
#include <string>

namespace testsupport {

/// The checkout the tests were built from, whatever folder they run in.
std::filesystem::path SourceDir();

/// The folder of the shared Jw_cad drawings (TAKEOFF_FIXTURES, else the
/// shared fixtures beside the checkout), or an empty path when it is not
/// present (tests then skip).
std::filesystem::path FixtureDir();

/// tests/data of this project (TAKEOFF_TEST_DATA, else the checkout's).
std::filesystem::path DataDir();

/// Reads a whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

/// Writes bytes to a file, creating it.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

/// A fresh temporary folder, deleted with everything in it when the object
/// goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport

/// Skips the current test when the shared fixtures are absent.
#define TAKEOFF_REQUIRE_FIXTURES()                                              \
  do {                                                                          \
    if (testsupport::FixtureDir().empty()) GTEST_SKIP() << "shared fixtures absent"; \
  } while (0)
