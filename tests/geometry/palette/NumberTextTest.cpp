/*
 * Checks two text helpers: reading the unsigned number a text starts with, and dropping the digits
 * from a name.
 */
#include "geometry/palette/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, ParseLeadingUnsigned) {
  // A leading zero means octal: 0755 is 7*64 + 5*8 + 5 = 493, and 019 stops at the 9, giving 1.
  // Too large values are capped.
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"0755", 493u}, {"019", 1u}, {"08", 0u}, {"42x", 42u}, {"", 0u}, {"+1", 0u},
      {"4294967295", 4294967295u}, {"4294967296", 4294967295u}, {"077777777777777", 4294967295u},
  };
  for (auto [text, value] : cases) EXPECT_EQ(ParseLeadingUnsigned(text), value) << text;
}

TEST(NumberText, RemoveDigits) {
  EXPECT_EQ(RemoveDigits("GV-50A"), "GV-A");
  EXPECT_EQ(RemoveDigits("配管25A"), "配管A");
  EXPECT_EQ(RemoveDigits("123"), "");
}

}  // namespace
