#include "geometry/util/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <string_view>

namespace {

/// The digits of to_chars' scientific text ("-d.ddde-ddd").
DecimalDigits DigitsOfScientific(std::string_view text) {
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

/// Digits that a double surely holds.
constexpr int kSureDigits = DBL_DIG;

/// The shortest decimal form that reads back as the same double (at most
/// 17 significant digits).
DecimalDigits ShortestDigits(double value) {
  // "-d.dddddddddddddddde-ddd" at the most.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return DigitsOfScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

}  // namespace

DecimalDigits SignificantDigits(double value) {
  // "-d.ddddddddddddddde-ddd" at the most.
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kSureDigits - 1);
  return DigitsOfScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

DecimalDigits DecimalFormToRound(double value, int decimals) {
  DecimalDigits d = SignificantDigits(value);
  // The digits up to the requested decimal, and the whole digits.
  if (!d.digits.empty() && d.point + std::clamp(decimals, 0, 400) > kSureDigits) d = ShortestDigits(value);
  return d;
}

void RoundDecimalDigits(DecimalDigits& d, int decimals, DecimalRounding mode) {
  if (d.digits.empty()) {
    d.negative = false;
    return;
  }
  // A finite double's point lies within -323..309 and it has at most 17
  // digits: beyond these decimals nothing is cut, below them everything.
  decimals = std::clamp(decimals, -400, 400);
  const int kept = d.point + decimals;
  const int size = static_cast<int>(d.digits.size());
  if (kept >= size) return;

  // The dropped part r of the last decimal's unit (0 < r < 1, as the
  // digits have no trailing zeros) by its first digit and whether more
  // digits follow it.
  const int first = kept < 0 ? 0 : d.digits[static_cast<std::size_t>(kept)] - '0';
  const bool more = kept < 0 || kept + 1 < size;
  const int addendTenths = mode == DecimalRounding::Down ? 0 : mode == DecimalRounding::HalfUp ? 5 : 9;
  // floor(±(i + r) + a) for the kept digits i: one unit more in size when
  // r + a reaches 1 for a positive value, when r exceeds a for a negative one.
  const bool away = d.negative ? first > addendTenths || (first == addendTenths && more)
                               : addendTenths > 0 && first >= 10 - addendTenths;
  if (kept < 0) {
    d.digits.clear();
    d.point = -decimals;
  } else {
    d.digits.resize(static_cast<std::size_t>(kept));
  }
  if (away) {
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
  if (d.digits.empty()) d.negative = false;
}

double DecimalDigitsValue(const DecimalDigits& d) {
  if (d.digits.empty()) return 0.0;
  // The nearest double, whatever the locale; past the largest one an
  // infinity, below the smallest a zero.
  const std::string text = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.point);
  double value = 0.0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
    value = d.point > 0 ? HUGE_VAL : 0.0;
  return d.negative ? -std::fabs(value) : value;
}
