// Sums, products and quotients of values that stand for decimals, in the
// summing class and the evaluator: their exact decimal, rounded once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geometry/util/CompensatedSum.h"
#include "geometry/util/DecimalArithmetic.h"
#include "geometry/util/Expression.h"
#include "geometry/util/NumberFormat.h"

namespace {

TEST(DecimalSum, DoublesStandForTheShortDecimalNearestThem) {
  const struct {
    double value;
    bool stands;
    std::int64_t mantissa;
    int exponent;
  } cases[] = {
      {0.1, true, 1, -1},
      {-845.048, true, -845048, -3},
      {123456789012345.0, true, 123456789012345, 0},
      {1e300, true, 1, 300},
      {5e-324, true, 5, -324},
      {0.1 + 0.2, false, 0, 0},
      {1.0 / 3.0, false, 0, 0},
      {1234567890123456.0, false, 0, 0},
      {std::numeric_limits<double>::infinity(), false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const std::optional<ShortDecimal> decimal = AsShortDecimal(c.value);
    ASSERT_EQ(decimal.has_value(), c.stands);
    if (!decimal) continue;
    EXPECT_EQ(NearestDouble(decimal->mantissa, decimal->exponent), c.value);
    // Equal decimals: the same mantissa at the same exponent, or scaled.
    const int shift = decimal->exponent - c.exponent;
    EXPECT_EQ(shift >= 0 ? *TimesTenPower(decimal->mantissa, shift) : decimal->mantissa,
              shift >= 0 ? c.mantissa : *TimesTenPower(c.mantissa, -shift));
  }
}

// Texts as users type them: the sum through the summing class, the
// evaluator's chain and a joined calculation's terms, and rounded to one
// decimal half up where the bars round so.
TEST(DecimalSum, SumsOfDecimalTextsAreTheirExactDecimal) {
  const struct {
    std::vector<const char*> texts;
    const char* sum;
    const char* oneDecimal;
  } cases[] = {
      {{"57.247", "-845.048", "788.6", "0", "0"}, "0.799", "0.8"},
      {{"0.1", "0.2", "-0.3"}, "0", "0"},
      {{"4.35", "-4.2"}, "0.15", "0.2"},
      {{"1.15", "1"}, "2.15", "2.2"},
      {{"-4.35", "4.2"}, "-0.15", "-0.1"},
      // Large and tiny magnitudes within 128 bits of their last digit.
      {{"1e20", "0.001", "-1e20"}, "0.001", "0"},
      {{"123456789012345", "0.000000000000001", "-123456789012345"}, "0.000000000000001", "0"},
      // Beyond 128 bits: exact all the same.
      {{"1e30", "0.0000000001", "-1e30"}, "0.0000000001", "0"},
      {{"1e300", "1e-300", "-1e300", "0.5"}, "0.5", "0.5"},
  };
  for (const auto& c : cases) {
    std::string joined;
    CompensatedSum sum;
    for (const char* text : c.texts) {
      sum.Add(EvaluateQuantityText(text));
      joined += (joined.empty() ? "" : "+") + std::string(text);
    }
    SCOPED_TRACE(joined);
    EXPECT_EQ(FormatDecimalValue(sum.Value()), c.sum);
    EXPECT_EQ(FormatDecimalValue(EvaluateQuantityText(joined)), c.sum);
    EXPECT_EQ(FormatDecimalValue(EvaluateJoinedCalculation(joined)), c.sum);
    EXPECT_EQ(FormatDecimalValue(sum.Value(), 1), c.oneDecimal);
  }
}

// What is no decimal of 15 digits adds in binary as before; products and
// quotients of decimals are their decimal where it has 15 digits.
TEST(DecimalSum, OtherValuesKeepTheirFifteenDigitsAndProductsAreExact) {
  const struct {
    const char* text;
    const char* value;
  } cases[] = {
      {"1/3+1/3+1/3+1/3+1/3", "1.66666666666667"},
      {"1/3*10", "3.33333333333333"},
      {"10/3", "3.33333333333333"},
      {"1/3+0.1+0.2-0.3", "0.333333333333333"},
      {"1/3+1/3+1/3", "1"},
      {"1.1*3-3.3", "0"},
      {"0.3/0.1-3", "0"},
      {"0.69/3-0.23", "0"},
      {"3000.123*4000.456", "12001860.056088"},
      {"1e200*1e200", "0"},  // past the doubles' range: an error
      {"1e-200*1e-200+0.5", "0.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDecimalValue(EvaluateQuantityText(c.text)), c.value) << c.text;
}

// A sum of decimals and values that are none is the double nearest to
// their exact sum, each value that is no decimal taken as it is: where the
// parts cancel, rounding the decimals' sum first would show in the result.
TEST(DecimalSum, DecimalsAndOtherValuesAreAddedExactlyAndRoundedOnce) {
  // A term of 18 digits is no decimal of 15: -123456789012345.125.
  const double wide = EvaluateQuantityText("-0.123-123456789012345");
  ASSERT_EQ(wide, -123456789012345.125);
  const struct {
    std::vector<double> values;
    double sum;
  } cases[] = {
      {{wide, 123456789012345, 0.1}, -0.025},
      {{wide, 123456789012345, 0.0078}, -0.1172},
      {{123456789012345, 0.1, wide}, -0.025},
      // Three runs measured 1e15, 0.05 and -999999999999999.5 (no decimal
      // of 15 digits): 0.55, which one decimal rounds to 0.6.
      {{1e15, 0.05, -999999999999999.5}, 0.55},
      // 0.1 + 0.2 in binary less the decimal 0.3.
      {{0.1 + 0.2, -0.3}, 0.8 * 0x1p-54},
      {{1.0 / 3, 0.1, 0.2, -0.3}, 1.0 / 3},
  };
  for (const auto& c : cases) {
    CompensatedSum sum;
    for (const double value : c.values) sum.Add(value);
    EXPECT_EQ(sum.Value(), c.sum) << c.values.front();
  }
  EXPECT_EQ(EvaluateJoinedCalculation("-0.123-123456789012345+123456789012345+0.1"), -0.025);
  EXPECT_EQ(FormatDecimalValue(EvaluateJoinedCalculation("-0.123-123456789012345+123456789012345+0.0078")),
            "-0.1172");
  // 1722.6324024050650031…: the decimals' sum rounded to a double first
  // gave 1722.63240240506.
  EXPECT_EQ(FormatDecimalValue(EvaluateQuantityText("316＋639.62＋82.5292÷6654.29+767")), "1722.63240240507");
  EXPECT_EQ(EvaluateQuantityText("23.0573+-6484.545087＋858.81-71.3994÷52081.1"), -5602.6791579272658);
}

/// The text of a decimal of thousandths.
std::string ThousandthsText(std::int64_t thousandths) {
  const std::int64_t size = thousandths < 0 ? -thousandths : thousandths;
  std::string text = (thousandths < 0 ? "-" : "") + std::to_string(size / 1000);
  if (size % 1000 == 0) return text;
  std::string decimals = std::to_string(1000 + size % 1000).substr(1);
  while (decimals.back() == '0') decimals.pop_back();
  return text + "." + decimals;
}

// Random rows of decimal texts with signs, whose last text cancels the
// others to a few thousandths or to a half of the first decimal: the sum
// is the exact decimal of their thousandths, and so rounded.
TEST(DecimalSum, RandomRowsSumToTheirThousandths) {
  std::mt19937_64 random(103);
  const std::int64_t units[] = {1, 10, 100, 1000};
  const std::int64_t targets[] = {0, 1, -1, 50, -50, 150, 799, 2150};
  for (int row = 0; row < 2000; ++row) {
    std::vector<std::int64_t> values;
    std::int64_t total = 0;
    const int count = std::uniform_int_distribution<int>(1, 8)(random);
    for (int i = 0; i < count; ++i) {
      const std::int64_t unit = units[std::uniform_int_distribution<int>(0, 3)(random)];
      const std::int64_t magnitude = std::int64_t{1} << std::uniform_int_distribution<int>(4, 40)(random);
      values.push_back(std::uniform_int_distribution<std::int64_t>(-magnitude, magnitude)(random) / unit * unit);
      total += values.back();
    }
    values.push_back(targets[std::uniform_int_distribution<int>(0, 7)(random)] - total);
    total += values.back();
    std::string joined;
    CompensatedSum sum;
    for (const std::int64_t value : values) {
      const std::string text = ThousandthsText(value);
      sum.Add(EvaluateQuantityText(text));
      joined += (joined.empty() || value < 0 ? "" : "+") + text;
    }
    SCOPED_TRACE(joined);
    const std::int64_t shifted = total + 50;  // half up to tenths
    const std::int64_t tenths = shifted >= 0 ? shifted / 100 : -((-shifted + 99) / 100);
    ASSERT_EQ(FormatDecimalValue(sum.Value()), ThousandthsText(total));
    ASSERT_EQ(FormatDecimalValue(EvaluateQuantityText(joined)), ThousandthsText(total));
    ASSERT_EQ(FormatDecimalValue(sum.Value(), 1), ThousandthsText(tenths * 100));
  }
}

}  // namespace
