#pragma once
/// Rounding of takeoff quantities and measured lengths.
///
/// The decimal variants scale the value by 10^decimals, take the floor of the
/// scaled value plus an addend (0.5 half up, 0.9 up, 0 down) through a
/// 64-bit integer and scale back.  A scaled value beyond the 64-bit range
/// (or a value that is not finite) is returned unrounded: a double of that
/// size has no digits below the requested decimal anyway.  When 10^decimals
/// underflows to 0 the result is 0.

/// Half up: halves go toward plus infinity (-2.5 to 0 decimals is -2).
double RoundHalfUpDecimals(double value, int decimals);

/// Up by adding 0.9 of the last decimal's unit before the floor: a remainder
/// below one tenth of that unit is dropped (2.0005 to 2 decimals is 2).
double RoundUpDecimals(double value, int decimals);

/// Down, toward minus infinity (-2.341 to 2 decimals is -2.35).
double RoundDownDecimals(double value, int decimals);

/// Keeps `digits` significant digits, rounding toward minus infinity.  The
/// digits of values below 1 are counted from the units place (0.012345 to 2
/// digits is 0.01).  0 gives 0; a value that is not finite is returned as is.
double RoundToSignificantDigits(double value, int digits);
