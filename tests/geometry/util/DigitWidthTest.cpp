// Full-width and half-width digits and signs.
#include <gtest/gtest.h>

#include "geometry/util/DigitWidth.h"

namespace {

// Converts digits, points and signs between full and half width, leaves the characters named in
// the list as they are, and expects 1 for a changed text, 0 for an unchanged one.
TEST(DigitWidthTest, BothDirectionsWithExceptions) {
  std::string out;
  EXPECT_EQ(DigitsToHalfWidth("１２．５", {}, out), 1);
  EXPECT_EQ(out, "12.5");
  EXPECT_EQ(DigitsToHalfWidth("１２．５", {"．"}, out), 1);
  EXPECT_EQ(out, "12．5");
  EXPECT_EQ(DigitsToHalfWidth("２０Ａ－＋", {}, out), 1);
  EXPECT_EQ(out, "20Ａ-+");
  EXPECT_EQ(DigitsToFullWidth("1,234.5", {",", "."}, out), 1);
  EXPECT_EQ(out, "１,２３４.５");
  EXPECT_EQ(DigitsToHalfWidth("配管", {}, out), 0);
  EXPECT_EQ(out, "配管");
  EXPECT_EQ(DigitsToHalfWidth("", {}, out), 0);
  EXPECT_EQ(out, "");
}

}  // namespace
