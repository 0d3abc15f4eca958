#pragma once
/// The size codes of ducts and duct fittings, formed from the sizes typed
/// on their pages (millimetres; each field an arithmetic expression).
///
///   duct:    1,000,000,000 + W/10 × 1,000,000 + H/10 × 1,000
///   fitting: 2,000,000,000 + W/10 × 1,000,000 + H/10 × 1,000 + D/10
///
/// in unsigned 32-bit arithmetic.  A size is taken only when it is a whole
/// multiple of 10 mm, so that no two sizes share a code (405 would take the
/// code of 400), and its tenths lie in 1 to 999, so that no field spills
/// into its neighbour and no duct code reads as a fitting code; a fitting's
/// depth may also be 0 (an empty field, "no depth").  The fields are read
/// as typed numbers (`ReadTypedNumber`: full-width digits and operators
/// too); a field that holds what is no number ("(400", "1e400", "２＊", a
/// word) gives no size, never the 0 of an empty one.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "model/TakeoffCodes.h"

/// The tenths of a size field's value, when it is a whole multiple of 10
/// and they lie in 1 to 999 (or are 0 with `zeroAllowed`, as an empty
/// field's are); nothing otherwise.
std::optional<std::uint32_t> SizeTenths(std::string_view text, bool zeroAllowed = false);

/// Whether the field holds something, not blanks only, that `SizeTenths`
/// takes for no size: a typo rather than a size not yet given.
bool SizeMistyped(std::string_view text, bool zeroAllowed = false);

/// Whether one of `texts` (W, H, a fitting's D) holds a positive size up to
/// 9990 mm that is no whole multiple of 10 mm, which `SizeTenths` refuses
/// with this message of its own.
bool OffTheSizeGrid(std::initializer_list<std::string_view> texts);
inline constexpr const char* kOffTheSizeGridMessage = "寸法は10mm単位で指定してください！";
/// What a duct page says when its sizes give no code or it has no kind.
inline constexpr const char* kNoSizeMessage = "寸法を指定してください！";
/// The message refusing sizes that give no code: why, when one lies off
/// the 10 mm grid.
inline constexpr const char* SizeRefusal(bool offTheGrid) {
  return offTheGrid ? kOffTheSizeGridMessage : kNoSizeMessage;
}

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
/// number ("250*2" and "２５０＊２" give "500"); a field of blanks gives
/// the empty name.
std::string SizeNameText(std::string_view text);

/// The decimal number at the start of a text ("0800" is 800, never octal);
/// 0 when it starts with no digit; at most 4294967295.
std::uint32_t LeadingNumber(std::string_view text);
