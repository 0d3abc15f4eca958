#include "geometry/util/Csv.h"

#include <algorithm>

#include "platform/Cp932.h"

namespace {

/// A blank that pads a field: a space, a tab, a full-width blank or a
/// no-break space.
bool IsPaddingBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u00A0'; }

}  // namespace

bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields, bool* loose,
                  std::vector<std::size_t>* stray) {
  fields.clear();
  if (loose) *loose = false;
  if (stray) stray->clear();
  bool complete = true;
  const std::size_t n = line.size();
  std::size_t i = 0;
  // '"' and ',' never occur inside a UTF-8 multi-byte character, so the
  // bytes can be copied one by one.
  while (i < n) {
    std::string field;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < n) {
        if (line[i] == '"') {
          if (i + 1 < n && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        field += line[i++];
      }
      if (!closed) {
        complete = false;
      } else if (i < n) {
        // Blanks after the closing quote pad the field: the comma after
        // them, or the line's end, ends it, as a comma right after it does.
        std::size_t after = i;
        for (std::size_t next = i; next < n && IsPaddingBlank(NextUtf8CodePoint(line, next));) after = next;
        if (after == n || line[after] == ',') {
          i = after;
        } else if (loose) {
          *loose = true;
        }
        // The character after the closing quote (normally the comma) is
        // skipped with the duplicate tag that belongs to it, which alone
        // would start the next field with a mark that no file can hold.
        if (i < n) {
          NextUtf8CodePoint(line, i);
          std::size_t next = i;
          if (i < n && IsCp932DuplicateTag(NextUtf8CodePoint(line, next))) i = next;
        }
      }
    } else {
      const std::size_t end = std::min(line.find(',', i), n);
      field.assign(line, i, end - i);
      if (stray && field.find('"') != std::string::npos) stray->push_back(fields.size());
      i = end < n ? end + 1 : n;
    }
    fields.push_back(std::move(field));
  }
  return complete;
}

std::vector<TextLine> SplitTextLinesWithEnds(std::string_view text) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back({text.substr(start), {}});
      break;
    }
    const std::size_t next = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    lines.push_back({text.substr(start, end - start), text.substr(end, next - end)});
    start = next;
  }
  return lines;
}

std::vector<std::string_view> SplitTextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (const TextLine& line : SplitTextLinesWithEnds(text)) lines.push_back(line.text);
  return lines;
}
