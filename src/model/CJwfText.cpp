/*
 * Turns key=value text into an ordered list. ReadFile gathers the bytes in chunks, decodes them
 * and hands them to ReadText, which appends to the lines already held, so a second read adds to
 * the first. PenColourLines then copies matching entries out of that list.
 */
#include "model/CJwfText.h"

#include <limits>

#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "platform/FileReasons.h"

namespace {

// An environment file is a few kilobytes; anything near this is not one.
constexpr std::size_t kMaxJwfBytes = std::size_t{16} << 20;

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  // Blanks alone give an empty view; without this return, npos would reach substr.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

}  // namespace

void CJwfText::ReadText(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto equals = line.find('=');
    if (line.empty() || equals == std::string_view::npos) continue;
    // Splitting at the first "=" keeps later ones in the value: "A = B=C" gives key "A" and value
    // "B=C".
    lines.emplace_back(std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1))));
  }
}

bool CJwfText::ReadFile(const std::string& path, std::string* error) {
  // Only a regular file; a named pipe is refused without waiting for a
  // writer.
  FileReader file;
  if (!file.Open(path, error, std::numeric_limits<std::size_t>::max())) return false;
  std::string bytes;
  char buffer[8192];
  bool whole = true;
  for (;;) {
    const long long got = file.ReadSome(buffer, sizeof buffer, error);
    if (got < 0) {
      whole = false;
      break;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > kMaxJwfBytes) {
      if (error) *error = FileTooLargeReason(path);
      whole = false;
      break;
    }
  }
  if (!whole) {
    // Only whole lines of what was read count.
    const auto lastBreak = bytes.rfind('\n');
    // Cutting before decoding also drops a double-byte character split by the failure. "a=1\nb="
    // keeps its first four bytes; with no line break nothing is kept.
    bytes.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
  }
  ReadText(Cp932ToUtf8(bytes));
  return whole;
}

std::vector<CKeyValue> CJwfText::PenColourLines() const {
  std::vector<CKeyValue> colours;
  for (const CKeyValue& line : lines)
    if (line.key.starts_with("LCOLLOR_")) colours.push_back(line);
  return colours;
}
