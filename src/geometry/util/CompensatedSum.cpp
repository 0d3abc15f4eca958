#include "geometry/util/CompensatedSum.h"

#include <algorithm>
#include <cmath>

#include "geometry/util/DecimalArithmetic.h"

namespace {

/// next = sum + value in binary, with the part of the smaller term that
/// the addition lost added to `compensation`.
double AddCompensated(double sum, double value, double& compensation) {
  const double next = sum + value;
  if (std::isfinite(next))
    compensation += std::fabs(sum) >= std::fabs(value) ? (sum - next) + value : (value - next) + sum;
  return next;
}

}  // namespace

void CompensatedSum::Add(const Term& term) {
  const double value = term.value_;
  if (!std::isfinite(value)) {
    infinity_ += value;
    infinite_ = true;
  } else if (term.decimal_) {
    AddDecimal(term.decimal_->mantissa, term.decimal_->exponent);
  } else {
    binary_ = AddCompensated(binary_, value, compensation_);
  }
}

void CompensatedSum::AddDecimal(__int128 mantissa, int exponent) {
  if (mantissa == 0) return;
  if (!wide_) {
    if (mantissa_ == 0) {
      mantissa_ = mantissa;
      exponent_ = exponent;
      return;
    }
    // Both at the lower exponent, where they fit.
    const int common = std::min(exponent_, exponent);
    const std::optional<__int128> a = TimesTenPower(mantissa_, exponent_ - common);
    const std::optional<__int128> b = TimesTenPower(mantissa, exponent - common);
    __int128 sum = 0;
    if (a && b && !__builtin_add_overflow(*a, *b, &sum)) {
      mantissa_ = sum;
      exponent_ = common;
      return;
    }
    wide_ = DecimalDigitsOf(mantissa_, exponent_);
  }
  *wide_ = AddDecimalDigits(*wide_, DecimalDigitsOf(mantissa, exponent));
}

double CompensatedSum::Value() const {
  const bool decimal = wide_ ? !wide_->digits.empty() : mantissa_ != 0;
  const bool binary = binary_ != 0.0 || compensation_ != 0.0;
  double sum = 0.0;
  if (!binary) {
    sum = wide_ ? DecimalDigitsValue(*wide_) : NearestDouble(mantissa_, exponent_);
  } else if (!decimal || !std::isfinite(binary_)) {
    sum = std::isfinite(binary_) ? binary_ + compensation_ : binary_;
  } else {
    // Both parts exactly, rounded once: the decimal part rounded first
    // would carry its rounding into a sum where the parts cancel
    // (123456789012345.1 is 123456789012345.09375 in a double).
    DecimalDigits exact = wide_ ? *wide_ : DecimalDigitsOf(mantissa_, exponent_);
    exact = AddDecimalDigits(exact, ExactDecimalDigits(binary_));
    if (compensation_ != 0.0) exact = AddDecimalDigits(exact, ExactDecimalDigits(compensation_));
    sum = DecimalDigitsValue(exact);
  }
  return infinite_ ? infinity_ + sum : sum;
}
