#include "shell/ViewSettings.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "geometry/util/IniFile.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "geometry/util/Settings.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"

namespace {

constexpr const char* kViewFile = "view.txt";
constexpr const char* kHeaderFooterFile = "HFText.txt";
constexpr const char* kListSection = "グループリスト";
constexpr const char* kWheelSection = "マウスホイールの向き";
constexpr const char* kSearchSection = "逆順検索";
/// A settings file this large is not ours.
constexpr std::size_t kMaxHeaderFooterBytes = 1 << 20;

/// The leading decimal number of a line; 0 when it holds none.
double ParseSize(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  if (!line.empty() && line.front() == '+') line.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(line.data(), line.data() + line.size(), value);
  return result.ec == std::errc() ? value : 0.0;
}

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

void ReadViewSettingsBytes(std::string_view bytes, ViewSettings& settings) {
  settings.BlockListX = IniIntFromBytes(bytes, kListSection, "X0", 0);
  settings.BlockListY = IniIntFromBytes(bytes, kListSection, "Y0", 0);
  settings.MouseWheelDelta = IniIntFromBytes(bytes, kWheelSection, "MouseWheelDelta", 1);
  // Only the two directions mean anything: 0 would make every notch zoom
  // out and larger factors overflow the 16-bit wheel delta.
  if (settings.MouseWheelDelta != 1 && settings.MouseWheelDelta != -1) settings.MouseWheelDelta = 1;
  settings.BackFindShapes = IniIntFromBytes(bytes, kSearchSection, "BackFindShapes", -1);
}

int ReadViewSettingsFile(const std::string& path, ViewSettings& settings) {
  if (path.empty() || !FileExists(path)) return 0;
  std::string bytes, error;
  // An unreadable file reads as an empty one: every value its default.
  if (!ReadWholeFile(path, &bytes, &error, kMaxIniFileBytes)) bytes.clear();
  ReadViewSettingsBytes(bytes, settings);
  return 1;
}

int WriteViewSettingsFile(const std::string& path, const ViewSettings& settings) {
  if (path.empty() || !CreateDirectoryTree(FolderOf(path))) return 0;
  const bool written = WriteIniInt(path, kListSection, "X0", settings.BlockListX) &&
                       WriteIniInt(path, kListSection, "Y0", settings.BlockListY) &&
                       WriteIniInt(path, kWheelSection, "MouseWheelDelta", settings.MouseWheelDelta) &&
                       WriteIniInt(path, kSearchSection, "BackFindShapes", settings.BackFindShapes);
  if (!written) {
    MessagePrintf("File could not be opened %d", errno);
    return 0;
  }
  return 1;
}

void ReadHeaderFooterBytes(std::string_view bytes, ViewSettings& settings) {
  const ViewSettings defaults;
  settings.HeaderFooterTexts = defaults.HeaderFooterTexts;
  settings.HeaderFooterFonts = defaults.HeaderFooterFonts;
  settings.HeaderFooterSizes = defaults.HeaderFooterSizes;
  const std::string text = Cp932ToUtf8(bytes);
  std::size_t pos = 0;
  int index = 0;
  constexpr int kTotal = 3 * ViewSettings::kHeaderFooterCount;
  while (pos < text.size() && index < kTotal) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pos = end + 1;
    const auto slot = static_cast<std::size_t>(index % ViewSettings::kHeaderFooterCount);
    if (index < ViewSettings::kHeaderFooterCount) {
      settings.HeaderFooterTexts[slot] = line;
    } else if (index < 2 * ViewSettings::kHeaderFooterCount) {
      // A text without a font could not be drawn.
      if (!line.empty()) settings.HeaderFooterFonts[slot] = line;
    } else {
      const double size = ParseSize(line);
      // A size that is not a positive number would make the text vanish.
      settings.HeaderFooterSizes[slot] = std::isfinite(size) && size > 0 ? size : ViewSettings::kDefaultSize;
    }
    ++index;
  }
}

bool ReadHeaderFooterFile(const std::string& path, ViewSettings& settings) {
  std::string bytes, error;
  if (path.empty() || !ReadWholeFile(path, &bytes, &error, kMaxHeaderFooterBytes)) {
    ReadHeaderFooterBytes({}, settings);
    return false;
  }
  ReadHeaderFooterBytes(bytes, settings);
  return true;
}

bool WriteHeaderFooterFile(const std::string& path, const ViewSettings& settings) {
  if (path.empty()) return false;
  std::string text;
  // A line feed inside a value would shift every later line.
  auto single = [](std::string value) {
    for (char& c : value)
      if (c == '\n' || c == '\r') c = ' ';
    return value;
  };
  for (const std::string& value : settings.HeaderFooterTexts) text += single(value) + "\n";
  for (const std::string& value : settings.HeaderFooterFonts) text += single(value) + "\n";
  for (double size : settings.HeaderFooterSizes) {
    // Room for the largest double in fixed form with six decimals.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, size, std::chars_format::fixed, 6);
    text += std::string(buffer, result.ptr) + "\n";
  }
  std::string error;
  return WriteFileAtomic(path, Utf8ToCp932(text), &error);
}

void LoadViewSettings(ViewSettings& settings) {
  const std::string headerFooter = GetSettingsFilePath(kHeaderFooterFile);
  if (!headerFooter.empty()) ReadHeaderFooterFile(headerFooter, settings);
  ReadViewSettingsFile(GetSettingsFilePath(kViewFile), settings);
}

bool SaveViewSettings(const ViewSettings& settings) {
  const std::string folder = GetSettingsFolder();
  if (folder.empty() || !CreateDirectoryTree(folder)) return false;
  const bool view = WriteViewSettingsFile(GetSettingsFilePath(kViewFile), settings) == 1;
  const bool headerFooter = WriteHeaderFooterFile(GetSettingsFilePath(kHeaderFooterFile), settings);
  return view && headerFooter;
}
