#pragma once
/// Rounding of takeoff quantities and measured lengths.
///
/// Every function rounds the value's decimal form of 15 significant digits
/// (what a double surely holds), not its binary value, and returns the
/// double nearest to the rounded decimal: 11 × 0.03, 0.32999999999999996
/// in a double, is 0.33 rounded down to two decimals, as its text reads.
///
/// The decimal variants take floor(v × 10^decimals + addend) / 10^decimals
/// of that decimal value v, with the addend 0.5 half up, 0.9 up and 0
/// down.  A result that keeps more than 15 digits, or a value of more than
/// 15 whole digits, rounds the value's shortest decimal form instead (at
/// most 17 digits, the value's own), so 1234567890123457 rounded down to
/// no decimals stays itself.  A value with |value| × 10^decimals of 2^53 or
/// more (or one that is not finite) is returned as it is: it has no digits
/// below the requested decimal.  No rounding of a finite value gives an
/// infinity: a value rounded past the largest double in size is returned
/// as it is.  When 10^decimals underflows to 0 the result is 0.

#include "geometry/util/DecimalDigits.h"

/// Half up: halves go toward plus infinity (-2.5 to 0 decimals is -2).
double RoundHalfUpDecimals(double value, int decimals);

/// Up by adding 0.9 of the last decimal's unit before the floor: a remainder
/// below one tenth of that unit is dropped (2.0005 to 2 decimals is 2).
double RoundUpDecimals(double value, int decimals);

/// Down, toward minus infinity (-2.341 to 2 decimals is -2.35).
double RoundDownDecimals(double value, int decimals);

/// Keeps `digits` significant digits, rounding toward minus infinity.  The
/// digits of values below 1 are counted from the units place (0.012345 to 2
/// digits is 0.01).  0 gives 0; a value that is not finite, or one asked
/// for more digits than a double's range can scale to, is returned as is.
double RoundToSignificantDigits(double value, int digits);

/// A value measured on the paper (a run's length, the sides of the area
/// takeoffs, a circle's radii) at full size in its unit: `paper` ×
/// `factor`, the scale ÷ the unit's divisor (1000 for metres), at 12
/// significant digits (half up on its decimal form), as it is taken before
/// it is rounded to a takeoff's decimals.  Every takeoff measures through
/// this or `MeasuredTriangleArea`.
///
/// Coordinates hold their decimals a few units of the 16th digit off, and
/// a difference of two of them keeps that error: 11.7 mm between x =
/// -150.25 and -138.55 is 11.699999999999989, 0.58499999999999946 m at
/// 1/50, below its half even in 15 digits.  12 digits lie far below any
/// drawing's precision and far above that error, so exact decimals on the
/// paper and exact full-size lengths drawn at any scale (1000 mm at 1/30,
/// 33.333333333333336 mm on the paper) measure their exact decimal.
double MeasuredFullSize(double paper, double factor);

/// The area of a triangle measured on the paper, at full size in the
/// square of its unit, as an exact decimal: each corner's coordinates at
/// their decimal form of 15 significant digits (as their texts read), the
/// coordinate differences of two sides from the first corner taken
/// exactly and measured exactly at full size (× the factor's decimal
/// form), each kept at the 12 significant digits of `MeasuredFullSize`
/// (half up on its size), then half the size of their cross product, every
/// digit kept.  A triangle of exact decimals has its exact decimal area
/// however thin it is, however far from the origin and however many digits
/// the area has: (-194.9,73.6) (-115.3,-63) (-115.3,-58) at 1/50 is
/// 0.4975 m², and 0 0, 450.123 0 and 0 450.457 at 1/100 is
/// 1013805281.055 mm².  Shown through `FormatDecimalDigits`, it is rounded
/// once.
DecimalDigits MeasuredTriangleArea(const double (&x)[3], const double (&y)[3], double factor);
