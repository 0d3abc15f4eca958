#include "catalog/PenNameWidthNoKikai.h"

#include <unordered_map>
#include <unordered_set>

#include "catalog/BuiltinTables.h"
#include "catalog/TextFile.h"
#include "geometry/palette/NumberText.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Csv.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "geometry/util/Settings.h"
#include "geometry/util/TextHelpers.h"
#include "platform/FileIo.h"

namespace {

constexpr const char* kTags[] = {"<VESKAR2>PenNameWidthNo", "<VESKAR3>PenNameWidthNo", "<VESKAR4>PenNameWidthNo",
                                 "<VESKAR5>PenNameWidthNo"};

bool IsTagLine(std::string_view line) {
  for (std::string_view tag : kTags)
    if (line == tag) return true;
  return false;
}

/// Reads a number in decimal digits, "0" or without a leading zero, of at
/// most `max`, as the table writes its numbers.
bool ReadNumber(std::string_view line, std::size_t& at, std::uint64_t max, std::uint64_t* value = nullptr) {
  const std::size_t start = at;
  std::uint64_t n = 0;
  for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
    n = n * 10 + static_cast<std::uint64_t>(line[at] - '0');
    if (n > max) return false;
  }
  if (value) *value = n;
  return at > start && (line[start] != '0' || at == start + 1);
}

/// Moves past a name: in double quotes, a quote inside doubled; in the
/// short format also a name without quotes.  A line end or NUL, which no
/// name is written with, is none.
bool SkipName(std::string_view line, std::size_t& at, bool shortFormat) {
  auto written = [](char c) { return c != '\r' && c != '\0'; };
  if (at < line.size() && line[at] == '"') {
    for (++at; at < line.size() && written(line[at]); ++at) {
      if (line[at] != '"') continue;
      if (at + 1 < line.size() && line[at + 1] == '"') {
        ++at;
        continue;
      }
      ++at;
      return true;
    }
    return false;
  }
  if (!shortFormat) return false;
  while (at < line.size() && line[at] != ',') {
    if (line[at] == '"' || !written(line[at])) return false;
    ++at;
  }
  return true;
}

/// Whether a line of a memo's table is an entry as the table writes it:
/// number, name, width and colour, then the link count and exactly that
/// many links (older tables wrote no count for no links); every field but
/// the name a number in the range the table keeps.  The entry's number
/// goes to `number`.
bool IsEntryLine(std::string_view line, bool shortFormat, std::uint64_t& number) {
  constexpr std::uint64_t kNumber = 0xFFFFFFFF, kSmall = 0xFFFF;
  std::size_t at = 0;
  auto field = [&](std::uint64_t max, std::uint64_t* value = nullptr) {
    return at < line.size() && line[at++] == ',' && ReadNumber(line, at, max, value);
  };
  if (!ReadNumber(line, at, kNumber, &number) || at >= line.size() || line[at++] != ',' ||
      !SkipName(line, at, shortFormat))
    return false;
  if (!field(kSmall) || !field(kSmall)) return false;
  if (at == line.size()) return true;
  std::uint64_t count = 0;
  if (!field(kNumber, &count)) return false;
  for (std::uint64_t i = 0; i < count; ++i)
    if (!field(kSmall)) return false;
  return at == line.size();
}

/// A memo taken apart: the pen table at its head (its tag line and entry
/// lines) and the author's text.  Its lines end at CR LF, LF or a CR alone
/// (SplitTextLines).  The table runs from the tag line to the first
/// kEndLine line; its lines there that are not entries, and those with the
/// number of an entry above them (the table writes each number once), are
/// the author's, kept in their order with their own ends.  A table without
/// that line (as older saves wrote it, and the author may have added lines
/// after it since) ends at its first line that is not an entry: that line
/// and all after it are the author's text.  A memo that does not begin
/// with a tag line holds no table.
struct MemoParts {
  bool table = false;
  bool shortFormat = false;
  std::string_view lineEnd = "\n";            ///< the end the table is written back with
  std::vector<std::string_view> entries;      ///< the entry lines, without their line ends
  std::vector<std::string_view> authorLines;  ///< the author's lines inside a closed table, with their ends
  std::size_t authorStart = 0;                ///< where the author's text after the table starts

  std::size_t TableLines() const { return 1 + entries.size() + authorLines.size(); }
};

MemoParts SplitMemo(std::string_view memo) {
  MemoParts parts;
  const std::vector<TextLine> lines = SplitTextLinesWithEnds(memo);
  if (lines.empty() || !IsTagLine(lines.front().text)) return parts;
  parts.table = true;
  parts.shortFormat = lines.front().text == kTags[0];
  // The table is written back with CR LF when its tag line ends so, else
  // with LF: a bare CR after the end line would make one CR LF with an
  // author's line that begins with LF.
  if (lines.front().end == "\r\n") parts.lineEnd = "\r\n";
  const std::string_view endLine = CPenNameWidthNoKikai::kEndLine;
  std::size_t next = lines.front().text.size() + lines.front().end.size();  // where the next line starts
  std::size_t firstOther = memo.size();
  std::size_t entriesBefore = 0;  // the entries before firstOther
  std::unordered_set<std::uint64_t> numbers;  // of the entries read
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    const std::size_t start = next;
    next += line.text.size() + line.end.size();
    if (line.text == endLine) {
      parts.authorStart = next;
      return parts;
    }
    std::uint64_t number = 0;
    if (IsEntryLine(line.text, parts.shortFormat, number) && numbers.insert(number).second) {
      parts.entries.push_back(line.text);
    } else {
      if (firstOther == memo.size()) {
        firstOther = start;
        entriesBefore = parts.entries.size();
      }
      parts.authorLines.push_back(memo.substr(start, next - start));
    }
  }
  parts.entries.resize(firstOther == memo.size() ? parts.entries.size() : entriesBefore);
  parts.authorLines.clear();
  parts.authorStart = firstOther;
  return parts;
}

std::vector<std::uint32_t> Low16(const std::vector<std::uint32_t>& links) {
  std::vector<std::uint32_t> out(links);
  for (auto& l : out) l &= 0xFFFF;
  return out;
}

}  // namespace

bool CPenMergeResult::RenumbersDimensions() const {
  for (const auto& r : placed)
    if (r.oldNo != r.newNo) return true;
  return !joined.empty();
}

CPenNameWidthNoKikai::CPenNameWidthNoKikai(bool loadFile) {
  LoadDefaults();
  if (loadFile) LoadFile();
}

const CWidthNo* CPenNameWidthNoKikai::Find(std::uint32_t number) const {
  auto it = entries_.find(number);
  return it == entries_.end() ? nullptr : &it->second;
}

std::string CPenNameWidthNoKikai::GetName(std::uint32_t number) const {
  const CWidthNo* e = Find(number);
  return e ? e->Name : std::string();
}

std::uint16_t CPenNameWidthNoKikai::GetWidth(std::uint32_t number) const {
  const CWidthNo* e = Find(number);
  return e ? e->Width : 0;
}

std::uint16_t CPenNameWidthNoKikai::GetColorNo(std::uint32_t number) const {
  const CWidthNo* e = Find(number);
  return e ? e->ColorNo : 0;
}

std::string CPenNameWidthNoKikai::FormatText(std::uint32_t number, std::string_view prefix,
                                             std::string_view separator) const {
  const CWidthNo* e = Find(number);
  if (!e) return {};
  std::string out(prefix);
  out += std::to_string(number);
  out += separator;
  out += e->Name;
  return out;
}

int CPenNameWidthNoKikai::FormatTextWithLinks(std::vector<std::string>& out, std::uint32_t number,
                                              std::string_view prefix, std::string_view separator) const {
  const CWidthNo* e = Find(number);
  if (!e) return -1;
  if (e->Links.empty()) {
    out.push_back(FormatText(number, prefix, separator));
  } else {
    for (std::uint32_t link : e->Links) out.push_back(FormatText(link, "[", "]"));
  }
  return static_cast<int>(out.size());
}

std::uint32_t CPenNameWidthNoKikai::FindNoByText(std::string_view text, std::string_view prefix,
                                                 std::string_view separator) const {
  for (const auto& [number, entry] : entries_)
    if (FormatText(number, prefix, separator) == text) return number;
  return 0;
}

std::uint16_t CPenNameWidthNoKikai::FindWidthByText(std::string_view text, std::string_view prefix,
                                                    std::string_view separator) const {
  for (const auto& [number, entry] : entries_)
    if (FormatText(number, prefix, separator) == text) return entry.Width;
  return 0;
}

std::uint16_t CPenNameWidthNoKikai::FindColorNoByText(std::string_view text, std::string_view prefix,
                                                      std::string_view separator) const {
  for (const auto& [number, entry] : entries_)
    if (FormatText(number, prefix, separator) == text) return entry.ColorNo;
  return 0;
}

std::uint32_t CPenNameWidthNoKikai::FindMaxNoBetween(std::uint32_t low, std::uint32_t high) const {
  if (high == 0) return 0;
  auto it = entries_.lower_bound(high);  // first number >= high
  if (it == entries_.begin()) return 0;
  --it;
  return it->first > low ? it->first : 0;
}

int CPenNameWidthNoKikai::ListNumbersAndNames(std::vector<std::string>& numbers,
                                              std::vector<std::string>& names) const {
  for (const auto& [number, entry] : entries_) {
    numbers.push_back(std::to_string(number));
    names.push_back(entry.Name);
  }
  return static_cast<int>(numbers.size());
}

void CPenNameWidthNoKikai::Insert(std::uint32_t number, const std::string& name, std::uint16_t width,
                                  std::uint16_t colorNo, const std::vector<std::uint32_t>& links) {
  entries_.try_emplace(number, CWidthNo{name, width, colorNo, Low16(links)});
}

bool CPenNameWidthNoKikai::UpdateEntry(std::uint32_t number, const std::string& name, std::uint16_t width,
                                       std::uint16_t colorNo, const std::vector<std::uint32_t>& links) {
  auto it = entries_.find(number);
  if (it == entries_.end()) return false;
  it->second = CWidthNo{name, width, colorNo, Low16(links)};
  return true;
}

void CPenNameWidthNoKikai::InsertAll(const CPenNameWidthNoKikai& other) {
  if (&other == this) return;
  for (const auto& [number, entry] : other.entries_) entries_.try_emplace(number, entry);
}

CPenMergeResult CPenNameWidthNoKikai::MergeByName(const CPenNameWidthNoKikai& other) {
  CPenMergeResult result;
  if (&other == this) return result;
  std::unordered_set<std::string> names;
  for (const auto& [number, entry] : entries_) names.insert(entry.Name);
  std::vector<std::pair<std::uint32_t, const CWidthNo*>> known;  // left out by name
  for (const auto& [number, entry] : other.entries_) {
    if (names.count(entry.Name)) {
      known.emplace_back(number, &entry);
      continue;
    }
    if (number >= kMergeLimit) continue;  // InsertAll may add it under its own number
    std::uint32_t n = number;
    while (n < kMergeLimit && entries_.count(n)) ++n;
    if (n >= kMergeLimit) {
      result.dropped.push_back({number, number, entry});
      continue;
    }
    entries_.emplace(n, entry);
    names.insert(entry.Name);
    result.placed.push_back({number, n, entry});
  }
  // An entry left out by name keeps its meaning only where its number here
  // holds the same name; otherwise its dimensions go to the entry that has
  // the name (the first, in number order).
  std::unordered_map<std::string, std::uint32_t> numberOfName;
  for (const auto& [number, entry] : entries_) numberOfName.try_emplace(entry.Name, number);
  for (const auto& [number, entry] : known) {
    const CWidthNo* here = Find(number);
    if (here && here->Name == entry->Name) continue;
    if (!here) continue;  // InsertAll adds it under its own number
    std::uint32_t target = numberOfName.at(entry->Name);
    result.joined.push_back({number, target, entries_.at(target)});
  }
  return result;
}

void CPenNameWidthNoKikai::LoadDefaults() {
  for (std::size_t i = 0; i < catalog::builtin::kPenRowsCount; ++i) {
    const auto& r = catalog::builtin::kPenRows[i];
    std::vector<std::uint32_t> links(r.links, r.links + r.linkCount);
    Insert(r.number, r.name, r.width, r.colorNo, links);
  }
}

std::string CPenNameWidthNoKikai::EntryLine(std::uint32_t number, const CWidthNo& entry) const {
  std::string line = std::to_string(number);
  line += ',';
  line += catalog::CsvQuoted(catalog::OneLine(entry.Name));
  line += ',' + std::to_string(entry.Width) + ',' + std::to_string(entry.ColorNo) + ',' +
          std::to_string(entry.Links.size());
  for (std::uint32_t link : entry.Links) line += ',' + std::to_string(link);
  return line;
}

std::string CPenNameWidthNoKikai::ToText(std::string_view lineEnd) const {
  std::string text = kTag;
  text += lineEnd;
  for (const auto& [number, entry] : entries_) {
    text += EntryLine(number, entry);
    text += lineEnd;
  }
  return text;
}

std::string CPenNameWidthNoKikai::ToMemo(std::string_view authorText, std::string_view lineEnd) const {
  std::string memo = ToText(lineEnd);
  memo += kEndLine;
  memo += lineEnd;
  memo += authorText;
  return memo;
}

std::string CPenNameWidthNoKikai::AuthorText(std::string_view memo) {
  const MemoParts parts = SplitMemo(memo);
  std::string text;
  for (std::string_view line : parts.authorLines) text += line;
  text += memo.substr(parts.authorStart);
  return text;
}

std::string_view CPenNameWidthNoKikai::TableLineEnd(std::string_view memo) { return SplitMemo(memo).lineEnd; }

void CPenNameWidthNoKikai::InsertLine(const std::string& line, LineFormat format) {
  std::vector<std::string> f;
  SplitCsvLine(line, f);
  if (f.size() < 4) return;
  std::uint32_t number = ParseLeadingUnsigned(f[0]);
  std::string name = f[1];
  auto width = static_cast<std::uint16_t>(ParseLeadingInt(f[2]));
  auto colorNo = static_cast<std::uint16_t>(ParseLeadingInt(f[3]));
  std::vector<std::uint32_t> links;
  if (format == LineFormat::Short) {
    catalog::TrimSpaces(name);
    ConvertRefrigerantNames(name);
  } else if (f.size() > 4) {
    std::uint32_t count = format == LineFormat::Full ? ParseLeadingUnsigned(f[4])
                                                     : static_cast<std::uint16_t>(ParseLeadingInt(f[4]));
    for (std::size_t i = 5; i < f.size() && i - 5 < count; ++i)
      links.push_back(static_cast<std::uint16_t>(ParseLeadingInt(f[i])));
  }
  Insert(number, name, width, colorNo, links);
}

int CPenNameWidthNoKikai::FromText(const std::string& text) {
  if (text.empty()) return -1;
  const MemoParts parts = SplitMemo(text);
  if (!parts.table) {
    std::vector<std::string> pieces;
    SplitByDelimiter(text, "\n", pieces);
    return static_cast<int>(pieces.size());
  }
  entries_.clear();
  const LineFormat format = parts.shortFormat ? LineFormat::Short : LineFormat::Full;
  for (std::string_view line : parts.entries) InsertLine(std::string(line), format);
  return static_cast<int>(parts.TableLines());
}

bool CPenNameWidthNoKikai::SaveFile() const {
  return WriteSettingsFile(kFileName,
                           [this](const std::string& path, std::string* why) { return SaveFile(path, why); });
}

bool CPenNameWidthNoKikai::SaveFile(const std::string& path, std::string* error) const {
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (const auto& [number, entry] : entries_) lines.push_back(EntryLine(number, entry));
  return catalog::WriteTextLines(path, lines, error);
}

int CPenNameWidthNoKikai::LoadFile() {
  std::string path = GetSettingsFilePath(kFileName);
  if (path.empty()) {
    MessagePrintf("pipwidno.txtの読み込みに失敗しました");
    return 0;
  }
  return LoadFile(path);
}

int CPenNameWidthNoKikai::LoadFile(const std::string& path, std::string* error) {
  // A missing file is not an error; the owner's next save creates it (a
  // load never writes, so a table built for one operation leaves the
  // user's file alone).
  if (!FileExists(path)) return 1;
  std::string bytes;
  if (!ReadWholeFile(path, &bytes, error, catalog::kMaxTextFileBytes)) return 0;
  return ReadBytes(bytes, error);
}

int CPenNameWidthNoKikai::ReadBytes(std::string_view bytes, std::string* error) {
  std::vector<std::string> lines;
  if (!catalog::SplitTextBytes(bytes, lines, error)) return 0;
  entries_.clear();
  for (const auto& line : lines) InsertLine(line, LineFormat::SettingsFile);
  return 1;
}

void CPenNameWidthNoKikai::ConvertRefrigerantNames(std::string& name) {
  static const std::unordered_map<std::string, std::string> longNames = [] {
    std::unordered_map<std::string, std::string> m;
    for (std::size_t i = 0; i < catalog::builtin::kRefrigerantPairsCount; ++i) {
      const auto& p = catalog::builtin::kRefrigerantPairs[i];
      m.emplace(std::string(p.liquid) + "x" + p.gas, std::string("L") + p.liquid + "×G" + p.gas);
    }
    return m;
  }();
  auto it = longNames.find(name);
  if (it != longNames.end()) name = it->second;
}

CPenNameWidthNoKikai CPenNameWidthNoKikai::ForOpenedDrawing(const std::string& memoText) {
  // A memo without a pen table leaves the built-in entries.
  CPenNameWidthNoKikai table;
  table.FromText(memoText);
  table.InsertAll(CPenNameWidthNoKikai());
  return table;
}
