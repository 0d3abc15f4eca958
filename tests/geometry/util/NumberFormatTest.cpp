// The decimal text of quantities and totals, and the compensated sums
// they are made from.
#include "geometry/util/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "geometry/util/CompensatedSum.h"
#include "geometry/util/Expression.h"

namespace {

TEST(DecimalValueText, Table) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  constexpr auto kFixed = DecimalPlaces::Fixed;
  constexpr auto kTrimmed = DecimalPlaces::Trimmed;
  const struct {
    const char* name;
    double value;
    int decimals;
    DecimalPlaces places;
    const char* text;
  } cases[] = {
      // Binary noise beyond 15 significant digits.
      {"9876543.21", 9876543.21, kEveryDecimal, kTrimmed, "9876543.21"},
      {"sum past 10^7", 1234567.89 + 9876543.21, kEveryDecimal, kTrimmed, "11111111.1"},
      {"product", 3000.123 * 4000.456, kEveryDecimal, kTrimmed, "12001860.056088"},
      {"past 10^11", 100000000000.1 + 96.2, kEveryDecimal, kTrimmed, "100000000096.3"},
      {"0.1 + 0.2", 0.1 + 0.2, kEveryDecimal, kTrimmed, "0.3"},
      {"3.2 x 3", 3.2 * 3, kEveryDecimal, kTrimmed, "9.6"},
      {"beyond 15 digits", 123456789012.345678, kEveryDecimal, kTrimmed, "123456789012.346"},
      {"a third", 1.0 / 3.0, kEveryDecimal, kTrimmed, "0.333333333333333"},
      {"three thirds", 1.0 / 3.0 + 1.0 / 3.0 + 1.0 / 3.0, kEveryDecimal, kTrimmed, "1"},
      {"six rounded thirds", 6 * 0.333333333333333, kEveryDecimal, kTrimmed, "2"},
      // Integers, signs and zero: no trailing zeros, never "-0".
      {"25", 25, kEveryDecimal, kTrimmed, "25"},
      {"1234.5", 1234.5, kEveryDecimal, kTrimmed, "1234.5"},
      {"12345678.25", 12345678.25, kEveryDecimal, kTrimmed, "12345678.25"},
      {"-3", -3, kEveryDecimal, kTrimmed, "-3"},
      {"-2.5", -2.5, kEveryDecimal, kTrimmed, "-2.5"},
      {"0", 0, kEveryDecimal, kTrimmed, "0"},
      {"-0", -0.0, kEveryDecimal, kTrimmed, "0"},
      // Tiny and huge values in fixed notation.
      {"1e-7", 1e-7, kEveryDecimal, kTrimmed, "0.0000001"},
      {"-1e-7", -1e-7, kEveryDecimal, kTrimmed, "-0.0000001"},
      {"0.000001", 0.000001, kEveryDecimal, kTrimmed, "0.000001"},
      {"1e20", 1e20, kEveryDecimal, kTrimmed, "100000000000000000000"},
      // More than 15 whole digits, or more than 15 digits kept: the value's
      // own digits (its shortest form), not 15 of them.
      {"2^70", 1180591620717411303424.0, kEveryDecimal, kTrimmed, "1180591620717411300000"},
      {"16 whole digits", 1234567890123457, kEveryDecimal, kTrimmed, "1234567890123457"},
      {"16 whole digits to 0", 1234567890123457, 0, kFixed, "1234567890123457"},
      {"a half after 16 whole digits", 1234567890123456.5, kEveryDecimal, kTrimmed, "1234567890123456.5"},
      {"a half after 16 whole digits to 0", 1234567890123456.5, 0, kFixed, "1234567890123457"},
      {"2^53 + 2 to 2", 9007199254740994, 2, kFixed, "9007199254740994.00"},
      {"17 digits to 2", 123456789012345.67, 2, kFixed, "123456789012345.67"},
      {"15 whole digits keep 15 digits", 123456789012345.67, kEveryDecimal, kTrimmed, "123456789012346"},
      // Half up on the decimal value to a decimals setting, exactly so many.
      {"0.35 just below its half", 0.35, 1, kFixed, "0.4"},
      {"1.45 just below its half", 1.45, 1, kFixed, "1.5"},
      {"2.9*0.5", 2.9 * 0.5, 1, kFixed, "1.5"},
      {"0.25 on its half", 0.25, 1, kFixed, "0.3"},
      {"1.25", 1.25, 1, kFixed, "1.3"},
      {"2.25", 2.25, 1, kFixed, "2.3"},
      {"1.005 to 2", 1.005, 2, kFixed, "1.01"},
      {"2.675 to 2", 2.675, 2, kFixed, "2.68"},
      {"1.0005 to 3", 1.0005, 3, kFixed, "1.001"},
      {"below the half", 1.249, 1, kFixed, "1.2"},
      {"2.5 to 0", 2.5, 0, kFixed, "3"},
      {"carry over every digit", 9.96, 1, kFixed, "10.0"},
      {"carry into the units", 0.95, 1, kFixed, "1.0"},
      {"rounds up from below the decimals", 0.05, 1, kFixed, "0.1"},
      {"rounds to zero", 0.04, 1, kFixed, "0.0"},
      {"far below the decimals", 0.0004, 1, kFixed, "0.0"},
      {"negative half goes toward plus infinity", -0.25, 1, kFixed, "-0.2"},
      {"negative past the half", -0.251, 1, kFixed, "-0.3"},
      {"negative to zero", -0.01, 1, kFixed, "0.0"},
      {"negative half to zero", -0.05, 1, kFixed, "0.0"},
      {"padded", 3.5, 3, kFixed, "3.500"},
      {"zero padded", 0, 2, kFixed, "0.00"},
      {"noise padded", 0.1 + 0.2, 3, kFixed, "0.300"},
      {"huge with decimals", 1e20, 1, kFixed, "100000000000000000000.0"},
      {"past 10^11 to 1", 100000000096.25, 1, kFixed, "100000000096.3"},
      {"trimmed to 3", 1.0 / 3.0, 3, kTrimmed, "0.333"},
      {"trimmed rounding to an integer", 1.9996, 3, kTrimmed, "2"},
      // What is not a finite number is written as 0.
      {"NaN", nan, kEveryDecimal, kTrimmed, "0"},
      {"infinity", inf, 1, kFixed, "0.0"},
      {"minus infinity", -inf, kEveryDecimal, kTrimmed, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDecimalValue(c.value, c.decimals, c.places), c.text) << c.name;

  // The extremes of a double without an exponent: the largest reads back
  // as itself (its 15 digits would lie beyond it), the smallest keeps its
  // 15 digits.
  const std::string largest = FormatDecimalValue(std::numeric_limits<double>::max());
  EXPECT_EQ(largest, "17976931348623157" + std::string(292, '0'));
  const std::string smallest = FormatDecimalValue(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(smallest, "0." + std::string(323, '0') + "494065645841247");
  EXPECT_EQ(FormatDecimalValue(-std::numeric_limits<double>::denorm_min(), 3, DecimalPlaces::Fixed), "0.000");
}

TEST(DecimalValueText, LongSumsGiveTheirDecimalSum) {
  // A thousand values of one decimal near a million, whose plain running
  // sum is off in its last shown digits; the tenths give the exact sum.
  std::string joined;
  CompensatedSum sum;
  double plain = 0.0;
  std::int64_t tenths = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::int64_t value = 9'999'999 - 999'983LL * i % 1'000'003;
    const std::string text = std::to_string(value / 10) + "." + std::to_string(value % 10);
    joined += (i > 0 ? "+" : "") + text;
    const double parsed = ParseLeadingDouble(text);
    sum.Add(parsed);
    plain += parsed;
    tenths += value;
  }
  const std::string exact = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  ASSERT_NE(FormatDecimalValue(plain), exact) << "the plain sum should show its error";
  EXPECT_EQ(FormatDecimalValue(sum.Value()), exact);
  // A calculation joined from them evaluates to the same sum.
  EXPECT_EQ(FormatDecimalValue(EvaluateExpression(joined)), exact);

  // A sum that leaves the finite range is the plain one.
  CompensatedSum huge;
  huge.Add(1e308);
  huge.Add(1e308);
  EXPECT_EQ(huge.Value(), std::numeric_limits<double>::infinity());
  huge.Add(-std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(huge.Value()));
}

// The shortest decimal of a value reads back as the value itself, never
// with an exponent, however many digits it needs.
TEST(ShortestDecimalText, ReadsBackAsTheValueWithoutAnExponent) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},          {2.5, "2.5"},           {-2.5, "-2.5"},
      {2e6, "2000000"},  {1.5e-7, "0.00000015"}, {12345.678, "12345.678"},
      {0.1 + 0.2, "0.30000000000000004"},        {7411658581589.893, "7411658581589.893"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatShortestDecimal(c.value), c.text);
  std::mt19937_64 random(97);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                    std::uniform_int_distribution<int>(-1070, 1023)(random));
    const std::string text = FormatShortestDecimal(value);
    ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    ASSERT_EQ(ParseLeadingDouble(text), value) << text;
  }
}

}  // namespace
