#include "geometry/util/meStringArray.h"

#include <stdexcept>
#include <utility>

#include "platform/Cp932.h"

namespace {

// Full-width Latin capitals Ａ-Ｚ and their small letters ａ-ｚ.
constexpr unsigned kFullWidthUpperFirst = 0x8260;
constexpr unsigned kFullWidthUpperLast = 0x8279;
constexpr unsigned kFullWidthCaseDistance = 0x21;

/// The next character of code page 932 bytes as a folded code: a single
/// byte as itself (ASCII capitals lowered), a double-byte character as
/// lead * 256 + trail (full-width capitals lowered).  0 at the end; a lead
/// byte with nothing after it counts as the end.
unsigned NextFolded(const std::string& s, std::size_t& i) {
  if (i >= s.size()) return 0;
  unsigned c = static_cast<unsigned char>(s[i++]);
  if (IsCp932LeadByte(static_cast<unsigned char>(c))) {
    if (i >= s.size()) return 0;
    c = (c << 8) | static_cast<unsigned char>(s[i++]);
    if (c >= kFullWidthUpperFirst && c <= kFullWidthUpperLast) c += kFullWidthCaseDistance;
    return c;
  }
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  return c;
}

}  // namespace

int CompareCp932IgnoringCase(std::string_view a, std::string_view b) {
  const std::string x = Utf8ToCp932(a), y = Utf8ToCp932(b);
  std::size_t i = 0, j = 0;
  for (;;) {
    const unsigned c = NextFolded(x, i), d = NextFolded(y, j);
    if (c != d) return c < d ? -1 : 1;
    if (c == 0) return 0;
  }
}

int meStringArray::FindContaining(std::string_view text) const {
  for (std::size_t i = 0; i < size(); ++i)
    if ((*this)[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

bool meStringArray::SwapIfGreater(std::size_t i) {
  if (i + 1 >= size()) throw std::out_of_range("meStringArray::SwapIfGreater");
  if (CompareCp932IgnoringCase((*this)[i], (*this)[i + 1]) <= 0) return false;
  std::swap((*this)[i], (*this)[i + 1]);
  return true;
}
