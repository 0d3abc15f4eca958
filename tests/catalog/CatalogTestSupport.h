#pragma once
// Helpers of the catalogue tests.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "geometry/util/Settings.h"
#include "support/TestSupport.h"

namespace catalogtest {

/// Unsets an environment variable for the life of the object.
class ScopedUnsetEnv {
 public:
  explicit ScopedUnsetEnv(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) value_ = v;
    ::unsetenv(name);
  }
  ~ScopedUnsetEnv() {
    if (value_) ::setenv(name_.c_str(), value_->c_str(), 1);
  }
  ScopedUnsetEnv(const ScopedUnsetEnv&) = delete;
  ScopedUnsetEnv& operator=(const ScopedUnsetEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> value_;
};

/// Points the settings folder into a fresh temporary folder.
class SettingsInTempDir {
 public:
  SettingsInTempDir() : previous_(SetSettingsRootOverride(dir_.path().string())) {}
  ~SettingsInTempDir() { SetSettingsRootOverride(previous_); }
  SettingsInTempDir(const SettingsInTempDir&) = delete;
  SettingsInTempDir& operator=(const SettingsInTempDir&) = delete;
  std::filesystem::path File(const char* name) const { return GetSettingsFilePath(name); }

 private:
  testsupport::TempDir dir_;
  std::string previous_;
};

/// Makes a file of the given size without writing its bytes.
inline void MakeSparseFile(const std::filesystem::path& path, std::uintmax_t size) {
  std::filesystem::create_directories(path.parent_path());
  testsupport::WriteFileBytes(path, "x");
  std::filesystem::resize_file(path, size);
}

}  // namespace catalogtest
