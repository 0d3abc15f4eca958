// libFuzzer target over the settings files: the INI helper (look-up and
// the rewrite of one key), "view.txt", "JwwAttr.txt" and "HFText.txt".
// A key written into any file must read back as written, and many keys
// written in one pass give what writing them one by one gives; the values
// the readers give must be ones the view can use.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "geometry/util/IniFile.h"
#include "model/GroupScales.h"
#include "shell/ViewSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  ViewSettings view;
  ReadViewSettingsBytes(bytes, view);
  if (view.MouseWheelDelta != 1 && view.MouseWheelDelta != -1) std::abort();
  ReadHeaderFooterBytes(bytes, view);
  for (double s : view.HeaderFooterSizes)
    if (!std::isfinite(s) || s <= 0) std::abort();
  for (const std::string& font : view.HeaderFooterFonts)
    if (font.empty()) std::abort();

  GroupScaleTable scales{};
  ReadScalesOfGroupsBytes(bytes, scales);
  for (double s : scales)
    if (!std::isfinite(s) || s <= 0) std::abort();

  // Keys looked up in a file gone through once read as looked up alone.
  const IniKeys all(bytes);
  for (const char* section : {"用紙", "other", "a", "寸法変数"})
    for (const char* key : {"Scale00", "key", "Tani", "x"})
      if (all.Value(section, key) != IniValueInBytes(bytes, section, key)) std::abort();

  // Many keys written at once give what writing one after the other gives.
  static const std::pair<std::string, std::string> keys[] = {
      {"Scale00", "1"}, {"new", "n"}, {"scale00", "2"}, {"NEW", "m"}, {"Key", "k"}};
  for (const char* section : {"用紙", "other", "a"}) {
    std::string oneByOne(bytes);
    for (const auto& [key, value] : keys) oneByOne = SetIniValueInBytes(oneByOne, section, key, value);
    if (SetIniValuesInBytes(bytes, section, keys) != oneByOne) std::abort();
  }

  // Writing a key keeps every other key's value.
  const std::string before = IniValueInBytes(bytes, "Other", "Key").value_or("<none>");
  for (const char* section : {"用紙", "グループリスト", "a"}) {
    const std::string written = SetIniValueInBytes(bytes, section, "Scale00", "2.500000");
    if (IniValueInBytes(written, section, "Scale00") != "2.500000") std::abort();
    if (IniValueInBytes(written, "Other", "Key").value_or("<none>") != before) std::abort();
  }
  return 0;
}
