#include "geometry/util/Rounding.h"

#include <cmath>

#include "geometry/util/DecimalDigits.h"

namespace {

// 2^63: the first double that no longer fits a signed 64-bit integer.
constexpr double kInt64Limit = 9223372036854775808.0;

double RoundDecimals(double value, int decimals, DecimalRounding mode) {
  const double factor = std::pow(10.0, static_cast<double>(decimals));
  if (factor == 0.0) return 0.0;
  // Also false for NaN and infinities (huge values or a huge factor).
  if (!(std::fabs(value * factor) < kInt64Limit)) return value;
  DecimalDigits d = SignificantDigits(value);
  RoundDecimalDigits(d, decimals, mode);
  return DecimalDigitsValue(d);
}

}  // namespace

double RoundHalfUpDecimals(double value, int decimals) {
  return RoundDecimals(value, decimals, DecimalRounding::HalfUp);
}

double RoundUpDecimals(double value, int decimals) { return RoundDecimals(value, decimals, DecimalRounding::Up); }

double RoundDownDecimals(double value, int decimals) { return RoundDecimals(value, decimals, DecimalRounding::Down); }

double RoundToSignificantDigits(double value, int digits) {
  if (value == 0.0) return 0.0;
  if (!std::isfinite(value)) return value;
  DecimalDigits d = SignificantDigits(value);
  // k = log10|value| + 1 cut toward zero, from the decimal form
  // 0.<digits> x 10^point: the point itself from 0.1 up, and for smaller
  // values one more, but at an exact power of ten.
  const int k = d.point >= 0 || d.digits == "1" ? d.point : d.point + 1;
  const double factor = std::pow(10.0, static_cast<double>(digits) - static_cast<double>(k));
  if (factor == 0.0) return 0.0;
  if (!std::isfinite(value * factor)) return value;  // more digits asked than a double holds
  // Both bounds above keep digits - k within a few hundred.
  RoundDecimalDigits(d, digits - k, DecimalRounding::Down);
  return DecimalDigitsValue(d);
}
