#pragma once
/// Number texts that never depend on the C locale.
///
/// Settings files, expressions and field texts always use "." as the
/// decimal point.  The application runs with the user's locale (Qt sets it
/// at start), so the C library's locale-dependent conversions (strtod,
/// printf "%f") must not be used for them; these helpers behave as those
/// functions do in the "C" locale.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/util/DecimalDigits.h"

/// Reads a floating-point number at the start of the text as strtod does
/// in the "C" locale (leading white space, an optional sign, digits with one
/// optional ".", an optional exponent, also "inf" and "nan"), as far as the
/// text forms a number.  0 when it forms none.  `consumed`, when given,
/// receives the number of bytes read (0 when none).
double ParseLeadingDouble(std::string_view text, std::size_t* consumed = nullptr);

/// printf "%f": six decimals ("1.500000").
std::string FormatDoubleF(double value);

/// printf "%g": six significant digits ("1.23457e+06", "0.5", "12").
std::string FormatDoubleG(double value);

/// The shortest decimal that reads back as the value, in fixed notation
/// with "." as the point, never an exponent: "0.00000015", "12345.678",
/// "7411658581589.893" (every digit the double needs, where
/// `FormatDecimalValue` keeps 15).
std::string FormatShortestDecimal(double value);

/// Decimals that cut nothing: a value keeps every decimal of its
/// significant digits.
inline constexpr int kEveryDecimal = 400;

/// Whether a decimal text ends in exactly its decimals or drops its
/// trailing zeros.
enum class DecimalPlaces {
  /// Trailing zeros and a bare point dropped ("1400192.6", "25").
  Trimmed,
  /// Exactly the decimals asked for ("1.30", "25.00"), as "%.nf" writes;
  /// for a decimals setting, not `kEveryDecimal`.
  Fixed,
};

/// The text of a quantity or a total, wherever one is shown or saved: the
/// value's decimal form of 15 significant digits (what a double surely
/// holds, so 9876543.210000001 reads 9876543.21), rounded half up on that
/// decimal form to `decimals` decimals (toward plus infinity at an exact
/// half, as the measured lengths round: 0.35 gives 0.4, -0.25 gives -0.2),
/// in fixed notation with "." as the point, never an exponent and never a
/// "-0".  A text that keeps more than 15 digits (a value of 10^15 or more,
/// or fewer whole digits with more decimals) takes the value's shortest
/// form instead, as the rounding functions do, so 1234567890123457 reads
/// itself and the largest double reads back as itself.  A value that is
/// not finite is written as 0.
std::string FormatDecimalValue(double value, int decimals = kEveryDecimal,
                               DecimalPlaces places = DecimalPlaces::Trimmed);

/// The text of an exact decimal form as `FormatDecimalValue` writes a
/// value's, rounded once, half up, from every digit the form has.
std::string FormatDecimalDigits(DecimalDigits d, int decimals = kEveryDecimal,
                                DecimalPlaces places = DecimalPlaces::Trimmed);

/// A measured figure of a takeoff's text: three decimals, as "%0.3f"
/// writes them, rounded half up on the decimal value.
inline std::string FormatFixed3(double value) { return FormatDecimalValue(value, 3, DecimalPlaces::Fixed); }
inline std::string FormatFixed3(const DecimalDigits& value) {
  return FormatDecimalDigits(value, 3, DecimalPlaces::Fixed);
}

/// The decimal value of the run of ASCII digits at the start of the text;
/// 0 when it begins with no digit (no sign, no leading blank).  A run too
/// large for a signed 32-bit value gives INT32_MAX.
std::int32_t ParseLeadingInt(std::string_view text);
