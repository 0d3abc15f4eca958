#include "toolbars/DuctSizes.h"

#include <algorithm>
#include <cstdint>

#include "geometry/util/Expression.h"
#include "toolbars/PageValues.h"

std::optional<std::uint32_t> SizeTenths(std::string_view text, bool zeroAllowed) {
  const int value = TruncateToInt(EvaluateExpression(text));
  if (value < 0) return std::nullopt;
  const auto tenths = static_cast<std::uint32_t>(value / 10);
  if (tenths > SunpouGroupCode::kMaxSizeTenths || (tenths == 0 && !zeroAllowed)) return std::nullopt;
  return tenths;
}

std::string SizeNameText(std::string_view text) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) return {};
  return std::to_string(TruncateToInt(EvaluateExpression(text)));
}

std::uint32_t LeadingNumber(std::string_view text) {
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(c - '0'), UINT32_MAX);
  }
  return static_cast<std::uint32_t>(value);
}
