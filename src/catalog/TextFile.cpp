/*
 * Converts between CP932 file bytes and UTF-8 lines, and prepares single fields for such lines.
 * Reading loads the whole file, refuses NUL bytes, converts and then splits; writing joins the
 * lines with CR LF and converts back. The field helpers work on text in memory and touch no file.
 */
#include "catalog/TextFile.h"

#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "platform/FileReasons.h"

namespace catalog {

bool SplitTextBytes(std::string_view bytes, std::vector<std::string>& lines, std::string* error) {
  lines.clear();
  if (bytes.find('\0') != std::string_view::npos) {
    if (error) *error = "テキストファイルではありません";
    return false;
  }
  std::string text = Cp932ToUtf8(bytes);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::size_t stop = end;
    // The guard keeps an empty line from looking at the character before its start. A CR without
    // LF stays in the line.
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text, start, stop - start);
    // A final line end adds no empty line: "a\r\n\r\nb\r\n" gives "a", "" and "b".
    start = end + 1;
  }
  return true;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string* error,
                   std::size_t maxBytes) {
  lines.clear();
  std::string bytes, why;
  if (!ReadWholeFile(path, &bytes, &why, maxBytes)) {
    if (error) *error = why;
    return false;
  }
  if (!SplitTextBytes(bytes, lines, &why)) {
    if (error) *error = FileReason(FileAction::Read, path, why);
    return false;
  }
  return true;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error) {
  std::string text;
  // Line ends inside an element are not escaped, so such an element reads back as several lines.
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return WriteFileAtomic(path, Utf8ToCp932(text), error);
}

std::string CsvQuoted(std::string_view field) {
  std::string out = "\"";
  for (char c : field) {
    // Doubling keeps an inner quote from closing the field: 6"A becomes "6""A".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string CsvField(std::string_view field) {
  // Only a comma or quote forces quoting; blanks and line ends do not.
  if (field.find_first_of(",\"") == std::string_view::npos) return std::string(field);
  return CsvQuoted(field);
}

void TrimSpaces(std::string& text) {
  static constexpr std::string_view kFullWidthBlank = "\xE3\x80\x80";
  auto blankAt = [&](std::size_t pos) -> std::size_t {  // length of the blank at pos, 0 when none
    if (pos < text.size() && std::string_view(" \t\r\n\v\f").find(text[pos]) != std::string_view::npos) return 1;
    // The full-width blank takes three bytes in UTF-8, so it is matched and removed whole.
    if (std::string_view(text).substr(pos, 3) == kFullWidthBlank) return 3;
    return 0;
  };
  std::size_t begin = 0;
  while (std::size_t n = blankAt(begin)) begin += n;
  std::size_t end = text.size();
  while (end > begin) {
    if (std::string_view(" \t\r\n\v\f").find(text[end - 1]) != std::string_view::npos) {
      --end;
    } else if (end - begin >= 3 && std::string_view(text).substr(end - 3, 3) == kFullWidthBlank) {
      end -= 3;
    } else {
      break;
    }
  }
  text = text.substr(begin, end - begin);
}

std::string OneLine(std::string_view text) {
  std::string out(text);
  // Bytes are replaced one for one, so CR LF becomes two blanks. NUL goes too, since
  // SplitTextBytes refuses a text holding one.
  for (char& c : out)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return out;
}

}  // namespace catalog
