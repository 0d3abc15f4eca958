#include "shell/ViewSettings.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/util/IniFile.h"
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

SettingsFileRead ReadViewSettingsFile(const std::string& path, ViewSettings& settings) {
  if (path.empty()) return SettingsFileRead::Missing;
  std::string bytes;
  const SettingsFileRead read = ReadSettingsFile(path, bytes, kMaxIniFileBytes);
  // A file that cannot be read reads as an empty one: every value its default.
  if (read != SettingsFileRead::Missing) ReadViewSettingsBytes(bytes, settings);
  return read;
}

bool WriteViewSettingsFile(const std::string& path, const ViewSettings& settings, std::string* error) {
  // The other lines of the file stay; a file that cannot be read is never
  // replaced.
  std::string bytes;
  if (ReadSettingsFileQuietly(path, bytes, kMaxIniFileBytes, error) == SettingsFileRead::Unreadable) return false;
  using Keys = std::vector<std::pair<std::string, std::string>>;
  const Keys list{{"X0", std::to_string(settings.BlockListX)}, {"Y0", std::to_string(settings.BlockListY)}};
  const Keys wheel{{"MouseWheelDelta", std::to_string(settings.MouseWheelDelta)}};
  const Keys search{{"BackFindShapes", std::to_string(settings.BackFindShapes)}};
  bytes = SetIniValuesInBytes(bytes, kListSection, list);
  bytes = SetIniValuesInBytes(bytes, kWheelSection, wheel);
  bytes = SetIniValuesInBytes(bytes, kSearchSection, search);
  return WriteFileAtomic(path, bytes, error);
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

SettingsFileRead ReadHeaderFooterFile(const std::string& path, ViewSettings& settings) {
  std::string bytes;
  const SettingsFileRead read =
      path.empty() ? SettingsFileRead::Missing : ReadSettingsFile(path, bytes, kMaxHeaderFooterBytes);
  ReadHeaderFooterBytes(bytes, settings);
  return read;
}

bool WriteHeaderFooterFile(const std::string& path, const ViewSettings& settings, std::string* error) {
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
  return WriteFileAtomic(path, Utf8ToCp932(text), error);
}

void LoadViewSettings(ViewSettings& settings) {
  settings.HeaderFooterFileUnreadable =
      ReadHeaderFooterFile(GetSettingsFilePath(kHeaderFooterFile), settings) == SettingsFileRead::Unreadable;
  settings.ViewFileUnreadable =
      ReadViewSettingsFile(GetSettingsFilePath(kViewFile), settings) == SettingsFileRead::Unreadable;
}

bool SaveViewSettings(const ViewSettings& settings) {
  // A file that could not be read when the view was made keeps what it
  // holds: the defaults used in its place never replace it.
  const bool view = settings.ViewFileUnreadable ||
                    WriteSettingsFile(kViewFile, [&](const std::string& path, std::string* why) {
                      return WriteViewSettingsFile(path, settings, why);
                    });
  const bool headerFooter = settings.HeaderFooterFileUnreadable ||
                            WriteSettingsFile(kHeaderFooterFile, [&](const std::string& path, std::string* why) {
                              return WriteHeaderFooterFile(path, settings, why);
                            });
  return view && headerFooter;
}
