// Layout of a text entity's box by the constructor and SetText.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/CDataMoji.h"

namespace {

constexpr double kEps = 1e-9;

void ExpectCorner(const GeoPoint2& p, double x, double y) {
  EXPECT_NEAR(p.x, x, kEps);
  EXPECT_NEAR(p.y, y, kEps);
}

}  // namespace

// Half-width characters advance half a pitch: "AB" at width 4 measures 4.
TEST(TextBox, ConstructorPlacesTheBoxByBasePointCodeAndOffset) {
  struct Case {
    const char* name;
    int code;
    double offsetX, offsetY;
    double firstX, firstY;  // expected first corner = start point
  };
  // The base point code counts columns along a row and then rows from the bottom up, so the column
  // is code % 3 and the row is code / 3. Code 8 on the 4 by 4 box is right and top: 10 - 4 = 6 and
  // 20 - 4 = 16. The offsets are added afterwards, as in 8 + 1 = 9.
  const Case cases[] = {
      {"bottom left", 0, 0, 0, 10, 20}, {"bottom centre", 1, 0, 0, 8, 20},
      {"bottom right", 2, 0, 0, 6, 20}, {"middle centre", 4, 0, 0, 8, 18},
      {"top right", 8, 0, 0, 6, 16},    {"bottom centre shifted", 1, 1, 0.5, 9, 20.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDataMoji text(std::string("AB"), c.code, 10, 20, 4, 4, 0, c.offsetX, c.offsetY);
    EXPECT_NEAR(text.startX, c.firstX, kEps);
    EXPECT_NEAR(text.startY, c.firstY, kEps);
    EXPECT_NEAR(text.endX, c.firstX + 4, kEps);
    EXPECT_NEAR(text.endY, c.firstY, kEps);
    ExpectCorner(text.corners[0], c.firstX, c.firstY);
    ExpectCorner(text.corners[2], c.firstX + 4, c.firstY + 4);
    EXPECT_NEAR(text.extent.minX, c.firstX, kEps);
    EXPECT_NEAR(text.extent.width, 4, kEps);
    // The extent spans the start and end points, so a level text has no height here although its
    // box is 4 high.
    EXPECT_NEAR(text.extent.height, 0, kEps);
    EXPECT_EQ(text.fontName, "ＭＳ ゴシック");
    EXPECT_EQ(text.textKind, 0u);
  }
}

TEST(TextBox, RotatedTextTurnsItsBoxAboutTheBasePoint) {
  CDataMoji text(std::string("AB"), 0, 0, 0, 4, 2, 90, 0, 0);
  // Before the turn corner 1 is (0, 2), above the start, and corner 3 is (4, 0), the end of the
  // baseline; 90 degrees takes (x, y) to (-y, x).
  ExpectCorner(text.corners[1], -2, 0);
  ExpectCorner(text.corners[3], 0, 4);
  EXPECT_NEAR(text.extent.minX, 0, kEps);
  EXPECT_NEAR(text.extent.width, 0, kEps);
  EXPECT_NEAR(text.extent.height, 4, kEps);
}

TEST(TextBox, SetTextLaysOutWithOrWithoutTheTextShifts) {
  const std::array<double, 3> shiftX{0.5, 1.0, 1.5};
  const std::array<double, 3> shiftY{0.25, 0.5, 0.75};
  CDataMoji text;
  // SetText lays out from the sizes already stored, so they come first: four half-width characters
  // at 4 / 2 each give the width 8.
  text.sizeX = 4;
  text.sizeY = 4;
  text.SetText("ABCD", 1, false, shiftX, shiftY, 100, 50);
  EXPECT_EQ(text.text, "ABCD");
  EXPECT_NEAR(text.startX, 96, kEps);  // width 8 centred on x = 100
  EXPECT_NEAR(text.startY, 50, kEps);
  EXPECT_NEAR(text.endX, 104, kEps);

  // Bottom centre: moved back by the centre column's and bottom row's shifts.
  text.SetText("ABCD", 1, true, shiftX, shiftY, 100, 50);
  // Code 1 picks shiftX[1] and shiftY[0]: 96 - 1.0 = 95 and 50 - 0.25 = 49.75.
  EXPECT_NEAR(text.startX, 95, kEps);
  EXPECT_NEAR(text.startY, 49.75, kEps);
  EXPECT_NEAR(text.endX, 103, kEps);
  EXPECT_NEAR(text.extent.minX, 95, kEps);
  EXPECT_NEAR(text.extent.width, 8, kEps);
}
