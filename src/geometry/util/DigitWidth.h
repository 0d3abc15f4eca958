#pragma once
/// Full-width and half-width forms of the digits and signs of numbers
/// (０-９ ． ， － ＋ and 0-9 . , - +).

#include <string>
#include <string_view>
#include <vector>

/// Writes into `result` the source with every full-width digit or sign
/// turned into its half-width form; a character equal to one of the
/// exceptions is copied unchanged.  1 when the result differs from the
/// source, else 0.
int DigitsToHalfWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result);

/// The opposite direction: half-width digits and signs to full width.
int DigitsToFullWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result);
