/*
 * Moves a takeoff attribute record between memory and its INI-style settings file. Reading passes
 * the file's bytes through one key reader that fills the fields, with defaults chosen by the kind
 * of file; writing first turns the record into an ordered list of key and text pairs. Reloading
 * uses both halves: it compares three such lists to find what changed in the file, then reads just
 * those keys into the live record. A new field therefore needs an entry in both ReadKeys and
 * KeysOf, under the same key.
 */
#include "toolbars/SunpouAttributeFiles.h"

#include <cstdint>
#include <optional>
#include <set>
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

// Reader and writer both take the section from here, so the two cannot drift apart.
const char* SectionOf(SunpouFile file) { return file == SunpouFile::Wiring ? "配線寸法変数" : "寸法変数"; }

/// The longest start of the text whose code-page form has at most `limit`
/// bytes; a character that would not fit whole is left out.
std::string CutToCodePageBytes(const std::string& text, std::size_t limit) {
  if (Cp932Length(text) <= limit) return text;
  std::size_t bytes = 0, pos = 0;
  while (pos < text.size()) {
    std::size_t next = pos;
    NextUtf8CodePoint(text, next);
    // Positions advance in UTF-8 bytes while the limit counts code-page bytes. With a limit of 255
    // and 254 bytes used, a two-byte character would make 256, so the text ends before it.
    const std::size_t width = Cp932Length(std::string_view(text).substr(pos, next - pos));
    if (bytes + width > limit) break;
    bytes += width;
    pos = next;
  }
  return text.substr(0, pos);
}

std::string WithoutLineBreaks(std::string text) {
  // A value has to stay on one line of the file; a colour held as "5\n" is written as "5".
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

std::string CircuitKey(int circuit) { return FormatString("MultKairoNo%03d", circuit); }

/// One file read once, then key by key into the record's fields with that
/// file's defaults.  A file that cannot be read gives every key its
/// default.  With `only`, the keys outside it leave their fields as they
/// are.
class KeyReader {
 public:
  // The set is kept by pointer and must outlive the reader; a null pointer means that every key is
  // taken.
  KeyReader(std::string_view bytes, SunpouFile file, const std::set<std::string>* only)
      : keys_(bytes), section_(SectionOf(file)), only_(only) {}

  void Text(const char* key, std::string& field, const std::string& fallback) const {
    if (Takes(key)) field = CutToCodePageBytes(keys_.Value(section_, key).value_or(fallback), kMaxTextBytes);
  }
  /// The tolerant integer reader: sign and leading digits, the low 32 bits.
  template <class Integer>
  void Int(const char* key, Integer& field, Integer fallback) const {
    if (!Takes(key)) return;
    const std::optional<std::string> value = keys_.Value(section_, key);
    // The 32 bits are then narrowed to the field's own type: "-1" gives -1 in a signed 32-bit
    // field but 65535 in an unsigned 16-bit one.
    field = value ? static_cast<Integer>(IniUIntOfValue(*value)) : fallback;
  }
  void Double(const char* key, double& field, double fallback) const {
    if (!Takes(key)) return;
    const std::optional<std::string> value = keys_.Value(section_, key);
    field = value ? ParseLeadingDouble(*value) : fallback;
  }

 private:
  // The readers ask this before any lookup, because a skipped key must keep its field and not fall
  // back to the default.
  bool Takes(const char* key) const { return !only_ || only_->contains(key); }

  IniKeys keys_;
  const char* section_;
  const std::set<std::string>* only_;
};

/// Reads the keys of a file's bytes into the record (with `only`, those
/// keys alone).
void ReadKeys(CSunpouZokusei& r, SunpouFile file, std::string_view bytes, const std::set<std::string>* only) {
  // Defaults depend on the kind of file, not on what the record holds, so a key the file lacks
  // resets its field.
  const CSunpouZokusei d = SunpouFileDefaults(file);
  const KeyReader in(bytes, file, only);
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
  in.Int("SenColorIndex", r.SenColorIndex, d.SenColorIndex);
  in.Int("Shotai", r.Shotai, d.Shotai);
  in.Int("Futoji", r.Futoji, d.Futoji);
  in.Int("LinkString", r.LinkString, d.LinkString);
  in.Int("SunpouFlg", r.SunpouFlg, d.SunpouFlg);
  in.Int("SenHaba", r.SenHaba, d.SenHaba);
  in.Int("SenHabaGroupNo", r.SenHabaGroupNo, d.SenHabaGroupNo);
  in.Int("SumWay", r.SumWay, d.SumWay);
  in.Int("XyzWay", r.XyzWay, d.XyzWay);
  in.Int("LGShowWay", r.LGShowWay, d.LGShowWay);
  in.Int("SplitAB", r.SplitAB, d.SplitAB);
  in.Int("DeleteKK", r.DeleteKK, d.DeleteKK);
  in.Int("Hoon65upOnly", r.Hoon65upOnly, d.Hoon65upOnly);
  in.Int("MojiHabaGroupNo", r.MojiHabaGroupNo, d.MojiHabaGroupNo);
  in.Int("Ten1HabaGroupNo", r.Ten1HabaGroupNo, d.Ten1HabaGroupNo);
  in.Double("Mojihaba", r.Mojihaba, d.Mojihaba);
  in.Double("Mojitaka", r.Mojitaka, d.Mojitaka);
  in.Double("Mojikankaku", r.Mojikankaku, d.Mojikankaku);
  in.Double("MojiOffX", r.MojiOffX, d.MojiOffX);
  in.Double("MojiOffY", r.MojiOffY, d.MojiOffY);
  in.Int("MojiShu", r.MojiShu, d.MojiShu);
  in.Double("HyouBairitsu", r.HyouBairitsu, d.HyouBairitsu);
  in.Double("TachiagariX", r.TachiagariX, d.TachiagariX);
  in.Double("TachiagariY", r.TachiagariY, d.TachiagariY);
  in.Double("TachiagariBairitsu", r.TachiagariBairitsu, d.TachiagariBairitsu);
  in.Text("TachiagariH", r.TachiagariH, d.TachiagariH);
  in.Double("SunpouMojihaba1", r.SunpouMojihaba1, d.SunpouMojihaba1);
  in.Double("SunpouMojitaka1", r.SunpouMojitaka1, d.SunpouMojitaka1);
  in.Double("SunpouMojikankaku1", r.SunpouMojikankaku1, d.SunpouMojikankaku1);
  // The writer puts these two keys in every kind of file, but they are read back for wiring alone.
  // A key that is not read keeps the record's value, and so never counts as changed in
  // ReloadSunpouFile.
  if (file == SunpouFile::Wiring) {
    in.Double("SunpouMojihaba2", r.SunpouMojihaba2, d.SunpouMojihaba2);
    in.Double("SunpouMojitaka2", r.SunpouMojitaka2, d.SunpouMojitaka2);
  }
  // Written with six decimals; the integer part counts.
  in.Int("DuctFuzokuhinColorNo", r.DuctFuzokuhinColorNo, d.DuctFuzokuhinColorNo);
  in.Int("DuctColorNo", r.DuctColorNo, d.DuctColorNo);
  if (file == SunpouFile::Wiring) {
    // Circuit 7 is read from "MultKairoNo007"; a circuit without a key gets 0.
    for (int i = 0; i < 256; ++i)
      in.Int(CircuitKey(i).c_str(), r.MultKairoNo[static_cast<std::size_t>(i)], std::uint16_t{0});
  }
}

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
    // Replaces the 36011 that was set above for all three kinds.
    record.Ten1HabaGroupNo = 2;
    record.SunpouMojihaba2 = 5.0;
    record.SunpouMojitaka2 = 5.0;
  }
  return record;
}

int LoadSunpouFile(CSunpouZokusei& record, SunpouFile file) {
  const std::string path = GetSettingsFilePath(SunpouFileName(file));
  // An empty path is treated like a missing file: the result is 0 and the record stays as it was.
  return path.empty() ? 0 : LoadSunpouFileAt(record, file, path);
}

int LoadSunpouFileAt(CSunpouZokusei& record, SunpouFile file, const std::string& path) {
  std::string bytes;
  const SettingsFileRead read = ReadSettingsFile(path, bytes, kMaxIniFileBytes);
  if (read == SettingsFileRead::Missing) return 0;
  // This runs after a failed read too, which is how the record ends up with the file's defaults
  // when the result is -1.
  ReadKeys(record, file, bytes, nullptr);
  return read == SettingsFileRead::Read ? 1 : -1;
}

namespace {

/// The keys of the record as its file is written, in the file's order.
std::vector<std::pair<std::string, std::string>> KeysOf(const CSunpouZokusei& r, SunpouFile file) {
  std::vector<std::pair<std::string, std::string>> keys;
  // The wiring file is the longest, with 41 common keys and 256 circuit flags, 297 in all, so the
  // list does not have to grow.
  keys.reserve(300);
  auto text = [&](const char* key, const std::string& value) { keys.emplace_back(key, WithoutLineBreaks(value)); };
  auto integer = [&](const char* key, std::int64_t value) { keys.emplace_back(key, std::to_string(value)); };
  auto real = [&](const char* key, double value) { keys.emplace_back(key, FormatDoubleF(value)); };
  // The general file writes the two codes unsigned, the others signed; the
  // reader takes both forms.
  auto code = [&](const char* key, std::uint32_t value) {
    // With all 32 bits set, the general file gets "4294967295" and the others "-1"; the integer
    // reader turns both into the same bits.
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
  // These two go out as reals, so 103 is written with a decimal point and zeros; the integer
  // reader stops at the point and gets 103 back.
  real("DuctFuzokuhinColorNo", r.DuctFuzokuhinColorNo);
  real("DuctColorNo", r.DuctColorNo);
  if (file == SunpouFile::Wiring)
    for (int i = 0; i < 256; ++i) integer(CircuitKey(i).c_str(), r.MultKairoNo[static_cast<std::size_t>(i)]);
  return keys;
}

}  // namespace

bool SaveSunpouFileAt(const CSunpouZokusei& record, SunpouFile file, const std::string& path, std::string* error) {
  return WriteIniKeys(path, SectionOf(file), KeysOf(record, file), error);
}

int SaveSunpouFile(const CSunpouZokusei& record, SunpouFile file) {
  return WriteSettingsFile(SunpouFileName(file), [&](const std::string& path, std::string* why) {
    return SaveSunpouFileAt(record, file, path, why);
  });
}

int ReloadSunpouFile(CSunpouZokusei& record, CSunpouZokusei& onDisk, SunpouFile file) {
  const std::string path = GetSettingsFilePath(SunpouFileName(file));
  if (path.empty()) return 0;
  std::string bytes;
  const SettingsFileRead read = ReadSettingsFile(path, bytes, kMaxIniFileBytes);
  // Leaves before anything is modified, so a failed read does not put defaults into a record in
  // use, as LoadSunpouFileAt would.
  if (read != SettingsFileRead::Read) return read == SettingsFileRead::Missing ? 0 : -1;
  // Starting from the last known state makes the keys that ReadKeys skips for this kind of file
  // compare as unchanged.
  CSunpouZokusei now = onDisk;
  // A key that has vanished from the file reads as its default here, and counts as a change when
  // that differs from the last known value.
  ReadKeys(now, file, bytes, nullptr);
  // All three lists are built for the same kind of file, so equal indexes mean equal keys.
  // Comparing the written form also hides differences in a real that are too small for its
  // decimals.
  const auto mine = KeysOf(record, file), seen = KeysOf(onDisk, file), theirs = KeysOf(now, file);
  std::set<std::string> changedThere;
  // If the last known value is "2.000000" and the file now has "3.000000", a record still at
  // "2.000000" takes the 3, while one this run set to "4.000000" keeps its 4.
  for (std::size_t i = 0; i < mine.size(); ++i)
    if (mine[i].second == seen[i].second && theirs[i].second != seen[i].second) changedThere.insert(mine[i].first);
  // Reads the same bytes a second time, now limited to the changed keys; with an empty set no
  // field is touched.
  ReadKeys(record, file, bytes, &changedThere);
  // Takes the file's whole state, even for keys where this run's value was kept. Such a key still
  // differs from it, so the next reload again treats it as this run's change, unless the file has
  // come to hold the same value.
  onDisk = std::move(now);
  return 1;
}
