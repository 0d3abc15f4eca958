#pragma once
/// A running sum of doubles that gives the exact decimal sum of decimal
/// values: each value that stands for a decimal of at most 15 significant
/// digits (a typed text, a measured length: `AsShortDecimal`) is added as
/// that decimal, exactly, and the sum is the double nearest to the exact
/// result, so 57.247 − 845.048 + 788.6 is 0.799 and 4.35 − 4.2 is 0.15,
/// where the binary values' sum is 0.799000000000021 and
/// 0.149999999999999.  Any other value (1/3, √2) is added in binary with
/// the rounding error of each addition kept (Neumaier's compensated
/// summation), so that such a sum carries no more error than its last
/// rounding, and the two parts are added exactly at the end and rounded
/// once.

#include <optional>

#include "geometry/util/DecimalArithmetic.h"
#include "geometry/util/DecimalDigits.h"

class CompensatedSum {
 public:
  /// A value with its decimal worked out, for a value added again and
  /// again.
  class Term {
   public:
    explicit Term(double value) : value_(value), decimal_(AsShortDecimal(value)) {}

   private:
    friend class CompensatedSum;
    double value_;
    std::optional<ShortDecimal> decimal_;
  };

  void Add(double value) { Add(Term(value)); }
  void Add(const Term& term);

  /// The sum; an infinite or NaN one as a plain sum gives it.
  double Value() const;

 private:
  void AddDecimal(__int128 mantissa, int exponent);

  // The decimal values' exact sum: mantissa_ × 10^exponent_ while it fits
  // in 128 bits, then wide_.
  __int128 mantissa_ = 0;
  int exponent_ = 0;
  std::optional<DecimalDigits> wide_;
  // The other values' compensated sum.
  double binary_ = 0.0;
  double compensation_ = 0.0;
  // The plain sum of the values that are not finite, which the sum then
  // adds to.
  bool infinite_ = false;
  double infinity_ = 0.0;
};
