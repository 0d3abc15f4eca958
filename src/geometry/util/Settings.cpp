#include "geometry/util/Settings.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include "geometry/util/Paths.h"

namespace {

std::mutex g_overrideMutex;
std::string g_rootOverride;
std::string g_dataFolderOverride;

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

/// The folder that holds <base name>/TextData, without a trailing "/".
std::string ConfigRoot() {
  {
    std::lock_guard<std::mutex> lock(g_overrideMutex);
    if (!g_rootOverride.empty()) return g_rootOverride;
  }
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG base
  // directory rules ask.
  std::string root = EnvironmentValue("XDG_CONFIG_HOME");
  if (root.empty() || root.front() != '/') {
    const std::string home = EnvironmentValue("HOME");
    if (home.empty() || home.front() != '/') return {};
    root = home + "/.config";
  }
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  if (root == "/") return {};  // never the filesystem root
  return root;
}

}  // namespace

std::string GetProgramBaseName() {
  std::string folder, drive, dir, name, ext;
  if (!GetModulePathParts(folder, drive, dir, name, ext)) return {};
  return name;
}

std::string GetSettingsFolder() {
  const std::string root = ConfigRoot();
  const std::string base = GetProgramBaseName();
  if (root.empty() || base.empty()) return {};
  return root + "/" + base + "/TextData/";
}

std::string GetSettingsFilePath(std::string_view fileName) {
  const std::string folder = GetSettingsFolder();
  return folder.empty() ? std::string() : folder + std::string(fileName);
}

std::string GetDataFolder() {
  {
    std::lock_guard<std::mutex> lock(g_overrideMutex);
    if (!g_dataFolderOverride.empty()) return g_dataFolderOverride;
  }
  std::string folder, drive, dir, name, ext;
  if (!GetModulePathParts(folder, drive, dir, name, ext)) return {};
  return folder + "TextData/";
}

std::string GetDataFilePath(std::string_view fileName) {
  const std::string folder = GetDataFolder();
  return folder.empty() ? std::string() : folder + std::string(fileName);
}

std::string SetSettingsRootOverride(std::string root) {
  std::lock_guard<std::mutex> lock(g_overrideMutex);
  return std::exchange(g_rootOverride, std::move(root));
}

std::string SetDataFolderOverride(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::lock_guard<std::mutex> lock(g_overrideMutex);
  return std::exchange(g_dataFolderOverride, std::move(folder));
}
