#include "toolbars/DuctSizes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geometry/util/Expression.h"
#include "toolbars/PageValues.h"

namespace {

constexpr double kLargestSize = SunpouGroupCode::kMaxSizeTenths * 10.0;

/// A size field's value in millimetres, when it is a number from 0 to the
/// largest size; 0 for a field of blanks.  A field that holds what is no
/// number ("(400", "1e400", a word) has none.
std::optional<double> SizeValue(std::string_view text) {
  if (TypedCountText(text).empty()) return 0.0;
  double value = 0.0;
  if (!ReadTypedNumber(text, &value) || !(value >= 0.0 && value <= kLargestSize)) return std::nullopt;
  return value;
}

bool OnTheGrid(double value) { return std::fmod(value, 10.0) == 0.0; }

}  // namespace

std::optional<std::uint32_t> SizeTenths(std::string_view text, bool zeroAllowed) {
  const std::optional<double> value = SizeValue(text);
  if (!value || !OnTheGrid(*value)) return std::nullopt;
  const auto tenths = static_cast<std::uint32_t>(*value / 10.0);
  if (tenths == 0 && !zeroAllowed) return std::nullopt;
  return tenths;
}

bool SizeMistyped(std::string_view text, bool zeroAllowed) {
  return !TypedCountText(text).empty() && !SizeTenths(text, zeroAllowed);
}

bool OffTheSizeGrid(std::initializer_list<std::string_view> texts) {
  return std::any_of(texts.begin(), texts.end(), [](std::string_view text) {
    const std::optional<double> value = SizeValue(text);
    return value && *value > 0.0 && !OnTheGrid(*value);
  });
}

std::string SizeNameText(std::string_view text) {
  if (TypedCountText(text).empty()) return {};
  return std::to_string(TruncateToInt(TypedNumber(text)));
}

std::uint32_t LeadingNumber(std::string_view text) {
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(c - '0'), UINT32_MAX);
  }
  return static_cast<std::uint32_t>(value);
}
