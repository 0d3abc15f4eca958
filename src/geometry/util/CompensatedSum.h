#pragma once
/// A running sum of doubles that keeps the rounding error of each addition
/// (Neumaier's compensated summation), so that a long sum carries no more
/// error than its last rounding: a thousand values of one decimal near a
/// million add up to their decimal sum in its 15 significant digits, where
/// a plain running sum may be off in the last of them.

#include <cmath>

class CompensatedSum {
 public:
  void Add(double value) {
    const double next = sum_ + value;
    if (std::isfinite(next)) {
      // The part of the smaller term that the addition lost.
      compensation_ += std::fabs(sum_) >= std::fabs(value) ? (sum_ - next) + value : (value - next) + sum_;
    }
    sum_ = next;
  }

  /// The sum; an infinite or NaN one as a plain sum gives it.
  double Value() const { return std::isfinite(sum_) ? sum_ + compensation_ : sum_; }

 private:
  double sum_ = 0.0;
  double compensation_ = 0.0;
};
