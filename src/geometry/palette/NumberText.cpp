/*
 * Reads a leading octal or decimal number and strips digits from a text, both counting only ASCII
 * digits.
 */
#include "geometry/palette/NumberText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::uint32_t ParseLeadingUnsigned(std::string_view text) {
  const bool octal = !text.empty() && text[0] == '0';
  const std::uint64_t base = octal ? 8 : 10;
  std::uint64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c) || (octal && c >= '8')) break;
    value = value * base + static_cast<std::uint64_t>(c - '0');
    // Checking after each digit keeps value within 32 bits before the next multiplication, so the
    // 64-bit arithmetic cannot wrap.
    if (value > UINT32_MAX) return UINT32_MAX;
  }
  return static_cast<std::uint32_t>(value);
}

std::string RemoveDigits(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!IsDigit(c)) out.push_back(c);
  return out;
}
