// The sizes typed into the duct and fitting pages: a size field gives its
// tenths or nothing, and an empty depth is "no depth" where a depth that is
// no number is no size at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "toolbars/DuctSizes.h"

namespace {

TEST(DuctSizes, AFieldGivesItsTenthsAndOneThatIsNoNumberGivesNoneEvenWhereZeroIsTaken) {
  const std::optional<std::uint32_t> none;
  const struct {
    const char* typed;
    std::optional<std::uint32_t> size;   // as W or H
    std::optional<std::uint32_t> depth;  // as a fitting's D, where 0 is taken
    bool mistyped;                       // as D: a typo, no size not yet given
  } cases[] = {
      {"400", 40u, 40u, false},
      {"４００", 40u, 40u, false},
      {"250*2", 50u, 50u, false},
      {"9990", 999u, 999u, false},
      {"", none, 0u, false},
      {"　", none, 0u, false},
      {"0", none, 0u, false},
      {"405", none, none, true},
      {"10000", none, none, true},
      {"-10", none, none, true},
      {"(400", none, none, true},
      {"1e400", none, none, true},
      {"２＊", none, none, true},
      {"表示", none, none, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(SizeTenths(c.typed), c.size);
    EXPECT_EQ(SizeTenths(c.typed, true), c.depth);
    EXPECT_EQ(SizeMistyped(c.typed, true), c.mistyped);
  }
  // Only a size that is a number tells of the 10 mm grid.
  EXPECT_TRUE(OffTheSizeGrid({"400", "405"}));
  EXPECT_FALSE(OffTheSizeGrid({"400", "(405", "1e400", "表示"}));
}

}  // namespace
