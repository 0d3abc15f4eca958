#include "geometry/util/IniFile.h"

#include <climits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/FileIo.h"
#include "platform/FileReasons.h"
#include "geometry/util/NumberFormat.h"
#include "platform/Cp932.h"

namespace {

enum class ReadResult { Ok, Missing, Unreadable };

/// Reads a whole regular file of at most kMaxIniFileBytes; why it could
/// not be read in `why` when given.  A file that is not there, or a link
/// to none, is missing: it is written new.
ReadResult ReadFileBytes(const std::string& path, std::string& bytes, std::string* why = nullptr) {
  if (ReadWholeFile(path, &bytes, why, kMaxIniFileBytes)) return ReadResult::Ok;
  return NoFileThere(path) ? ReadResult::Missing : ReadResult::Unreadable;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

struct Line {
  std::size_t start;   // in the text
  std::size_t length;  // without the line end
  std::size_t endLength;  // 0, 1 ("\n") or 2 ("\r\n")
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) {
      lines.push_back({start, text.size() - start, 0});
      break;
    }
    const bool crlf = nl > start && text[nl - 1] == '\r';
    lines.push_back({start, nl - start - (crlf ? 1 : 0), crlf ? 2u : 1u});
    start = nl + 1;
  }
  return lines;
}

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;   // section or key name
  std::string_view value;  // key lines: the trimmed value text
};

ParsedLine ParseLine(std::string_view line) {
  ParsedLine p;
  line = TrimBlanks(line);
  if (line.empty() || line.front() == ';') return p;
  if (line.front() == '[') {
    const std::size_t close = line.find(']');
    if (close != std::string_view::npos) {
      p.kind = LineKind::Section;
      p.name = TrimBlanks(line.substr(1, close - 1));
    }
    return p;
  }
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return p;
  p.name = TrimBlanks(line.substr(0, eq));
  if (p.name.empty()) return p;
  p.kind = LineKind::Key;
  p.value = TrimBlanks(line.substr(eq + 1));
  return p;
}

/// Where a key stands in a file's text.
struct KeyPlace {
  std::optional<std::size_t> keyLine;        // the line of the key
  std::optional<std::size_t> insertAfter;    // last key (or header) line of the first matching section
};

KeyPlace FindKey(std::string_view text, const std::vector<Line>& lines, std::string_view section,
                 std::string_view key) {
  KeyPlace place;
  bool inSection = false;
  bool firstSectionDone = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine p = ParseLine(text.substr(lines[i].start, lines[i].length));
    if (p.kind == LineKind::Section) {
      if (inSection) firstSectionDone = true;
      inSection = EqualsIgnoringAsciiCase(p.name, section);
      if (inSection && !firstSectionDone) place.insertAfter = i;
    } else if (p.kind == LineKind::Key && inSection) {
      if (EqualsIgnoringAsciiCase(p.name, key)) {
        place.keyLine = i;
        return place;
      }
      if (!firstSectionDone) place.insertAfter = i;
    }
  }
  return place;
}

/// The value text of a key, or nothing when the file, section or key is
/// missing or the file cannot be read.
std::optional<std::string> LookUp(const std::string& path, std::string_view section, std::string_view key) {
  std::string bytes;
  if (ReadFileBytes(path, bytes) != ReadResult::Ok) return std::nullopt;
  return IniValueInBytes(bytes, section, key);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool NamesAreSafe(std::string_view section, std::string_view key, std::string_view value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  const std::string_view s = TrimBlanks(section), k = TrimBlanks(key);
  if (s.empty() || s.size() != section.size() || section.find(']') != std::string_view::npos) return false;
  if (k.empty() || k.size() != key.size() || key.find('=') != std::string_view::npos) return false;
  return key.front() != '[' && key.front() != ';';
}

/// The leading decimal integer of a value text (0 when there is none),
/// saturated far beyond the 32-bit range.
std::int64_t ParseLeadingInteger(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t value = 0;
  constexpr std::int64_t kLimit = INT64_MAX / 10 - 9;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    if (value < kLimit) value = value * 10 + (s[i] - '0');
  }
  return negative ? -value : value;
}

/// An int value: saturated to the int range; the default when absent or empty.
int IntOf(const std::optional<std::string>& value, int defaultValue) {
  if (!value || value->empty()) return defaultValue;
  const std::int64_t v = ParseLeadingInteger(*value);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

namespace {

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

/// A value text without the pair of quotes around it.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

IniKeys::IniKeys(std::string_view bytes) {
  const std::string text = Cp932ToUtf8(bytes);
  const std::string_view all(text);
  std::optional<std::string> section;  // lower case; none before the first header
  for (const Line& line : SplitLines(text)) {
    const ParsedLine p = ParseLine(all.substr(line.start, line.length));
    if (p.kind == LineKind::Section)
      section = LowerAscii(p.name);
    else if (p.kind == LineKind::Key && section)
      values_.try_emplace({*section, LowerAscii(p.name)}, Unquoted(p.value));
  }
}

std::optional<std::string> IniKeys::Value(std::string_view section, std::string_view key) const {
  const auto found = values_.find({LowerAscii(section), LowerAscii(key)});
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> IniValueInBytes(std::string_view bytes, std::string_view section, std::string_view key) {
  const std::string text = Cp932ToUtf8(bytes);
  const std::vector<Line> lines = SplitLines(text);
  const KeyPlace place = FindKey(text, lines, section, key);
  if (!place.keyLine) return std::nullopt;
  const Line& line = lines[*place.keyLine];
  return std::string(Unquoted(ParseLine(std::string_view(text).substr(line.start, line.length)).value));
}

namespace {

/// SetIniValueInBytes on the file's text in UTF-8.
std::string SetIniValueInText(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value) {
  const std::vector<Line> lines = SplitLines(text);
  const std::string eol = !lines.empty() && lines.front().endLength == 1 ? "\n" : "\r\n";
  const KeyPlace place = FindKey(text, lines, section, key);
  const std::string_view all(text);

  std::string out;
  out.reserve(text.size() + key.size() + value.size() + section.size() + 8);
  // Ends the file's last line before a line is added after it.  A lone CR
  // at its end stays part of it (as it reads), so it is not made the CR of
  // a CR LF.
  auto endLastLine = [&] {
    if (!out.empty() && out.back() != '\n') out += out.back() == '\r' ? std::string("\r\n") : eol;
  };
  auto appendLine = [&](std::size_t i) {
    out.append(all.substr(lines[i].start, lines[i].length + lines[i].endLength));
    if (lines[i].endLength == 0) endLastLine();
  };
  if (place.keyLine) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i != *place.keyLine) {
        out.append(all.substr(lines[i].start, lines[i].length + lines[i].endLength));
        continue;
      }
      const ParsedLine p = ParseLine(all.substr(lines[i].start, lines[i].length));
      out.append(p.name).append("=").append(value);
      out.append(lines[i].endLength == 0 ? std::string_view(eol)
                                         : all.substr(lines[i].start + lines[i].length, lines[i].endLength));
    }
  } else if (place.insertAfter) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i == *place.insertAfter) {
        appendLine(i);
        out.append(key).append("=").append(value).append(eol);
      } else {
        out.append(all.substr(lines[i].start, lines[i].length + lines[i].endLength));
      }
    }
  } else {
    out = text;
    endLastLine();
    out.append("[").append(section).append("]").append(eol);
    out.append(key).append("=").append(value).append(eol);
  }

  return out;
}

/// SetIniValuesInBytes on the file's text in UTF-8, in one pass over the
/// file whatever the number of keys.
std::string SetIniValuesInText(std::string_view text, std::string_view section,
                               std::span<const std::pair<std::string, std::string>> keys) {
  const std::vector<Line> lines = SplitLines(text);
  const std::string eol = !lines.empty() && lines.front().endLength == 1 ? "\n" : "\r\n";

  // As FindKey for every key at once: the first line of each key in a
  // section of that name, and the line that new keys follow.
  std::map<std::string, std::size_t> keyLines;
  std::optional<std::size_t> insertAfter;
  bool inSection = false, firstSectionDone = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine p = ParseLine(text.substr(lines[i].start, lines[i].length));
    if (p.kind == LineKind::Section) {
      if (inSection) firstSectionDone = true;
      inSection = EqualsIgnoringAsciiCase(p.name, section);
      if (inSection && !firstSectionDone) insertAfter = i;
    } else if (p.kind == LineKind::Key && inSection) {
      keyLines.try_emplace(LowerAscii(p.name), i);
      if (!firstSectionDone) insertAfter = i;
    }
  }

  // What the keys do, in list order, as if written one after the other: a
  // key already there takes the value; a new one is added (a later key of
  // the same name then changes the added one's value).
  struct Replaced {
    std::string value;
    std::size_t firstKey;  // the position in the list of the first write
  };
  std::map<std::size_t, Replaced> replaced;
  std::vector<std::pair<std::string, std::string>> added;
  std::map<std::string, std::size_t> addedIndex;
  std::size_t firstAdded = keys.size();
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const auto& [key, value] = keys[k];
    const std::string lower = LowerAscii(key);
    if (const auto found = keyLines.find(lower); found != keyLines.end()) {
      const auto [entry, first] = replaced.try_emplace(found->second, Replaced{value, k});
      if (!first) entry->second.value = value;
    } else if (const auto again = addedIndex.find(lower); again != addedIndex.end()) {
      added[again->second].second = value;
    } else {
      if (added.empty()) firstAdded = k;
      addedIndex.emplace(lower, added.size());
      added.emplace_back(key, value);
    }
  }

  std::string out;
  out.reserve(text.size() + 64 * keys.size() + section.size() + 8);
  // Ends the file's last line before a line is added after it.  A lone CR
  // at its end stays part of it (as it reads), so it is not made the CR of
  // a CR LF.
  auto endLastLine = [&] {
    if (!out.empty() && out.back() != '\n') out += out.back() == '\r' ? std::string("\r\n") : eol;
  };
  auto appendAdded = [&] {
    for (const auto& [key, value] : added) out.append(key).append("=").append(value).append(eol);
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const bool addsAfter = insertAfter == i && !added.empty();
    if (const auto r = replaced.find(i); r != replaced.end()) {
      const std::string_view content = text.substr(line.start, line.length);
      out.append(ParseLine(content).name).append("=").append(r->second.value);
      if (line.endLength > 0) {
        out.append(text.substr(line.start + line.length, line.endLength));
      } else if (addsAfter && firstAdded < r->second.firstKey && content.ends_with('\r')) {
        out.append("\r\n");  // the end the first added key gave the line
      } else {
        out.append(eol);
      }
    } else {
      out.append(text.substr(line.start, line.length + line.endLength));
      if (addsAfter && line.endLength == 0) endLastLine();
    }
    if (addsAfter) appendAdded();
  }
  if (!insertAfter && !added.empty()) {
    endLastLine();
    out.append("[").append(section).append("]").append(eol);
    appendAdded();
  }
  return out;
}

}  // namespace

std::string SetIniValueInBytes(std::string_view bytes, std::string_view section, std::string_view key,
                               std::string_view value) {
  return Utf8ToCp932(SetIniValueInText(Cp932ToUtf8(bytes), section, key, value));
}

std::string SetIniValuesInBytes(std::string_view bytes, std::string_view section,
                                std::span<const std::pair<std::string, std::string>> keys) {
  return Utf8ToCp932(SetIniValuesInText(Cp932ToUtf8(bytes), section, keys));
}

int IniIntFromBytes(std::string_view bytes, std::string_view section, std::string_view key, int defaultValue) {
  return IntOf(IniValueInBytes(bytes, section, key), defaultValue);
}

double IniDoubleFromBytes(std::string_view bytes, std::string_view section, std::string_view key,
                          double defaultValue) {
  const std::optional<std::string> value = IniValueInBytes(bytes, section, key);
  return value ? ParseLeadingDouble(*value) : defaultValue;
}

std::string ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view defaultValue) {
  std::optional<std::string> value = LookUp(path, section, key);
  return value ? std::move(*value) : std::string(defaultValue);
}

int ReadIniInt(const std::string& path, std::string_view section, std::string_view key, int defaultValue) {
  return IntOf(LookUp(path, section, key), defaultValue);
}

double ReadIniDouble(const std::string& path, std::string_view section, std::string_view key, double defaultValue) {
  const std::optional<std::string> value = LookUp(path, section, key);
  return value ? ParseLeadingDouble(*value) : defaultValue;
}

std::uint32_t ReadIniUInt(const std::string& path, std::string_view section, std::string_view key,
                          std::uint32_t defaultValue) {
  const std::optional<std::string> value = LookUp(path, section, key);
  return value ? IniUIntOfValue(*value) : defaultValue;
}

std::uint32_t IniUIntOfValue(std::string_view value) {
  const std::int64_t v = ParseLeadingInteger(value);
  if (v > static_cast<std::int64_t>(UINT32_MAX)) return UINT32_MAX;
  if (v < INT32_MIN) return static_cast<std::uint32_t>(INT32_MIN);
  return static_cast<std::uint32_t>(v);  // negatives wrap as a signed 32-bit value would
}

bool WriteIniString(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value) {
  const std::pair<std::string, std::string> entry{std::string(key), std::string(value)};
  return WriteIniKeys(path, section, {&entry, 1});
}

bool WriteIniKeys(const std::string& path, std::string_view section,
                  std::span<const std::pair<std::string, std::string>> keys, std::string* error) {
  const auto refuse = [&](const char* why) {
    if (error) *error = FileReason(FileAction::Write, path, why);
    return false;
  };
  for (const auto& [key, value] : keys)
    if (!NamesAreSafe(section, key, value)) return refuse("ファイルに書けない名前または値があります");
  std::string bytes, why;
  const ReadResult read = ReadFileBytes(path, bytes, &why);
  // Never replace what could not be read; why it could not follows.
  if (read == ReadResult::Unreadable) {
    refuse("ファイルを読み込めなかったため、書き換えません");
    if (error) *error += "\n" + why;
    return false;
  }
  bytes = SetIniValuesInBytes(bytes, section, keys);
  AtomicFileWriter writer(path);
  if (writer.Open() && writer.Write(bytes.data(), bytes.size()) && writer.Commit()) return true;
  if (error) *error = writer.Error();
  return false;
}

bool WriteIniDouble(const std::string& path, std::string_view section, std::string_view key, double value) {
  return WriteIniString(path, section, key, FormatDoubleF(value));
}

bool WriteIniInt(const std::string& path, std::string_view section, std::string_view key, int value) {
  return WriteIniString(path, section, key, std::to_string(value));
}

bool WriteIniUInt(const std::string& path, std::string_view section, std::string_view key, std::uint32_t value) {
  return WriteIniString(path, section, key, std::to_string(value));
}
