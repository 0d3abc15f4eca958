#pragma once
/// A double's decimal form of 15 significant digits and its rounding to a
/// number of decimals.
///
/// The number texts and the rounding functions both round this form, not
/// the binary value: 11 × 0.03 is 0.32999999999999996 in a double but
/// 0.330000000000000 in 15 digits, so it rounds down to 0.33 at two
/// decimals, as its text reads.  A result that keeps more than 15 digits,
/// or a value of more than 15 whole digits, rounds the shortest form that
/// reads back as the value instead, whose further digits are the value's
/// own: 1234567890123457 at no decimals stays itself, where its 15 digits
/// read 1234567890123460.

#include <string>

/// A value as 0.<digits> x 10^point.
struct DecimalDigits {
  bool negative = false;
  /// Without leading or trailing zeros; empty for zero.
  std::string digits;
  int point = 0;
};

/// The decimal form of a finite value, rounded to the 15 significant
/// digits that a double surely holds.
DecimalDigits SignificantDigits(double value);

/// The form that rounding a finite value to `decimals` decimals starts
/// from: the 15 digits where the result keeps no more digits and the value
/// has no more whole digits, else the shortest form.
DecimalDigits DecimalFormToRound(double value, int decimals);

/// How a decimal form is rounded: floor(v × 10^n + a) / 10^n on the exact
/// decimal value v, with the addend a of each mode.
enum class DecimalRounding {
  /// a = 0: toward minus infinity (-2.341 to 2.35 at two decimals).
  Down,
  /// a = 0.5: halves toward plus infinity (2.5 to 3, -2.5 to -2).
  HalfUp,
  /// a = 0.9: up, but a remainder below a tenth of the last decimal's
  /// unit is dropped (2.0005 to 2 at two decimals).
  Up,
};

/// Rounds the decimal form to `decimals` decimals (any count, negative
/// ones rounding to tens, hundreds and so on).  A result of zero has no
/// digits and is not negative.
void RoundDecimalDigits(DecimalDigits& d, int decimals, DecimalRounding mode);

/// The double nearest to the decimal form: 0 for no digits, an infinity
/// beyond the range of a double.
double DecimalDigitsValue(const DecimalDigits& d);
