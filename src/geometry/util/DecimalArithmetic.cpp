#include "geometry/util/DecimalArithmetic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

/// The exponent of the last digit: the value is digits × 10^exponent.
int LastDigitExponent(const DecimalDigits& d) { return d.point - static_cast<int>(d.digits.size()); }

/// The form of ±digits × 10^exponent, digits with leading or trailing zeros
/// or none.
DecimalDigits Normalized(bool negative, std::string digits, int exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  digits.erase(0, first);
  DecimalDigits d;
  d.point = exponent + static_cast<int>(digits.size());
  while (digits.back() == '0') digits.pop_back();
  d.digits = std::move(digits);
  d.negative = negative;
  return d;
}

/// The digits of the value padded with zeros down to `exponent` (not above
/// its last digit's).
std::string DigitsDownTo(const DecimalDigits& d, int exponent) {
  return d.digits + std::string(static_cast<std::size_t>(LastDigitExponent(d) - exponent), '0');
}

/// a − b for digit strings of one length, a ≥ b.
std::string SubtractAligned(const std::string& a, const std::string& b) {
  std::string out(a.size(), '0');
  int borrow = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    int digit = (a[i] - '0') - (b[i] - '0') - borrow;
    borrow = digit < 0;
    out[i] = static_cast<char>('0' + digit + 10 * borrow);
  }
  return out;
}

/// a + b for digit strings of one length, one digit longer.
std::string AddAligned(const std::string& a, const std::string& b) {
  std::string out(a.size() + 1, '0');
  int carry = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    const int digit = (a[i] - '0') + (b[i] - '0') + carry;
    carry = digit / 10;
    out[i + 1] = static_cast<char>('0' + digit % 10);
  }
  out[0] = static_cast<char>('0' + carry);
  return out;
}

}  // namespace

DecimalDigits AddDecimalDigits(const DecimalDigits& a, const DecimalDigits& b) {
  if (a.digits.empty()) return b;
  if (b.digits.empty()) return a;
  const int exponent = std::min(LastDigitExponent(a), LastDigitExponent(b));
  const int top = std::max(a.point, b.point);
  const auto aligned = [exponent, top](const DecimalDigits& d) {
    return std::string(static_cast<std::size_t>(top - d.point), '0') + DigitsDownTo(d, exponent);
  };
  const std::string x = aligned(a), y = aligned(b);
  if (a.negative == b.negative) return Normalized(a.negative, AddAligned(x, y), exponent);
  // Of opposite signs: the larger size keeps its sign.
  if (x >= y) return Normalized(a.negative, SubtractAligned(x, y), exponent);
  return Normalized(b.negative, SubtractAligned(y, x), exponent);
}

DecimalDigits SubtractDecimalDigits(const DecimalDigits& a, DecimalDigits b) {
  b.negative = !b.negative && !b.digits.empty();
  return AddDecimalDigits(a, b);
}

DecimalDigits MultiplyDecimalDigits(const DecimalDigits& a, const DecimalDigits& b) {
  if (a.digits.empty() || b.digits.empty()) return {};
  const std::size_t na = a.digits.size(), nb = b.digits.size();
  // Column sums, the last digit's column last.
  std::vector<int> columns(na + nb, 0);
  for (std::size_t i = 0; i < na; ++i)
    for (std::size_t j = 0; j < nb; ++j) columns[i + j + 1] += (a.digits[i] - '0') * (b.digits[j] - '0');
  std::string digits(na + nb, '0');
  int carry = 0;
  for (std::size_t k = na + nb; k-- > 0;) {
    const int value = columns[k] + carry;
    digits[k] = static_cast<char>('0' + value % 10);
    carry = value / 10;
  }
  return Normalized(a.negative != b.negative, std::move(digits), LastDigitExponent(a) + LastDigitExponent(b));
}

namespace {

/// 10^n for n = 0 … 38, each exact in 128 bits.
constexpr auto kTenPowers128 = [] {
  std::array<__int128, 39> powers{};
  powers[0] = 1;
  for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = powers[n - 1] * 10;
  return powers;
}();

/// 10^n for n = 0 … 22, each exact in a double.
constexpr double kExactTenPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// The decimal that to_chars' scientific text of at most 15 digits
/// ("-d.ddde-ddd") spells; nothing for more digits.
std::optional<ShortDecimal> ShortDecimalOfScientific(std::string_view text) {
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  std::int64_t mantissa = 0;
  int digits = 0;
  for (const char c : text.substr(0, e)) {
    if (c == '.') continue;
    if (++digits > kShortDecimalDigits) return std::nullopt;
    mantissa = mantissa * 10 + (c - '0');
  }
  std::string_view power = text.substr(e + 1);
  if (power.front() == '+') power.remove_prefix(1);
  int exponent = 0;
  std::from_chars(power.data(), power.data() + power.size(), exponent);
  return ShortDecimal{negative ? -mantissa : mantissa, exponent - (digits - 1)};
}

}  // namespace

std::optional<__int128> TimesTenPower(__int128 a, int n) {
  if (a == 0) return a;
  __int128 product = 0;
  if (n < 0 || n >= static_cast<int>(kTenPowers128.size()) ||
      __builtin_mul_overflow(a, kTenPowers128[static_cast<std::size_t>(n)], &product))
    return std::nullopt;
  return product;
}

std::optional<ShortDecimal> AsShortDecimal(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // A value of few decimals is the nearest double to m ÷ 10^k when that
  // quotient, rounded once, gives it back: both operands are exact.
  constexpr double kMaxMantissa = 1e15;
  for (int k = 0; k <= 6; ++k) {
    const double scaled = std::nearbyint(value * kExactTenPowers[k]);
    if (std::fabs(scaled) < kMaxMantissa && scaled / kExactTenPowers[k] == value)
      return ShortDecimal{static_cast<std::int64_t>(scaled), -k};
  }
  // Else its shortest decimal that reads back as it, where that has at
  // most 15 digits: no other such decimal is nearer to it.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return ShortDecimalOfScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

DecimalDigits DecimalDigitsOf(__int128 mantissa, int exponent) {
  const bool negative = mantissa < 0;
  auto size = static_cast<unsigned __int128>(mantissa);
  if (negative) size = -size;
  std::string digits;
  for (; size != 0; size /= 10) digits += static_cast<char>('0' + static_cast<int>(size % 10));
  std::reverse(digits.begin(), digits.end());
  return Normalized(negative, std::move(digits), exponent);
}

DecimalDigits ExactDecimalDigits(double value) {
  // A double is a binary fraction: a decimal of at most 767 significant
  // digits, which to_chars gives exactly at that precision.
  char buffer[800];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 766);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  std::string digits;
  for (const char c : text.substr(0, e))
    if (c != '.') digits += c;
  std::string_view power = text.substr(e + 1);
  if (power.front() == '+') power.remove_prefix(1);
  int exponent = 0;
  std::from_chars(power.data(), power.data() + power.size(), exponent);
  const int last = exponent - static_cast<int>(digits.size() - 1);
  return Normalized(negative, std::move(digits), last);
}

double NearestDouble(__int128 mantissa, int exponent) {
  if (mantissa == 0) return 0.0;
  // Both operands exact in a double: one correctly rounded operation.
  constexpr __int128 kExactInteger = __int128{1} << 53;
  constexpr int kMaxExactPower = static_cast<int>(std::size(kExactTenPowers)) - 1;
  if (mantissa <= kExactInteger && mantissa >= -kExactInteger && exponent >= -kMaxExactPower &&
      exponent <= kMaxExactPower) {
    const double m = static_cast<double>(mantissa);
    return exponent < 0 ? m / kExactTenPowers[-exponent] : m * kExactTenPowers[exponent];
  }
  return DecimalDigitsValue(DecimalDigitsOf(mantissa, exponent));
}

double DecimalProduct(double a, double b) {
  const std::optional<ShortDecimal> x = AsShortDecimal(a), y = AsShortDecimal(b);
  if (!x || !y || x->mantissa == 0 || y->mantissa == 0) return a * b;  // a zero keeps its sign
  return NearestDouble(static_cast<__int128>(x->mantissa) * y->mantissa, x->exponent + y->exponent);
}

double DecimalQuotient(double a, double b) {
  const double quotient = a / b;
  if (quotient == 0.0 || !std::isfinite(quotient)) return quotient;
  const std::optional<ShortDecimal> x = AsShortDecimal(a), y = AsShortDecimal(b);
  if (!x || !y) return quotient;
  // The binary quotient lies within a unit of its 17th digit of the exact
  // one: where that is a decimal of 15 digits, it is the binary one's 15
  // digits, and times b it gives a back exactly.
  const DecimalDigits digits = SignificantDigits(quotient);
  ShortDecimal q{0, LastDigitExponent(digits)};
  for (const char c : digits.digits) q.mantissa = q.mantissa * 10 + (c - '0');
  if (digits.negative) q.mantissa = -q.mantissa;
  const __int128 back = static_cast<__int128>(q.mantissa) * y->mantissa;
  const int backExponent = q.exponent + y->exponent;
  const int common = std::min(backExponent, x->exponent);
  const std::optional<__int128> lhs = TimesTenPower(back, backExponent - common);
  const std::optional<__int128> rhs = TimesTenPower(x->mantissa, x->exponent - common);
  if (!lhs || !rhs || *lhs != *rhs) return quotient;
  return NearestDouble(q.mantissa, q.exponent);
}
