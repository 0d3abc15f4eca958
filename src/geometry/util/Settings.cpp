/*
 * Works out where settings and data tables live, and passes settings reads and writes through
 * shared failure reporting. A path starts from an override if one is set, otherwise from the
 * environment (settings) or the program file's folder (data), and an empty string means the place
 * is unknown. A write goes from WriteSettingsFile through WriteInSettingsFolder to WriteInFolder,
 * which makes the folder before it calls the writer. Its failure text is shown at once or, while a
 * SettingsSaveFailures lives, gathered for that object's destructor to show.
 */
#include "geometry/util/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "platform/FileReasons.h"

namespace {

// Guards the two override strings below. g_saveFailures is used without it, which is why gathering
// must stay on one thread.
std::mutex g_overrideMutex;
std::string g_rootOverride;
std::string g_dataFolderOverride;
/// The SettingsSaveFailures that gathers; null when none lives.
SettingsSaveFailures* g_saveFailures = nullptr;

// An unset variable and an empty one both give "", so callers need a single test for the two.
std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

/// The folder that holds <base name>/TextData, without a trailing "/".
std::string ConfigRoot() {
  {
    std::lock_guard<std::mutex> lock(g_overrideMutex);
    // Returned as given: the absolute-path test and the trimming of "/" below apply to the
    // environment's values alone.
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
  // The trimming stops at one character, so "/" and "///" both arrive here as "/" and are refused.
  if (root == "/") return {};  // never the filesystem root
  return root;
}

}  // namespace

std::string GetProgramBaseName() {
  std::string folder, drive, dir, name, ext;
  // The folder comes first here but last in SplitPathWide; all are std::string references, so the
  // compiler does not catch a swapped order.
  if (!GetModulePathParts(folder, drive, dir, name, ext)) return {};
  return name;
}

std::string GetConfigRoot() { return ConfigRoot(); }

SettingsFileRead ReadSettingsFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  std::string why;
  const SettingsFileRead read = ReadSettingsFileQuietly(path, bytes, maxBytes, &why);
  if (read == SettingsFileRead::Unreadable) ReportUnreadableSettingsFile(path, why);
  return read;
}

SettingsFileRead ReadSettingsFileQuietly(const std::string& path, std::string& bytes, std::size_t maxBytes,
                                         std::string* why) {
  bytes.clear();
  if (ReadWholeFile(path, &bytes, why, maxBytes)) return SettingsFileRead::Read;
  // Asked only after the read has failed, to tell an absent file, which is normal on a first run,
  // from one that must be reported.
  return NoFileThere(path) ? SettingsFileRead::Missing : SettingsFileRead::Unreadable;
}

void ReportUnreadableSettingsFile(const std::string& path, const std::string& why) {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  MessagePrintf("%sを読み込めません(%s)", PathForDisplay(name).c_str(), why.c_str());
}

void ReportUnsavedSettingsFile(const std::string& name, const std::string& why) {
  ReportUnsavedSettingsText(FormatString("%sの保存に失敗しました\n%s", PathForDisplay(name).c_str(), why.c_str()));
}

void ReportUnsavedSettingsText(const std::string& text) {
  if (g_saveFailures)
    g_saveFailures->Add(text);
  else
    MessagePrintf("%s", text.c_str());
}

bool WriteInSettingsFolder(const std::string& name, const SettingsFileWriter& write, std::string* why) {
  const std::string folder = GetSettingsFolder();
  if (folder.empty()) {
    *why = "設定フォルダーの場所がわかりません";
    return false;
  }
  return WriteInFolder(folder, name, write, why);
}

bool WriteInFolder(const std::string& folder, const std::string& name, const SettingsFileWriter& write,
                   std::string* why) {
  if (!CreateDirectoryTree(folder)) {
    // Taken before the message is built, since the calls that build it may change errno.
    const int error = errno;
    *why = FormatString("保存ディレクトリの作成に失敗しました(%s): ", PathForDisplay(folder).c_str()) + ErrnoReason(error);
    return false;
  }
  // Joined without a separator, so a folder lacking its final "/" would run into the file name.
  return write(folder + name, why);
}

bool WriteSettingsFile(const std::string& name, const SettingsFileWriter& write) {
  std::string why;
  if (WriteInSettingsFolder(name, write, &why)) return true;
  ReportUnsavedSettingsFile(name, why);
  return false;
}

// Only the scope that finds no other registers itself; a nested one leaves the pointer alone, and
// its destructor returns at once.
SettingsSaveFailures::SettingsSaveFailures() : outermost_(g_saveFailures == nullptr) {
  if (outermost_) g_saveFailures = this;
}

SettingsSaveFailures::~SettingsSaveFailures() {
  if (!outermost_) return;
  // Cleared before the message is shown, so a failure reported from then on gets its own message
  // and does not alter the text being shown.
  g_saveFailures = nullptr;
  if (!texts_.empty()) MessagePrintf("%s", texts_.c_str());
}

void SettingsSaveFailures::Add(const std::string& text) {
  // A blank line between two files' texts.
  if (!texts_.empty()) texts_ += "\n\n";
  texts_ += text;
}

std::string GetSettingsFolder() {
  const std::string root = ConfigRoot();
  const std::string base = GetProgramBaseName();
  // Without this test an empty root would give "/<base>/TextData/", a folder directly below the
  // filesystem root.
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
  // An empty folder stays empty because that means no override; "/tmp/t" becomes "/tmp/t/", as
  // GetDataFilePath appends the file name directly.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::lock_guard<std::mutex> lock(g_overrideMutex);
  // The previous value comes back in the form it was stored, so passing it in again restores the
  // earlier state.
  return std::exchange(g_dataFolderOverride, std::move(folder));
}
