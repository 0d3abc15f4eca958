/*
 * Looks each UTF-8 character up in one table and writes the entry at the same index of the other;
 * the two directions share one loop and only swap the tables.
 */
#include "geometry/util/DigitWidth.h"

#include <algorithm>
#include <array>

namespace {

// Must keep the order of `kHalf`: "－" at index 12 pairs with "-" at index 12.
constexpr std::array<std::string_view, 14> kFull = {"０", "１", "２", "３", "４", "５", "６",
                                                    "７", "８", "９", "．", "，", "－", "＋"};
constexpr std::array<std::string_view, 14> kHalf = {"0", "1", "2", "3", "4", "5", "6",
                                                    "7", "8", "9", ".", ",", "-", "+"};

/// The length of the UTF-8 character at `pos` (1 for a stray byte).
std::size_t CharLength(std::string_view text, std::size_t pos) {
  const auto b = static_cast<unsigned char>(text[pos]);
  std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  // A character cut off by the end of the text gives only the bytes left, at least 1, so the
  // caller's loop moves on.
  return std::min(n, text.size() - pos);
}

int Convert(std::string_view source, const std::vector<std::string>& exceptions, std::string& result,
            const std::array<std::string_view, 14>& from, const std::array<std::string_view, 14>& to) {
  // `source` must not view `result`, which is emptied before the source is read.
  result.clear();
  for (std::size_t pos = 0; pos < source.size();) {
    const std::size_t n = CharLength(source, pos);
    const std::string_view c = source.substr(pos, n);
    pos += n;
    // Compared with one character at a time, so an exception of several characters never matches.
    if (std::find(exceptions.begin(), exceptions.end(), c) != exceptions.end()) {
      result += c;
      continue;
    }
    const auto it = std::find(from.begin(), from.end(), c);
    result += it == from.end() ? c : to[static_cast<std::size_t>(it - from.begin())];
  }
  return result != source ? 1 : 0;
}

}  // namespace

int DigitsToHalfWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result) {
  return Convert(source, exceptions, result, kFull, kHalf);
}

int DigitsToFullWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result) {
  return Convert(source, exceptions, result, kHalf, kFull);
}
