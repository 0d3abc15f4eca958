/*
 * Locates the folders the tests read, each from an environment variable or else relative to the
 * source tree, and provides whole-file byte access and self-deleting scratch folders.
 */
#include "support/TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace testsupport {

std::filesystem::path SourceDir() { return TAKEOFF_SOURCE_DIR; }

std::filesystem::path FixtureDir() {
  const char* env = std::getenv("TAKEOFF_FIXTURES");
  std::filesystem::path dir = env ? std::filesystem::path(env) : SourceDir() / ".." / "shared" / "fixtures";
  // Appended to either choice, so TAKEOFF_FIXTURES names the parent of "jww".
  dir /= "jww";
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return {};
  return dir;
}

std::filesystem::path DataDir() {
  const char* env = std::getenv("TAKEOFF_TEST_DATA");
  return env ? std::filesystem::path(env) : SourceDir() / "tests" / "data";
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  // Read into room of the file's size, not through a growing stream: the
  // tests read files of tens of megabytes, under the sanitizers.
  std::error_code ec;
  if (const std::uintmax_t size = std::filesystem::file_size(path, ec); !ec) bytes.reserve(size);
  // A 100000-byte file fills the buffer once; the second read fails at 34464 bytes, which gcount
  // still reports, and the third yields 0 and ends the loop.
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("takeoff-test-" + std::to_string(rd()));
    std::error_code ec;
    // True only when this call made the folder, so a name already taken draws another number.
    if (std::filesystem::create_directory(path_, ec)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed deletion from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
