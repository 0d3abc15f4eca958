#pragma once
/// Exact sums, differences and products of decimal forms: the result keeps
/// every digit its operands give it, whatever their sizes, so sums of
/// values with many digits and differences that nearly cancel stay exact.

#include "geometry/util/DecimalDigits.h"

DecimalDigits AddDecimalDigits(const DecimalDigits& a, const DecimalDigits& b);

DecimalDigits SubtractDecimalDigits(const DecimalDigits& a, DecimalDigits b);

DecimalDigits MultiplyDecimalDigits(const DecimalDigits& a, const DecimalDigits& b);
