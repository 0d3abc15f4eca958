#include "geometry/util/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string_view>

#include "geometry/util/DecimalArithmetic.h"
#include "geometry/util/DecimalDigits.h"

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

std::string FormatShortestDecimal(double value) {
  char buffer[400];  // 309 whole digits, or 324 decimals of the least double
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return {};
  return std::string(buffer, result.ptr);
}

namespace {

/// The text of a decimal of at most 15 digits with no more than `decimals`
/// decimals: its own digits, nothing to round.
std::string FormatShortDecimal(const ShortDecimal& d, int decimals, DecimalPlaces places) {
  char buffer[24];
  const std::uint64_t size =
      d.mantissa < 0 ? 0 - static_cast<std::uint64_t>(d.mantissa) : static_cast<std::uint64_t>(d.mantissa);
  const std::string_view digits(buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, size).ptr - buffer));
  const auto fractionDigits = static_cast<std::size_t>(-d.exponent);
  std::string text = d.mantissa < 0 ? "-" : "";
  std::string_view fraction;
  std::string padded;
  if (digits.size() > fractionDigits) {
    text += digits.substr(0, digits.size() - fractionDigits);
    fraction = digits.substr(digits.size() - fractionDigits);
  } else {
    text += '0';
    padded.assign(fractionDigits - digits.size(), '0').append(digits);
    fraction = padded;
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  const std::size_t shown =
      places == DecimalPlaces::Fixed ? std::max(fraction.size(), static_cast<std::size_t>(decimals)) : fraction.size();
  if (shown > 0) text.append(1, '.').append(fraction).append(shown - fraction.size(), '0');
  return text;
}

}  // namespace

std::string FormatDecimalValue(double value, int decimals, DecimalPlaces places) {
  if (!std::isfinite(value)) value = 0.0;
  decimals = std::clamp(decimals, 0, kEveryDecimal);
  // A value of a few decimals (a typed text, a measured length, an exact
  // sum of them) is written from its digits, as the decimal form would
  // give them (a subnormal value's 15 digits are not its short decimal).
  if (const std::optional<ShortDecimal> d = AsShortDecimal(value);
      d && d->exponent <= 0 && -d->exponent <= decimals && (value == 0.0 || std::isnormal(value)))
    return FormatShortDecimal(*d, decimals, places);
  // Every decimal keeps the 15 significant digits, but all whole digits.
  return FormatDecimalDigits(DecimalFormToRound(value, decimals == kEveryDecimal ? 0 : decimals), decimals, places);
}

std::string FormatDecimalDigits(DecimalDigits d, int decimals, DecimalPlaces places) {
  decimals = std::clamp(decimals, 0, kEveryDecimal);
  RoundDecimalDigits(d, decimals, DecimalRounding::HalfUp);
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
