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
/// down.  A value whose scaled size is beyond the 64-bit integer range (or
/// a value that is not finite) is returned unrounded: a double of that
/// size has no digits below the requested decimal anyway.  When
/// 10^decimals underflows to 0 the result is 0.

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
