#include "geometry/util/Rounding.h"

#include <algorithm>
#include <cmath>

#include "geometry/util/DecimalArithmetic.h"
#include "geometry/util/DecimalDigits.h"

namespace {

// 2^53: from here on a double is an integer, and |value| × 10^decimals
// this large has no digit below the decimal to round.
constexpr double kWholeLimit = 9007199254740992.0;

// The significant digits of a measured value.
constexpr int kMeasuredDigits = 12;

double RoundDecimals(double value, int decimals, DecimalRounding mode) {
  const double factor = std::pow(10.0, static_cast<double>(decimals));
  if (factor == 0.0) return 0.0;
  // Also false for NaN and infinities (huge values or a huge factor).
  if (!(std::fabs(value * factor) < kWholeLimit)) return value;
  DecimalDigits d = DecimalFormToRound(value, decimals);
  RoundDecimalDigits(d, decimals, mode);
  const double rounded = DecimalDigitsValue(d);
  // Rounded past the largest double in size: the value stays.
  return std::isinf(rounded) ? value : rounded;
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
  const DecimalDigits d = SignificantDigits(value);
  // k = log10|value| + 1 cut toward zero, from the decimal form
  // 0.<digits> x 10^point: the point itself from 0.1 up, and for smaller
  // values one more, but at an exact power of ten.
  const int k = d.point >= 0 || d.digits == "1" ? d.point : d.point + 1;
  // Past ±400 decimals 10^decimals is 0 or infinite in a double anyway.
  const double decimals = std::clamp(static_cast<double>(digits) - static_cast<double>(k), -400.0, 400.0);
  return RoundDecimals(value, static_cast<int>(decimals), DecimalRounding::Down);
}

double MeasuredFullSize(double paper, double factor) {
  const double value = paper * factor;
  if (value == 0.0 || !std::isfinite(value)) return value;
  DecimalDigits d = SignificantDigits(value);
  RoundDecimalDigits(d, kMeasuredDigits - d.point, DecimalRounding::HalfUp);
  return DecimalDigitsValue(d);
}

DecimalDigits MeasuredTriangleArea(const double (&x)[3], const double (&y)[3], double factor) {
  const DecimalDigits scale = SignificantDigits(factor);
  const auto full = [&scale](double from, double to) {
    const DecimalDigits paper = SubtractDecimalDigits(SignificantDigits(to), SignificantDigits(from));
    DecimalDigits d = MultiplyDecimalDigits(paper, scale);
    // Half up on the size, so the area does not depend on the sense.
    const bool negative = d.negative;
    d.negative = false;
    RoundDecimalDigits(d, kMeasuredDigits - d.point, DecimalRounding::HalfUp);
    d.negative = negative && !d.digits.empty();
    return d;
  };
  const DecimalDigits cross = SubtractDecimalDigits(MultiplyDecimalDigits(full(x[0], x[1]), full(y[0], y[2])),
                                                    MultiplyDecimalDigits(full(y[0], y[1]), full(x[0], x[2])));
  DecimalDigits area = MultiplyDecimalDigits(cross, DecimalDigits{false, "5", 0});
  area.negative = false;
  return area;
}
