#pragma once
/// The string array of the summary bars' distinct keys.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// A vector of UTF-8 strings with the two operations the summary bars use
/// to collect distinct keys and bubble-sort them.
class meStringArray : public std::vector<std::string> {
 public:
  using std::vector<std::string>::vector;

  /// The index of the first element that contains `text` as a substring,
  /// or -1 when none does.
  int FindContaining(std::string_view text) const;

  /// Compares element i with element i + 1 without regard to letter case,
  /// in code page 932 character order; when element i is greater, swaps
  /// the two and returns true.  Throws std::out_of_range when i + 1 is not
  /// a valid index.
  bool SwapIfGreater(std::size_t i);
};

/// Compares two UTF-8 texts as code page 932 texts without regard to
/// letter case (ASCII and full-width Latin letters): character by
/// character, a double-byte character as its 16-bit code, so half-width
/// katakana sort before every double-byte character.  Negative, zero or
/// positive.
int CompareCp932IgnoringCase(std::string_view a, std::string_view b);
