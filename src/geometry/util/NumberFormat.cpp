#include "geometry/util/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {

// One "C" locale object for the life of the process; newlocale is only
// called once (static initialisation is thread-safe).
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

std::string FormatWith(double value, std::chars_format format, int precision = 6) {
  // Large enough for any double in fixed notation with up to 80 decimals
  // (309 integer digits, sign, point, decimals); to_chars never writes past
  // the end in any case.
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  if (result.ec != std::errc()) return {};
  return std::string(buffer, result.ptr);
}

}  // namespace

double ParseLeadingDouble(std::string_view text, std::size_t* consumed) {
  std::string copy(text);  // strtod needs a terminated string
  const char* begin = copy.c_str();
  char* end = nullptr;
  double value = strtod_l(begin, &end, CLocale());
  std::size_t n = static_cast<std::size_t>(end - begin);
  if (consumed) *consumed = n;
  return n == 0 ? 0.0 : value;
}

std::string FormatDoubleF(double value) { return FormatWith(value, std::chars_format::fixed); }

std::string FormatDoubleG(double value) { return FormatWith(value, std::chars_format::general); }

namespace {

/// A finite value as digits without leading or trailing zeros and the
/// place of its point: the value is 0.<digits> x 10^point, rounded to the
/// 15 significant digits a double surely holds.  No digits for zero.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int point = 0;
};

DecimalDigits SignificantDigits(double value) {
  // "-d.ddddddddddddddde-ddd" at the most.
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, DBL_DIG - 1);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  DecimalDigits out;
  out.negative = text.front() == '-';
  if (out.negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') out.digits += c;
  int exponent = 0;
  std::string_view power = text.substr(e + 1);
  if (power.front() == '+') power.remove_prefix(1);
  std::from_chars(power.data(), power.data() + power.size(), exponent);
  out.point = exponent + 1;
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

/// Rounds the digits to `decimals` decimals, half up: an exact half of a
/// negative value goes toward zero.
void RoundHalfUp(DecimalDigits& d, int decimals) {
  const int kept = d.point + decimals;
  if (kept >= static_cast<int>(d.digits.size())) return;
  if (kept < 0) {
    d.digits.clear();  // below a tenth of the last decimal's unit
    return;
  }
  const std::size_t at = static_cast<std::size_t>(kept);
  const char first = d.digits[at];
  // The digits carry no trailing zeros: more after the first dropped one
  // means more than an exact half.
  const bool exactHalf = first == '5' && at + 1 == d.digits.size();
  const bool up = first > '5' || (first == '5' && !(exactHalf && d.negative));
  d.digits.resize(at);
  if (up) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') --i;
    d.digits.resize(i);  // the nines become trailing zeros
    if (i == 0) {
      d.digits = "1";
      ++d.point;
    } else {
      ++d.digits[i - 1];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

}  // namespace

std::string FormatDecimalValue(double value, int decimals, DecimalPlaces places) {
  if (!std::isfinite(value)) value = 0.0;
  decimals = std::clamp(decimals, 0, kEveryDecimal);
  DecimalDigits d = SignificantDigits(value);
  RoundHalfUp(d, decimals);
  std::string text, fraction;
  if (d.digits.empty()) {
    text = "0";
  } else {
    const int size = static_cast<int>(d.digits.size());
    if (d.negative) text = "-";
    if (d.point <= 0) {
      text += '0';
      fraction.assign(static_cast<std::size_t>(-d.point), '0');
      fraction += d.digits;
    } else if (d.point >= size) {
      text += d.digits;
      text.append(static_cast<std::size_t>(d.point - size), '0');
    } else {
      text.append(d.digits, 0, static_cast<std::size_t>(d.point));
      fraction.assign(d.digits, static_cast<std::size_t>(d.point));
    }
  }
  if (places == DecimalPlaces::Fixed && fraction.size() < static_cast<std::size_t>(decimals))
    fraction.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
  if (!fraction.empty()) text += '.' + fraction;
  return text;
}

std::int32_t ParseLeadingInt(std::string_view text) {
  constexpr std::int64_t kMax = 2147483647;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Stop growing once saturated, so any length of digits is safe.
    value = value * 10 + (c - '0');
    if (value > kMax) value = kMax;
  }
  return static_cast<std::int32_t>(value);
}
