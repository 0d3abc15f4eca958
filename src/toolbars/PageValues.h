#pragma once
/// Small rules shared by the option pages' value fields.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

/// A value truncated towards zero, saturated at the int range (a value
/// that is no number gives 0).
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

/// The remainder of a division by 360 with the dividend's sign (-370
/// gives -10, 720 gives 0).
inline double ReduceDegrees(double angle) { return std::fmod(angle, 360.0); }

/// Values this close to zero count as "not set".
inline bool IsUnset(double value, double epsilon = 1e-6) { return !(std::fabs(value) > epsilon); }

/// printf "%.Nf" of the value, independent of the C locale.
inline std::string FormatFixed(double value, int decimals) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

/// The text without leading and trailing blanks (spaces, tabs, line
/// breaks and full-width blanks).
inline std::string TrimBlanks(std::string text) {
  static constexpr std::string_view kWide = "\u3000";
  std::size_t start = 0;
  for (;;) {
    if (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\r' || text[start] == '\n')) {
      ++start;
    } else if (std::string_view(text).substr(start).starts_with(kWide)) {
      start += kWide.size();
    } else {
      break;
    }
  }
  text.erase(0, start);
  while (!text.empty()) {
    const char last = text.back();
    if (last == ' ' || last == '\t' || last == '\r' || last == '\n')
      text.pop_back();
    else if (std::string_view(text).ends_with(kWide))
      text.resize(text.size() - kWide.size());
    else
      break;
  }
  return text;
}

/// The first item of every preset list of the drawing pages: no fixed value.
inline constexpr const char* kUnspecified = "(無指定)";
