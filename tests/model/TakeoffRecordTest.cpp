// The takeoff attribute record and the leading-digit colour numbers.

#include <gtest/gtest.h>

#include <string>

#include "model/CSunpouZokusei.h"
#include "model/TakeoffCodes.h"

// Reading stops at the first character that is not an ASCII digit, so a sign, a space or a
// full-width digit in front gives 0, just as an empty text does. Values above the 32-bit maximum
// stay at 2147483647; the last case is too long even for 64 bits, so the limit must hold while the
// digits are being read.
TEST(ParseLeadingInt, ReadsOnlyTheLeadingDigits) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  const Case cases[] = {
      {"142", 142},
      {"142abc", 142},
      {"007", 7},
      {"", 0},
      {"abc", 0},
      {" 12", 0},
      {"-12", 0},
      {"+12", 0},
      {"１２", 0},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"99999999999999999999999999", 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseLeadingInt(c.text), c.value);
  }
}

TEST(TakeoffRecord, DefaultsAndCopies) {
  CSunpouZokusei record;
  EXPECT_EQ(record.FontName, "ＭＳ ゴシック");
  EXPECT_EQ(record.SenColorIndex, 142);
  EXPECT_EQ(record.Tani, "ｍ");
  EXPECT_EQ(record.Shousuten, "1桁");
  EXPECT_EQ(record.Ketaika, "四捨五入");
  // The values of a first start (a file's missing keys give others).
  EXPECT_EQ(record.MojiOffX, 0.0);
  EXPECT_EQ(record.MojiOffY, 0.5);
  EXPECT_EQ(record.TachiagariH, "1.5");
  EXPECT_EQ(record.Ten1HabaGroupNo, 0u);
  EXPECT_EQ(record.SenHaba, 20);
  EXPECT_EQ(record.DuctFuzokuhinColorNo, 103);
  EXPECT_EQ(record.MultKairoNo[255], 0);

  CSunpouZokusei other;
  // Each element holds its own index, so a copy that stops short or shifts the array shows at the
  // elements checked below.
  for (std::size_t i = 0; i < other.MultKairoNo.size(); ++i) other.MultKairoNo[i] = static_cast<std::uint16_t>(i);
  other.Tani = "mm";
  record = other;
  EXPECT_EQ(record.MultKairoNo[200], 200);
  EXPECT_EQ(record.MultKairoNo[255], 255);
  EXPECT_EQ(record.Tani, "mm");
  // The reference names the same object, which makes the next line a self-assignment; the array
  // and the strings must come through it unchanged.
  const CSunpouZokusei& alias = record;
  record = alias;
  EXPECT_EQ(record.MultKairoNo[17], 17);
  EXPECT_EQ(record.Tani, "mm");
}
