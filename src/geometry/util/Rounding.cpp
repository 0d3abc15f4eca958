#include "geometry/util/Rounding.h"

#include <cmath>
#include <cstdint>

namespace {

// 2^63: the first double that no longer fits a signed 64-bit integer.
constexpr double kInt64Limit = 9223372036854775808.0;

double RoundDecimals(double value, int decimals, double addend) {
  const double factor = std::pow(10.0, static_cast<double>(decimals));
  if (factor == 0.0) return 0.0;
  const double scaled = std::floor(value * factor + addend);
  // Also false for NaN and infinities (huge values or a huge factor).
  if (!(scaled > -kInt64Limit && scaled < kInt64Limit)) return value;
  return static_cast<double>(static_cast<std::int64_t>(scaled)) / factor;
}

}  // namespace

double RoundHalfUpDecimals(double value, int decimals) { return RoundDecimals(value, decimals, 0.5); }

double RoundUpDecimals(double value, int decimals) { return RoundDecimals(value, decimals, 0.9); }

double RoundDownDecimals(double value, int decimals) { return RoundDecimals(value, decimals, 0.0); }

double RoundToSignificantDigits(double value, int digits) {
  if (value == 0.0) return 0.0;
  if (!std::isfinite(value)) return value;
  // |value| of a finite double lies within 1e-324..1.8e308, so k stays small.
  const int k = static_cast<int>(std::log10(std::fabs(value)) + 1.0);
  const double factor = std::pow(10.0, static_cast<double>(digits) - static_cast<double>(k));
  if (factor == 0.0) return 0.0;
  const double scaled = value * factor;
  if (!std::isfinite(scaled)) return value;  // more digits asked than a double holds
  return std::floor(scaled) / factor;
}
