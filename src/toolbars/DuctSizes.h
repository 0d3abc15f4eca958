#pragma once
/// The size codes of ducts and duct fittings, formed from the sizes typed
/// on their pages (millimetres; each field an arithmetic expression).
///
///   duct:    1,000,000,000 + W/10 × 1,000,000 + H/10 × 1,000
///   fitting: 2,000,000,000 + W/10 × 1,000,000 + H/10 × 1,000 + D/10
///
/// in unsigned 32-bit arithmetic.  A size is taken only when its tenths
/// (the value truncated towards zero, divided by 10) lie in 1 to 999, so
/// that no field spills into its neighbour and no duct code reads as a
/// fitting code; a fitting's depth may also be 0 (an empty field).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/TakeoffCodes.h"

/// The tenths of a size field's value, when they lie in 1 to 999 (or are 0
/// with `zeroAllowed`); nothing otherwise.
std::optional<std::uint32_t> SizeTenths(std::string_view text, bool zeroAllowed = false);

/// The codes of tenths that `SizeTenths` took (0 for tenths it refuses).
constexpr std::uint32_t DuctSizeCode(std::uint32_t w10, std::uint32_t h10) {
  return SunpouGroupCode::DuctSizeCode(w10, h10).value_or(0);
}
constexpr std::uint32_t FittingSizeCode(std::uint32_t w10, std::uint32_t h10, std::uint32_t d10) {
  return SunpouGroupCode::FittingSizeCode(w10, h10, d10).value_or(0);
}
/// Line codes of ducts lie strictly between these; fitting codes above the
/// second.
inline constexpr std::uint32_t kDuctCodeBase = SunpouGroupCode::kDuctCodeBase;
inline constexpr std::uint32_t kFittingCodeBase = SunpouGroupCode::kFittingCodeBase;

/// The size as the pen-number table names it: the field's value as a whole
/// number ("250*2" gives "500"); an empty field stays empty.
std::string SizeNameText(std::string_view text);

/// The decimal number at the start of a text ("0800" is 800, never octal);
/// 0 when it starts with no digit; at most 4294967295.
std::uint32_t LeadingNumber(std::string_view text);
