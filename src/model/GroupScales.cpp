#include "model/GroupScales.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geometry/util/IniFile.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Settings.h"

namespace {

constexpr const char* kSection = "用紙";

std::string ScaleKey(int group) { return FormatString("Scale%02d", group); }

}  // namespace

bool IsUsableScale(double scale) { return scale > 0 && std::isnormal(scale); }

void ReadScalesOfGroupsBytes(std::string_view bytes, GroupScaleTable& scales) {
  for (int i = 0; i < 16; ++i) {
    // Every new drawing takes these scales and divides by them: a value
    // that is no usable scale counts as missing.
    const double scale = IniDoubleFromBytes(bytes, kSection, ScaleKey(i), 1.0);
    scales[static_cast<std::size_t>(i)] = IsUsableScale(scale) ? scale : 1.0;
  }
}

int LoadScalesOfGroups(GroupScaleTable& scales) {
  const std::string path = GetSettingsFilePath(kScalesFileName);
  if (path.empty()) return 0;
  std::string bytes;
  const SettingsFileRead read = ReadSettingsFile(path, bytes, kMaxIniFileBytes);
  if (read == SettingsFileRead::Missing) return 0;
  // A file that cannot be read reads as an empty one: every scale 1.
  ReadScalesOfGroupsBytes(bytes, scales);
  return read == SettingsFileRead::Read ? 1 : -1;
}

int SaveScalesOfGroups(const GroupScaleTable& scales) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (int i = 0; i < 16; ++i) keys.emplace_back(ScaleKey(i), FormatDoubleF(scales[static_cast<std::size_t>(i)]));
  return WriteSettingsFile(kScalesFileName, [&](const std::string& path, std::string* why) {
    return WriteIniKeys(path, kSection, keys, why);
  });
}
