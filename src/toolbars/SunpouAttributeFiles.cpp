#include "toolbars/SunpouAttributeFiles.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/util/IniFile.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Settings.h"
#include "model/CSunpouZokusei.h"
#include "platform/Cp932.h"

namespace {

/// Texts are read up to this many bytes of the code page.
constexpr std::size_t kMaxTextBytes = 255;

const char* SectionOf(SunpouFile file) { return file == SunpouFile::Wiring ? "配線寸法変数" : "寸法変数"; }

/// The longest start of the text whose code-page form has at most `limit`
/// bytes; a character that would not fit whole is left out.
std::string CutToCodePageBytes(const std::string& text, std::size_t limit) {
  if (Cp932Length(text) <= limit) return text;
  std::size_t bytes = 0, pos = 0;
  while (pos < text.size()) {
    std::size_t next = pos;
    NextUtf8CodePoint(text, next);
    const std::size_t width = Cp932Length(std::string_view(text).substr(pos, next - pos));
    if (bytes + width > limit) break;
    bytes += width;
    pos = next;
  }
  return text.substr(0, pos);
}

std::string WithoutLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

std::string CircuitKey(int circuit) { return FormatString("MultKairoNo%03d", circuit); }

/// One file read once, then key by key with that file's defaults.  A file
/// that cannot be read gives every key its default.
class KeyReader {
 public:
  KeyReader(std::string_view bytes, SunpouFile file) : keys_(bytes), section_(SectionOf(file)) {}

  void Text(const char* key, std::string& field, const std::string& fallback) const {
    field = CutToCodePageBytes(keys_.Value(section_, key).value_or(fallback), kMaxTextBytes);
  }
  /// The tolerant integer reader: sign and leading digits, the low 32 bits.
  std::uint32_t Bits(const char* key, std::uint32_t fallback) const {
    const std::optional<std::string> value = keys_.Value(section_, key);
    return value ? IniUIntOfValue(*value) : fallback;
  }
  std::int32_t Int(const char* key, std::int32_t fallback) const {
    return static_cast<std::int32_t>(Bits(key, static_cast<std::uint32_t>(fallback)));
  }
  std::uint16_t Short(const char* key, std::uint16_t fallback) const {
    return static_cast<std::uint16_t>(Bits(key, fallback));
  }
  double Double(const char* key, double fallback) const {
    const std::optional<std::string> value = keys_.Value(section_, key);
    return value ? ParseLeadingDouble(*value) : fallback;
  }

 private:
  IniKeys keys_;
  const char* section_;
};

}  // namespace

const char* SunpouFileName(SunpouFile file) {
  switch (file) {
    case SunpouFile::General: return "Sunattr.txt";
    case SunpouFile::Duct: return "SunDattr.txt";
    case SunpouFile::Wiring: return "SunEattr.txt";
  }
  return "Sunattr.txt";
}

CSunpouZokusei SunpouFileDefaults(SunpouFile file) {
  CSunpouZokusei record;
  record.MojiOffX = 0.5;
  record.MojiOffY = 0.0;
  record.TachiagariH = "1.5H";
  record.Ten1HabaGroupNo = 36011;
  if (file == SunpouFile::Duct) {
    record.MojiColorNo = "103";
    record.MojiLinkColorNo = "103";
  } else if (file == SunpouFile::Wiring) {
    record.Ten1HabaGroupNo = 2;
    record.SunpouMojihaba2 = 5.0;
    record.SunpouMojitaka2 = 5.0;
  }
  return record;
}

int LoadSunpouFile(CSunpouZokusei& record, SunpouFile file) {
  const std::string path = GetSettingsFilePath(SunpouFileName(file));
  return path.empty() ? 0 : LoadSunpouFileAt(record, file, path);
}

int LoadSunpouFileAt(CSunpouZokusei& record, SunpouFile file, const std::string& path) {
  std::string bytes;
  const SettingsFileRead read = ReadSettingsFile(path, bytes, kMaxIniFileBytes);
  if (read == SettingsFileRead::Missing) return 0;
  const CSunpouZokusei d = SunpouFileDefaults(file);
  const KeyReader in(bytes, file);
  CSunpouZokusei& r = record;
  in.Text("FontName", r.FontName, d.FontName);
  in.Text("SenColorNo", r.SenColorNo, d.SenColorNo);
  in.Text("MojiColorNo", r.MojiColorNo, d.MojiColorNo);
  in.Text("Tani", r.Tani, d.Tani);
  in.Text("Shousuten", r.Shousuten, d.Shousuten);
  in.Text("Ketaika", r.Ketaika, d.Ketaika);
  in.Text("MojiLinkColorNo", r.MojiLinkColorNo, d.MojiLinkColorNo);
  if (file == SunpouFile::General) {
    in.Text("SunpouFontName1", r.SunpouFontName1, d.SunpouFontName1);
    in.Text("SunpouFontName2", r.SunpouFontName2, d.SunpouFontName2);
  }
  r.SenColorIndex = in.Short("SenColorIndex", d.SenColorIndex);
  r.Shotai = in.Int("Shotai", d.Shotai);
  r.Futoji = in.Int("Futoji", d.Futoji);
  r.LinkString = in.Int("LinkString", d.LinkString);
  r.SunpouFlg = in.Short("SunpouFlg", d.SunpouFlg);
  r.SenHaba = in.Int("SenHaba", d.SenHaba);
  r.SenHabaGroupNo = in.Int("SenHabaGroupNo", d.SenHabaGroupNo);
  r.SumWay = in.Int("SumWay", d.SumWay);
  r.XyzWay = in.Int("XyzWay", d.XyzWay);
  r.LGShowWay = in.Int("LGShowWay", d.LGShowWay);
  r.SplitAB = in.Int("SplitAB", d.SplitAB);
  r.DeleteKK = in.Int("DeleteKK", d.DeleteKK);
  r.Hoon65upOnly = in.Int("Hoon65upOnly", d.Hoon65upOnly);
  r.MojiHabaGroupNo = in.Bits("MojiHabaGroupNo", d.MojiHabaGroupNo);
  r.Ten1HabaGroupNo = in.Bits("Ten1HabaGroupNo", d.Ten1HabaGroupNo);
  r.Mojihaba = in.Double("Mojihaba", d.Mojihaba);
  r.Mojitaka = in.Double("Mojitaka", d.Mojitaka);
  r.Mojikankaku = in.Double("Mojikankaku", d.Mojikankaku);
  r.MojiOffX = in.Double("MojiOffX", d.MojiOffX);
  r.MojiOffY = in.Double("MojiOffY", d.MojiOffY);
  r.MojiShu = in.Bits("MojiShu", d.MojiShu);
  r.HyouBairitsu = in.Double("HyouBairitsu", d.HyouBairitsu);
  r.TachiagariX = in.Double("TachiagariX", d.TachiagariX);
  r.TachiagariY = in.Double("TachiagariY", d.TachiagariY);
  r.TachiagariBairitsu = in.Double("TachiagariBairitsu", d.TachiagariBairitsu);
  in.Text("TachiagariH", r.TachiagariH, d.TachiagariH);
  r.SunpouMojihaba1 = in.Double("SunpouMojihaba1", d.SunpouMojihaba1);
  r.SunpouMojitaka1 = in.Double("SunpouMojitaka1", d.SunpouMojitaka1);
  r.SunpouMojikankaku1 = in.Double("SunpouMojikankaku1", d.SunpouMojikankaku1);
  if (file == SunpouFile::Wiring) {
    r.SunpouMojihaba2 = in.Double("SunpouMojihaba2", d.SunpouMojihaba2);
    r.SunpouMojitaka2 = in.Double("SunpouMojitaka2", d.SunpouMojitaka2);
  }
  // Written with six decimals; the integer part counts.
  r.DuctFuzokuhinColorNo = in.Int("DuctFuzokuhinColorNo", d.DuctFuzokuhinColorNo);
  r.DuctColorNo = in.Int("DuctColorNo", d.DuctColorNo);
  if (file == SunpouFile::Wiring) {
    for (int i = 0; i < 256; ++i)
      r.MultKairoNo[static_cast<std::size_t>(i)] = in.Short(CircuitKey(i).c_str(), 0);
  }
  return read == SettingsFileRead::Read ? 1 : -1;
}

bool SaveSunpouFileAt(const CSunpouZokusei& r, SunpouFile file, const std::string& path, std::string* error) {
  std::vector<std::pair<std::string, std::string>> keys;
  keys.reserve(300);
  auto text = [&](const char* key, const std::string& value) { keys.emplace_back(key, WithoutLineBreaks(value)); };
  auto integer = [&](const char* key, std::int64_t value) { keys.emplace_back(key, std::to_string(value)); };
  auto real = [&](const char* key, double value) { keys.emplace_back(key, FormatDoubleF(value)); };
  // The general file writes the two codes unsigned, the others signed; the
  // reader takes both forms.
  auto code = [&](const char* key, std::uint32_t value) {
    if (file == SunpouFile::General)
      integer(key, value);
    else
      integer(key, static_cast<std::int32_t>(value));
  };

  text("FontName", r.FontName);
  text("SenColorNo", r.SenColorNo);
  text("MojiColorNo", r.MojiColorNo);
  text("Tani", r.Tani);
  text("Shousuten", r.Shousuten);
  text("Ketaika", r.Ketaika);
  text("MojiLinkColorNo", r.MojiLinkColorNo);
  if (file == SunpouFile::General) {
    text("SunpouFontName1", r.SunpouFontName1);
    text("SunpouFontName2", r.SunpouFontName2);
  }
  integer("SenColorIndex", r.SenColorIndex);
  integer("Shotai", r.Shotai);
  integer("Futoji", r.Futoji);
  integer("LinkString", r.LinkString);
  integer("SunpouFlg", r.SunpouFlg);
  integer("SenHaba", r.SenHaba);
  integer("SenHabaGroupNo", r.SenHabaGroupNo);
  integer("SumWay", r.SumWay);
  integer("XyzWay", r.XyzWay);
  integer("LGShowWay", r.LGShowWay);
  integer("SplitAB", r.SplitAB);
  integer("DeleteKK", r.DeleteKK);
  integer("Hoon65upOnly", r.Hoon65upOnly);
  code("MojiHabaGroupNo", r.MojiHabaGroupNo);
  code("Ten1HabaGroupNo", r.Ten1HabaGroupNo);
  real("Mojihaba", r.Mojihaba);
  real("Mojitaka", r.Mojitaka);
  real("Mojikankaku", r.Mojikankaku);
  real("MojiOffX", r.MojiOffX);
  real("MojiOffY", r.MojiOffY);
  integer("MojiShu", r.MojiShu);
  real("HyouBairitsu", r.HyouBairitsu);
  real("TachiagariX", r.TachiagariX);
  real("TachiagariY", r.TachiagariY);
  real("TachiagariBairitsu", r.TachiagariBairitsu);
  text("TachiagariH", r.TachiagariH);
  real("SunpouMojihaba1", r.SunpouMojihaba1);
  real("SunpouMojitaka1", r.SunpouMojitaka1);
  real("SunpouMojikankaku1", r.SunpouMojikankaku1);
  real("SunpouMojihaba2", r.SunpouMojihaba2);
  real("SunpouMojitaka2", r.SunpouMojitaka2);
  real("SunpouMojikankaku2", r.SunpouMojikankaku2);
  real("DuctFuzokuhinColorNo", r.DuctFuzokuhinColorNo);
  real("DuctColorNo", r.DuctColorNo);
  if (file == SunpouFile::Wiring)
    for (int i = 0; i < 256; ++i) integer(CircuitKey(i).c_str(), r.MultKairoNo[static_cast<std::size_t>(i)]);
  return WriteIniKeys(path, SectionOf(file), keys, error);
}

int SaveSunpouFile(const CSunpouZokusei& record, SunpouFile file) {
  return WriteSettingsFile(SunpouFileName(file), [&](const std::string& path, std::string* why) {
    return SaveSunpouFileAt(record, file, path, why);
  });
}
