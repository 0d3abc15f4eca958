#include "geometry/util/DecimalArithmetic.h"

#include <algorithm>
#include <cstddef>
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
