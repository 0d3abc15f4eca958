#include "geometry/util/Rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "geometry/util/DecimalArithmetic.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/ValueText.h"

namespace {

struct RoundCase {
  const char* name;
  double (*round)(double, int);
  double value;
  int decimals;
  double expected;
};

TEST(Rounding, Table) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const RoundCase cases[] = {
      {"half up 2.345/2", RoundHalfUpDecimals, 2.345, 2, 2.35},
      {"half up 2.5/0", RoundHalfUpDecimals, 2.5, 0, 3},
      {"half up -2.5/0 goes toward +inf", RoundHalfUpDecimals, -2.5, 0, -2},
      {"half up 1.25/1", RoundHalfUpDecimals, 1.25, 1, 1.3},
      {"up 2.301/2", RoundUpDecimals, 2.301, 2, 2.31},
      {"up 2.05/1", RoundUpDecimals, 2.05, 1, 2.1},
      {"up drops below a tenth", RoundUpDecimals, 2.0005, 2, 2},
      {"up 2.0/0", RoundUpDecimals, 2.0, 0, 2},
      {"down 2.349/2", RoundDownDecimals, 2.349, 2, 2.34},
      {"down -2.341/2 toward -inf", RoundDownDecimals, -2.341, 2, -2.35},
      {"significant 12345/2", RoundToSignificantDigits, 12345, 2, 12000},
      {"significant 987.6/1", RoundToSignificantDigits, 987.6, 1, 900},
      {"significant -12345/2", RoundToSignificantDigits, -12345, 2, -13000},
      {"significant below 1 counts from units", RoundToSignificantDigits, 0.012345, 2, 0.01},
      {"significant of 0 is 0", RoundToSignificantDigits, 0, 3, 0},
      // Past the old 32-bit step: |value| * 10^decimals >= 2^31.
      {"half up beyond int32", RoundHalfUpDecimals, 3000000.0005, 3, 3000000.001},
      {"down beyond int32", RoundDownDecimals, -5000000000.129, 2, -5000000000.13},
      {"beyond int64 is returned unrounded", RoundHalfUpDecimals, 1e17, 3, 1e17},
      {"huge decimals", RoundHalfUpDecimals, 1.5, 400, 1.5},
      {"decimals underflowing to 0", RoundHalfUpDecimals, 1.5, -400, 0},
      {"negative decimals", RoundHalfUpDecimals, 1250, -2, 1300},
      {"significant with INT_MIN digits", RoundToSignificantDigits, 5, INT_MIN, 0},
      {"significant with INT_MAX digits", RoundToSignificantDigits, 5, INT_MAX, 5},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(c.round(c.value, c.decimals), c.expected);
  }
  EXPECT_TRUE(std::isnan(RoundHalfUpDecimals(nan, 2)));
  EXPECT_TRUE(std::isnan(RoundToSignificantDigits(nan, 2)));
  EXPECT_TRUE(std::isinf(RoundDownDecimals(INFINITY, 2)));
}

/// A value rounded to its decimals in the three modes.
struct ModeCase {
  const char* name;
  double value;
  int decimals;
  double down, halfUp, up;
};

void ExpectModes(const ModeCase& c) {
  SCOPED_TRACE(c.name);
  // Exactly the double nearest to the rounded decimal.
  EXPECT_EQ(RoundDownDecimals(c.value, c.decimals), c.down);
  EXPECT_EQ(RoundHalfUpDecimals(c.value, c.decimals), c.halfUp);
  EXPECT_EQ(RoundUpDecimals(c.value, c.decimals), c.up);
  if (c.up == 0) {
    EXPECT_FALSE(std::signbit(RoundUpDecimals(c.value, c.decimals)));
  }
}

// Each mode rounds the value's decimal form of 15 digits, so a decimal
// that a double holds just below or above itself rounds as it reads.
TEST(Rounding, ModesRoundTheDecimalForm) {
  const ModeCase cases[] = {
      {"x.x5 held below its half", 1.005, 2, 1.0, 1.01, 1.01},
      {"x.x5 to one decimal", 0.35, 1, 0.3, 0.4, 0.4},
      {"exact decimal held below (11 x 0.03)", 11 * 0.03, 2, 0.33, 0.33, 0.33},
      {"exact decimal held below (0.29)", 0.29, 2, 0.29, 0.29, 0.29},
      {"exact decimal held above", 0.1 + 0.2, 2, 0.3, 0.3, 0.3},
      {"binary just below a tenth of the unit", std::nextafter(2.001, 0.0), 2, 2.0, 2.0, 2.01},
      {"binary just above a decimal", std::nextafter(0.33, 1.0), 2, 0.33, 0.33, 0.33},
      {"below a tenth of the unit", 2.0009, 2, 2.0, 2.0, 2.0},
      {"negative exact decimal held above", -(0.1 + 0.2), 2, -0.3, -0.3, -0.3},
      {"negative x.x5 held below its half", -1.005, 2, -1.01, -1.0, -1.0},
      {"negative past the half", -2.3451, 2, -2.35, -2.35, -2.34},
      {"negative a tenth past the unit", -2.341, 2, -2.35, -2.34, -2.34},
      {"three decimals, exact decimal held below", 11 * 0.03, 3, 0.33, 0.33, 0.33},
      {"three decimals, x.xxx5 held below its half", 1.0005, 3, 1.0, 1.001, 1.001},
      {"three decimals, a half in binary", 8.4375, 3, 8.437, 8.438, 8.438},
      {"no decimals", 2.5, 0, 2, 3, 3},
      {"carry through nines", 9.9951, 2, 9.99, 10, 10},
      {"tens", 1250, -2, 1200, 1300, 1300},
      {"negative to zero is not -0", -0.001, 2, -0.01, 0, 0},
  };
  for (const ModeCase& c : cases) ExpectModes(c);
  // Significant digits are cut on the decimal form too.
  EXPECT_EQ(RoundToSignificantDigits(0.29, 2), 0.29);
  EXPECT_EQ(RoundToSignificantDigits(-(0.1 + 0.2), 1), -0.3);
  EXPECT_EQ(RoundToSignificantDigits(999.9999999999999, 2), 1000);
}

// A value whose rounded form keeps more than 15 digits, or that has more
// than 15 whole digits, rounds its own digits: its 15-digit form would
// change digits that are kept (1234567890123457 reads 1234567890123460
// there, above the value even rounded down).  A value with no digit below
// the decimal comes back as it is, and rounding never turns a finite value
// into an infinity.
TEST(Rounding, ValuesBeyondFifteenDigitsKeepTheirDigits) {
  constexpr double kMax = std::numeric_limits<double>::max();
  const ModeCase cases[] = {
      {"16 whole digits", 1234567890123457, 0, 1234567890123457, 1234567890123457, 1234567890123457},
      {"negative 16 whole digits", -1234567890123457, 0, -1234567890123457, -1234567890123457, -1234567890123457},
      {"a half after 16 whole digits", 1234567890123456.5, 0, 1234567890123456, 1234567890123457, 1234567890123457},
      {"2^53", 9007199254740992, 0, 9007199254740992, 9007199254740992, 9007199254740992},
      {"2^53 + 2", 9007199254740994, 0, 9007199254740994, 9007199254740994, 9007199254740994},
      {"17 digits to two decimals", 123456789012345.67, 2, 123456789012345.67, 123456789012345.67,
       123456789012345.67},
      {"17 digits to one decimal", 123456789012345.67, 1, 123456789012345.6, 123456789012345.7, 123456789012345.7},
      {"the largest double to hundreds", kMax, 2, kMax, kMax, kMax},
      {"the largest double to 10^300", kMax, -300, 1.79769313e308, 1.79769313e308, kMax},
      {"the lowest double to 10^300", -kMax, -300, -kMax, -1.79769313e308, -1.79769313e308},
  };
  for (const ModeCase& c : cases) ExpectModes(c);
  EXPECT_EQ(RoundToSignificantDigits(1234567890123457, 16), 1234567890123457);
  EXPECT_EQ(RoundToSignificantDigits(1234567890123457, 15), 1234567890123450);
  EXPECT_EQ(RoundToSignificantDigits(kMax, 15), 1.79769313486231e308);
  EXPECT_EQ(RoundToSignificantDigits(-kMax, 15), -kMax);
}

// Sums, differences and products keep every digit: carries through
// nines, borrows, signs, and operands of far apart sizes.
TEST(DecimalArithmetic, KeepsEveryDigit) {
  struct Case {
    double a, b;
    const char *sum, *difference, *product;
  } cases[] = {
      {999.999, 0.001, "1000", "999.998", "0.999999"},
      {0.001, 999.999, "1000", "-999.998", "0.999999"},
      {-1234.66, 1234.86, "0.2", "-2469.52", "-1524632.2476"},
      {1e20, 1e-5, "100000000000000000000.00001", "99999999999999999999.99999", "1000000000000000"},
      {-0.5, 0.5, "0", "-1", "-0.25"},
      {0, -7.25, "-7.25", "7.25", "0"},
      {123456789012345, 987654321098765, "1111111110111110", "-864197532086420",
       "121932631137021071359549253925"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    const DecimalDigits a = SignificantDigits(c.a), b = SignificantDigits(c.b);
    EXPECT_EQ(FormatDecimalDigits(AddDecimalDigits(a, b)), c.sum);
    EXPECT_EQ(FormatDecimalDigits(SubtractDecimalDigits(a, b)), c.difference);
    EXPECT_EQ(FormatDecimalDigits(MultiplyDecimalDigits(a, b)), c.product);
  }
}

// A triangle's measured area is the exact decimal of its corners as
// written, at full size, whatever its shape and position: thin triangles
// whose cross products nearly cancel in doubles, corners far from the
// origin, areas of more than 15 digits; and rounded once to the shown
// decimals.
TEST(Rounding, MeasuredTriangleAreaIsTheExactDecimal) {
  struct Case {
    const char* name;
    double x[3], y[3];
    double factor;
    const char *exact, *shown;
  } cases[] = {
      {"a room's thin triangle at 1/50", {-194.9, -115.3, -115.3}, {73.6, -63, -58}, 0.05, "0.4975", "0.498"},
      {"a thin triangle at 1/100", {-106.7, 108.8, 75.8}, {24.1, -104.7, -78.9}, 0.1, "6.5475", "6.548"},
      {"far from the origin at 1/500", {10.2, 10.2, 10.1}, {1234.66, 1234.86, 1234.86}, 0.5, "0.0025", "0.003"},
      {"half a rectangle in mm² at 1/30", {0, 7571.153, 7571.153}, {0, 0, 6377.017}, 30, "21726617125.77045",
       "21726617125.770"},
      {"the other half", {0, 7571.153, 0}, {0, 6377.017, 6377.017}, 30, "21726617125.77045", "21726617125.770"},
      {"more than 12 digits in mm² at 1/100", {0, 450.123, 0}, {0, 0, 450.457}, 100, "1013805281.055",
       "1013805281.055"},
      {"7.5 m × 2.25 m halved at 1/50", {0, 150, 150}, {0, 0, 45}, 0.05, "8.4375", "8.438"},
      {"1000 mm drawn at 1/30", {10.1, 10.1 + 100.0 / 3, 10.1}, {5, 5, 5 + 100.0 / 3}, 30, "500000", "500000.000"},
      {"clockwise", {-115.3, -115.3, -194.9}, {-58, -63, 73.6}, 0.05, "0.4975", "0.498"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecimalDigits area = MeasuredTriangleArea(c.x, c.y, c.factor);
    EXPECT_EQ(FormatDecimalDigits(area), c.exact);
    EXPECT_EQ(FormatFixed3(area), c.shown);
  }
}

// Random triangles with corners in tenths of a millimetre far from the
// origin, some of them as thin as a jog of a few millimetres in a room's
// side, at 1/50, 1/100 and 1/500 in m²: each area's text is its exact
// area, worked out in integers, rounded half up to three decimals.
TEST(Rounding, MeasuredTriangleAreasOfRandomTrianglesRoundTheirExactDecimal) {
  std::mt19937 rng(87);
  const auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  int wrong = 0;
  std::string first;
  for (const int scale : {50, 100, 500}) {
    for (int k = 0; k < 4000; ++k) {
      std::int64_t x[3], y[3];
      x[0] = between(-300000, 300000);
      y[0] = between(-300000, 300000);
      x[1] = x[0] + between(-3000, 3000);
      y[1] = y[0] + between(-3000, 3000);
      // A jog of 3 to 10 mm along one axis, or any third corner.
      const int jog = between(30, 100) * (between(0, 1) ? 1 : -1);
      const int kind = between(0, 2);
      x[2] = kind == 0 ? x[1] + jog : kind == 1 ? x[1] : x[0] + between(-3000, 3000);
      y[2] = kind == 0 ? y[1] : kind == 1 ? y[1] + jog : y[0] + between(-3000, 3000);
      const std::int64_t cross = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
      // |cross| / 2 in (0.1 mm)² at full size in m²: |cross| × scale² ×
      // 5 / 10^9, in thousandths half up.
      const std::int64_t billionths = (cross < 0 ? -cross : cross) * scale * scale * 5;
      const std::int64_t thousandths = (billionths + 500000) / 1000000;
      char expected[32];
      std::snprintf(expected, sizeof expected, "%lld.%03lld", static_cast<long long>(thousandths / 1000),
                    static_cast<long long>(thousandths % 1000));
      const double px[3] = {x[0] / 10.0, x[1] / 10.0, x[2] / 10.0}, py[3] = {y[0] / 10.0, y[1] / 10.0, y[2] / 10.0};
      const std::string shown = FormatFixed3(MeasuredTriangleArea(px, py, scale / 1000.0));
      if (shown != expected && wrong++ == 0)
        first = "1/" + std::to_string(scale) + " (" + std::to_string(px[0]) + "," + std::to_string(py[0]) + ") (" +
                std::to_string(px[1]) + "," + std::to_string(py[1]) + ") (" + std::to_string(px[2]) + "," +
                std::to_string(py[2]) + "): " + shown + " for " + expected;
    }
  }
  EXPECT_EQ(wrong, 0) << first;
}

struct ValueTextCase {
  const char* text;
  double x, y, z;
  const char* single;
  const char* pair;
  const char* triple;
};

TEST(ValueText, SplitsEvaluatesAndFormats) {
  const ValueTextCase cases[] = {
      {"", 0, 0, 0, "0", "0 , 0", "0 , 0 , 0"},
      {"5", 5, 5, 5, "5", "5 , 5", "5 , 5 , 5"},
      {"2*3", 6, 6, 6, "6", "6 , 6", "6 , 6 , 6"},
      {"1,2", 1, 2, 0, "1", "1 , 2", "1 , 2 , 0"},
      {"1..2", 1, 2, 0, "1", "1 , 2", "1 , 2 , 0"},
      {"1...2", 1, 0.2, 0, "1", "1 , 0.2", "1 , 0.2 , 0"},
      {"1,2,3,4", 1, 2, 3, "1", "1 , 2", "1 , 2 , 3"},
      {"1,000", 1, 0, 0, "1", "1 , 0", "1 , 0 , 0"},
      {"rgb(1,2,3)", 0, 2, 3, "0", "0 , 2", "0 , 2 , 3"},
      {" 7 , abc ", 7, 0, 0, "7", "7 , 0", "7 , 0 , 0"},
      {"1234567,0.5", 1234567, 0.5, 0, "1.23457e+06", "1.23457e+06 , 0.5", "1.23457e+06 , 0.5 , 0"},
      // As an input method types them: full-width digits and operators.
      {"５０＊２", 100, 100, 100, "100", "100 , 100", "100 , 100 , 100"},
      {"１／２, ３　", 0.5, 3, 0, "0.5", "0.5 , 3", "0.5 , 3 , 0"},
      // Full-width separators, and the minus key in kana mode.
      {"１０００，５００", 1000, 500, 0, "1000", "1000 , 500", "1000 , 500 , 0"},
      {"１０，１０", 10, 10, 0, "10", "10 , 10", "10 , 10 , 0"},
      {"４２８０．．-12.7", 4280, -12.7, 0, "4280", "4280 , -12.7", "4280 , -12.7 , 0"},
      {"1000,ー500", 1000, -500, 0, "1000", "1000 , -500", "1000 , -500 , 0"},
      {"ー１，２，ー３", -1, 2, -3, "-1", "-1 , 2", "-1 , 2 , -3"},
  };
  for (const ValueTextCase& c : cases) {
    SCOPED_TRACE(c.text);
    CValueText v(c.text);
    EXPECT_DOUBLE_EQ(v.x, c.x);
    EXPECT_DOUBLE_EQ(v.y, c.y);
    EXPECT_DOUBLE_EQ(v.z, c.z);
    EXPECT_EQ(v.GetSingleText(), c.single);
    EXPECT_EQ(v.GetText(), c.pair);
    EXPECT_EQ(v.tripleText, c.triple);
    v.Parse();  // parsing again gives the same
    EXPECT_EQ(v.tripleText, c.triple);
  }
  EXPECT_EQ(CValueText("1...2").inputText, "1,.2");
  // A one-value field keeps a full-width comma as a digit-group mark.
  EXPECT_DOUBLE_EQ(CValueText("１，０００", 1).x, 1000);
  EXPECT_DOUBLE_EQ(CValueText("１，０００", 1).y, 1000);
  EXPECT_DOUBLE_EQ(CValueText("1,000", 1).x, 1);
  EXPECT_DOUBLE_EQ(CValueText("１．．２", 1).x, 1);
}

}  // namespace
