#include "model/ImageText.h"

#include <charconv>
#include <cstddef>
#include <vector>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

/// The longest decimal number (sign, digits, point, exponent) at the start
/// of the field after leading blanks; 0 when there is none.  Hexadecimal,
/// "inf" and "nan" are not numbers here.
double LeadingDecimal(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && IsBlank(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
    negative = field[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < field.size() && IsDigit(field[i])) ++i, ++digits;
  if (i < field.size() && field[i] == '.') {
    ++i;
    while (i < field.size() && IsDigit(field[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  std::size_t end = i;
  if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < field.size() && (field[j] == '+' || field[j] == '-')) ++j;
    if (j < field.size() && IsDigit(field[j])) {
      while (j < field.size() && IsDigit(field[j])) ++j;
      end = j;
    }
  }
  double value = 0.0;
  // from_chars reads the same grammar without the sign; an exponent beyond
  // the double range reports out of range and leaves 0.
  std::from_chars(field.data() + start, field.data() + end, value, std::chars_format::general);
  return negative ? -value : value;
}

/// Drive and folder of a path with its trailing separator: the text up to
/// the last "\" or "/", or the drive "X:" alone, or "".
std::string FolderOf(std::string_view path) {
  const std::size_t sep = path.find_last_of("\\/");
  if (sep != std::string_view::npos) return std::string(path.substr(0, sep + 1));
  if (path.size() >= 2 && path[1] == ':') return std::string(path.substr(0, 2));
  return {};
}

}  // namespace

bool ParseImageText(std::string_view text, std::string& folder, std::string& path, std::array<double, 8>& values) {
  if (!text.starts_with(kImageTextPrefix)) {
    folder.clear();
    path.clear();
    return false;
  }
  // Fields 1 to 9 count; a tenth and later fields are ignored.
  constexpr std::size_t kUsedFields = 9;
  std::vector<std::string_view> fields;
  std::size_t from = 0;
  while (fields.size() < kUsedFields) {
    const std::size_t comma = text.find(',', from);
    fields.push_back(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  const std::string_view pathView = fields[0].substr(kImageTextPrefix.size());
  path.assign(pathView);
  folder = FolderOf(pathView);

  auto field = [&](std::size_t n) -> std::string_view { return n < fields.size() ? fields[n] : std::string_view(); };
  values[0] = LeadingDecimal(field(1));
  values[1] = field(2).empty() ? values[0] : LeadingDecimal(field(2));
  for (std::size_t v = 2; v < values.size(); ++v) values[v] = LeadingDecimal(field(v + 1));
  return true;
}
