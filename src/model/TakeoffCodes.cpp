#include "model/TakeoffCodes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

std::int32_t ParseLeadingInt(std::string_view text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Stop growing once saturated, so any length of digits is safe.
    value = std::min<std::int64_t>(value * 10 + (c - '0'), kMax);
  }
  return static_cast<std::int32_t>(value);
}
