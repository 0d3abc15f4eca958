#include "geometry/palette/TDPalette.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "geometry/palette/PaletteBuiltin.h"
#include "geometry/util/Csv.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Paths.h"
#include "geometry/util/Settings.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
// A palette file holds one short line per entry; anything far larger is
// not one and is not read into memory.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

// Blanks around a field: space, tab, CR, LF and the full-width blank.
std::string_view TrimBlanks(std::string_view s) {
  auto blankAtStart = [&](std::string_view t) -> std::size_t {
    if (t.empty()) return 0;
    if (t[0] == ' ' || t[0] == '\t' || t[0] == '\r' || t[0] == '\n') return 1;
    if (t.substr(0, 3) == "\u3000") return 3;
    return 0;
  };
  auto blankAtEnd = [&](std::string_view t) -> std::size_t {
    if (t.empty()) return 0;
    char c = t.back();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return 1;
    if (t.size() >= 3 && t.substr(t.size() - 3) == "\u3000") return 3;
    return 0;
  };
  while (std::size_t n = blankAtStart(s)) s.remove_prefix(n);
  while (std::size_t n = blankAtEnd(s)) s.remove_suffix(n);
  return s;
}

// A name that the reader would cut or unquote is written quoted, with its
// quotes doubled; every other name is written as it is.
std::string NameField(const std::string& name) {
  if (name.find(',') == std::string::npos && (name.empty() || name[0] != '"')) return name;
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

}  // namespace

std::uint32_t ReadableTextColour(std::uint32_t background) {
  // Relative luminance (sRGB); black text reads better on anything lighter
  // than the point where both reach the same contrast.
  auto linear = [](std::uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * linear(background & 0xFF) + 0.7152 * linear((background >> 8) & 0xFF) +
                           0.0722 * linear((background >> 16) & 0xFF);
  return luminance > 0.179 ? 0x000000 : kWhite;
}

TDPalette::TDPalette(bool load) {
  LoadBuiltIn();
  if (load) LoadPaletteFile();
}

std::uint32_t TDPalette::GetColor(int index) const {
  if (index < 0 || index >= GetCount()) return kWhite;
  return entries_[static_cast<std::size_t>(index)].Color;
}

std::string TDPalette::GetName(int index) const {
  if (index < 0 || index >= GetCount()) return {};
  return entries_[static_cast<std::size_t>(index)].Name;
}

int TDPalette::FindColor(std::uint32_t color) const {
  for (int i = 1; i < GetCount(); ++i)
    if (entries_[static_cast<std::size_t>(i)].Color == color) return i;
  return -1;
}

void TDPalette::Add(std::string name, std::uint32_t color) { entries_.push_back({std::move(name), color}); }

bool TDPalette::SetEntry(int index, std::string name, std::uint32_t color) {
  if (index < 0 || index >= GetCount()) return false;
  entries_[static_cast<std::size_t>(index)] = {std::move(name), color};
  return true;
}

void TDPalette::LoadBuiltIn() {
  entries_.reserve(entries_.size() + kBuiltinPaletteCount);
  for (const auto& e : kBuiltinPalette) entries_.push_back({e.name, e.color});
}

std::string TDPalette::PaletteFileName() {
  const std::string base = GetProgramBaseName();
  return base.empty() ? std::string() : base + ".rgb";
}

std::string TDPalette::PaletteFilePath() {
  const std::string name = PaletteFileName();
  return name.empty() ? std::string() : GetSettingsFilePath(name);
}

namespace {

/// LoadPaletteFile, telling a missing file from one that was read.
SettingsFileRead LoadPaletteFileInto(TDPalette& palette) {
  const std::string path = TDPalette::PaletteFilePath();
  if (path.empty()) {
    MessagePrintf("%s", "パレットファイルの読み込みに失敗しました");
    return SettingsFileRead::Unreadable;
  }
  if (std::string why; !palette.ReadFile(path, &why)) {
    if (NoFileThere(path)) return SettingsFileRead::Missing;
    MessagePrintf("パレットファイルの読み込みに失敗しました\n%s", why.c_str());
    return SettingsFileRead::Unreadable;
  }
  return SettingsFileRead::Read;
}

TDPalette& UserPaletteStore() {
  static TDPalette palette(false);
  return palette;
}

}  // namespace

int TDPalette::LoadPaletteFile() { return LoadPaletteFileInto(*this) == SettingsFileRead::Unreadable ? 0 : 1; }

const TDPalette& TDPalette::UserPalette() { return UserPaletteStore(); }

int TDPalette::ReadUserPalette() {
  TDPalette read(false);
  const SettingsFileRead result = LoadPaletteFileInto(read);
  UserPaletteStore() = std::move(read);
  // A first run leaves the built-in list in the file, for the user to edit
  // by hand.  A file that is there, read or not, is never written here.
  if (result == SettingsFileRead::Missing) UserPaletteStore().SavePaletteFile();
  return result == SettingsFileRead::Unreadable ? 0 : 1;
}

bool TDPalette::SavePaletteFile() const {
  return SavePaletteFileText(ToFileText(), "パレットファイルの保存に失敗しました");
}

bool TDPalette::SavePaletteFileText(const std::string& text, const char* failureWords) {
  // Without the program's name there is no settings folder either: the
  // folder is what fails then.
  std::string why;
  const auto write = [&text](const std::string& path, std::string* writeWhy) {
    return WriteFileAtomic(path, text, writeWhy);
  };
  if (WriteInSettingsFolder(PaletteFileName(), write, &why)) return true;
  ReportUnsavedSettingsText(std::string(failureWords) + "\n" + why);
  return false;
}

bool TDPalette::ReadFile(const std::string& path, std::string* error) {
  std::string bytes;
  std::string why;
  if (!ReadWholeFile(path, &bytes, &why, kMaxFileBytes)) {
    if (error) *error = why;
    return false;
  }
  FromFileText(bytes);
  return true;
}

bool TDPalette::WriteFile(const std::string& path, std::string* error) const {
  std::string why;
  if (!WriteFileAtomic(path, ToFileText(), &why)) {
    if (error) *error = why;
    return false;
  }
  return true;
}

std::string TDPalette::ToFileText(const std::vector<TDPaletteEntry>& entries) {
  std::string out;
  out.reserve(entries.size() * 24);
  for (const auto& e : entries) {
    char number[16];
    std::snprintf(number, sizeof number, "%8d", static_cast<int>(static_cast<std::int32_t>(e.Color)));
    out += Utf8ToCp932(NameField(e.Name));
    out += ',';
    out += number;
    out += "\r\n";
  }
  return out;
}

void TDPalette::FromFileText(std::string_view cp932) {
  std::size_t n = 0;
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (pos < cp932.size()) {
    std::size_t end = cp932.find('\n', pos);
    if (end == std::string_view::npos) end = cp932.size();
    std::string_view line = cp932.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    SplitCsvLine(Cp932ToUtf8(line), fields);
    if (fields.size() < 2) continue;
    const std::uint32_t color = static_cast<std::uint32_t>(ParseLeadingInt(TrimBlanks(fields[1]))) & 0xFFFFFFu;
    if (n < entries_.size()) entries_[n] = {fields[0], color};
    ++n;
  }
}
