#pragma once
/// Exact sums, differences and products of decimal forms: the result keeps
/// every digit its operands give it, whatever their sizes, so sums of
/// values with many digits and differences that nearly cancel stay exact.
///
/// And the same on doubles that stand for short decimals, as a typed text
/// or a measured length does: 0.1 is read as the decimal 0.1, not as the
/// binary 0.1000000000000000055511151231257827, so that 1.1 × 3 gives the
/// double nearest to 3.3 rather than 3.3000000000000003.

#include <cstdint>
#include <optional>

#include "geometry/util/DecimalDigits.h"

DecimalDigits AddDecimalDigits(const DecimalDigits& a, const DecimalDigits& b);

DecimalDigits SubtractDecimalDigits(const DecimalDigits& a, DecimalDigits b);

DecimalDigits MultiplyDecimalDigits(const DecimalDigits& a, const DecimalDigits& b);

/// A decimal of at most 15 significant digits: mantissa × 10^exponent.
struct ShortDecimal {
  std::int64_t mantissa = 0;
  int exponent = 0;
};

/// Digits that a double surely holds: every decimal of at most this many
/// significant digits has a double of its own nearest to it.
inline constexpr int kShortDecimalDigits = 15;

/// The decimal of at most 15 significant digits to which the value is the
/// nearest double (0.1 for the double 0.1000000000000000055…); nothing
/// for a value that is no such double (1/3, √2, 0.1 + 0.2 in binary,
/// 0.30000000000000004) nor finite.
std::optional<ShortDecimal> AsShortDecimal(double value);

/// The double nearest to ±mantissa × 10^exponent: an infinity beyond the
/// range of a double, 0 below it.
double NearestDouble(__int128 mantissa, int exponent);

/// a × 10^n for n ≥ 0; nothing where that leaves 128 bits.
std::optional<__int128> TimesTenPower(__int128 a, int n);

/// The decimal form of mantissa × 10^exponent.
DecimalDigits DecimalDigitsOf(__int128 mantissa, int exponent);

/// The decimal form of a finite double, every digit of its binary value
/// (1/3 as 0.333333333333333314829616256247390992939472198486328125).
DecimalDigits ExactDecimalDigits(double value);

/// a × b, each taken as the decimal it stands for (`AsShortDecimal`): the
/// double nearest to their exact product (1.1 × 3 is 3.3); the binary
/// product where either stands for none.
double DecimalProduct(double a, double b);

/// a ÷ b (b not 0), each taken as the decimal it stands for: the double
/// nearest to their quotient where that is a decimal of at most 15
/// significant digits (0.3 ÷ 0.1 is 3, 0.69 ÷ 3 is 0.23); the binary
/// quotient otherwise (1 ÷ 3).
double DecimalQuotient(double a, double b);
