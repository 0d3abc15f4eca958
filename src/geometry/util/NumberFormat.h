#pragma once
/// Number texts that never depend on the C locale.
///
/// Settings files, expressions and field texts always use "." as the
/// decimal point.  The application runs with the user's locale (Qt sets it
/// at start), so the C library's locale-dependent conversions (strtod,
/// printf "%f") must not be used for them; these helpers behave as those
/// functions do in the "C" locale.

#include <cstddef>
#include <string>
#include <string_view>

/// Reads a floating-point number at the start of the text as strtod does
/// in the "C" locale (leading white space, an optional sign, digits with one
/// optional ".", an optional exponent, also "inf" and "nan"), as far as the
/// text forms a number.  0 when it forms none.  `consumed`, when given,
/// receives the number of bytes read (0 when none).
double ParseLeadingDouble(std::string_view text, std::size_t* consumed = nullptr);

/// printf "%f": six decimals ("1.500000").
std::string FormatDoubleF(double value);

/// printf "%g": six significant digits ("1.23457e+06", "0.5", "12").
std::string FormatDoubleG(double value);
