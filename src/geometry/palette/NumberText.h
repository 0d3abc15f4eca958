#pragma once
/// Numbers at the start of a text, as the file readers and dialogs read
/// colour numbers and codes.

#include <cstdint>
#include <string>
#include <string_view>

// The plain decimal reading of the same digits, ParseLeadingInt, is in
// geometry/util/NumberFormat.h.

/// The run of digits "0" to "9" at the start of the text, read with the
/// base taken from the text: a run that starts with "0" is octal and ends
/// at the first "8" or "9" ("0755" gives 493, "019" gives 1); otherwise
/// decimal.  0 when the text does not start with a digit (no sign, no
/// leading blank).  Saturates at 4294967295.
std::uint32_t ParseLeadingUnsigned(std::string_view text);

/// The text with every digit "0" to "9" removed ("GV-50A" gives "GV-A").
std::string RemoveDigits(std::string_view text);
