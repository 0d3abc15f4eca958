// The generated-figure writer: mapping, clipping, arrows, point marks and
// texts.

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/GeoRecords.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CJwwDataAdd.h"
#include "model/CJwwDoc.h"

namespace {

// Draws single figures through a CJwwDataAdd and reads back the entities it appends to the
// document. Coordinates are scaled, then offset, then clipped against a rectangle that goes
// through the same mapping; what falls wholly outside adds nothing and returns null. Figures made
// of several entities are checked by their order in doc.entities, which LineAt relies on too: its
// cast is unchecked, so index i must be a line.
const CDataSen& LineAt(const CJwwDoc& doc, std::size_t i) { return static_cast<const CDataSen&>(*doc.entities[i]); }

TEST(DataAdd, LineWithHeaderAndMapping) {
  CJwwDoc doc;
  CJwwDataAdd writer(doc);
  CData* added = writer.AddLine(0, 0, 10, 0, 4, 1);
  ASSERT_EQ(doc.entities.size(), 1u);
  EXPECT_EQ(added, doc.entities[0].get());
  const CDataSen& line = LineAt(doc, 0);
  EXPECT_EQ(line.penColour, 4);
  EXPECT_EQ(line.penStyle, 1);
  EXPECT_EQ(line.penWidth, 1);
  EXPECT_EQ(line.layerGroup, 0);
  EXPECT_EQ(line.layer, 0);
  EXPECT_EQ(line.endX, 10);

  writer.scaleX = 2;
  writer.offsetX = 100;
  writer.AddLine(5, 0, 5, 1, 1, 1);
  // Scaling comes before the offset: 5 * 2 + 100 = 110, where the other order would give 210.
  EXPECT_EQ(LineAt(doc, 1).startX, 110);

  // A fresh writer drops the scale and offset but appends to the same document, so the next line
  // has index 2.
  writer = CJwwDataAdd(doc);
  writer.AddLineAtAngle(0, 0, 2, kGeoPi / 2, 1, 1);
  EXPECT_NEAR(LineAt(doc, 2).endX, 0, 1e-9);
  EXPECT_NEAR(LineAt(doc, 2).endY, 2, 1e-9);
}

TEST(DataAdd, ClippingUsesTheMappedRectangle) {
  struct Case {
    const char* name;
    double scale, offsetX;
    double x1, x2;          // figure line along y = 0
    bool kept;
    double endX;            // mapped, clipped end
  } cases[] = {
      {"inside then cut", 1, 0, 0, 10, true, 5},
      {"wholly outside", 1, 0, 6, 10, false, 0},
      {"offset moves the rectangle with the figure", 1, 100, 0, 10, true, 105},
      {"scaled and offset", 2, 100, 0, 10, true, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJwwDoc doc;
    CJwwDataAdd writer(doc);
    writer.scaleX = writer.scaleY = c.scale;
    writer.offsetX = c.offsetX;
    // The limits are in figure units. With scale 2 and offset 100 the range 0 to 5 becomes 100 to
    // 110, and the line, mapped to 100 to 120, is cut at 110.
    writer.clipFlag = 1;
    writer.clipMinX = 0;
    writer.clipMaxX = 5;
    writer.clipMinY = -1;
    writer.clipMaxY = 1;
    CData* added = writer.AddLine(c.x1, 0, c.x2, 0, 4, 1);
    EXPECT_EQ(added != nullptr, c.kept);
    EXPECT_EQ(doc.entities.size(), c.kept ? 1u : 0u);
    if (c.kept) {
      EXPECT_NEAR(LineAt(doc, 0).endX, c.endX, 1e-9);
    }
  }
}

TEST(DataAdd, ArrowIsShaftAndTwoWings) {
  CJwwDoc doc;
  CJwwDataAdd writer(doc);
  CData* last = writer.AddArrow(0, 0, 10, 0, 2);
  ASSERT_EQ(doc.entities.size(), 3u);
  EXPECT_EQ(last, doc.entities[2].get());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(LineAt(doc, i).penStyle, 0);
    EXPECT_EQ(LineAt(doc, i).penColour, 1);
  }
  EXPECT_NEAR(LineAt(doc, 1).startX, 10, 1e-9);
  EXPECT_NEAR(LineAt(doc, 1).endX, 8, 1e-9) << "head length back along the shaft";
  // Each wing ends 2 back from the tip, at x = 8, and 2 * tan(22.5°), about 0.83, to one side of
  // the shaft.
  EXPECT_NEAR(std::fabs(LineAt(doc, 1).endY), 2 * std::tan(22.5 * kGeoPi / 180), 1e-9);
  EXPECT_NEAR(LineAt(doc, 1).endY, -LineAt(doc, 2).endY, 1e-9);

  writer.AddArrow(5, 5, 0, 0, 2);
  EXPECT_EQ(doc.entities.size(), 4u) << "a shaft without length gets no head";
}

TEST(DataAdd, PointMarkIsCircleDiscCircle) {
  CJwwDoc doc;
  CJwwDataAdd writer(doc);
  writer.scaleX = 2;
  writer.AddPointMark(1, 1, 3);
  ASSERT_EQ(doc.entities.size(), 3u);
  const auto& outer = static_cast<const CDataEnko&>(*doc.entities[0]);
  const auto& disc = static_cast<const CDataSolid&>(*doc.entities[1]);
  const auto& inner = static_cast<const CDataEnko&>(*doc.entities[2]);
  // Radii follow scaleX like the x coordinates: 3 * 2 = 6 for the outer circle, and the inner one
  // has half of that.
  EXPECT_EQ(outer.radius, 6);
  EXPECT_EQ(outer.centreX, 2);
  EXPECT_EQ(outer.penColour, 6);
  EXPECT_EQ(disc.penStyle, 101);
  EXPECT_EQ(disc.corners[1].x, 3);
  EXPECT_EQ(disc.corners[0].x, 2);
  EXPECT_EQ(inner.radius, 3);
}

TEST(DataAdd, TextsAreDroppedOutsideTheRectangleAndTakeLayersMod16) {
  CJwwDoc doc;
  CJwwDataAdd writer(doc);
  writer.clipFlag = 1;
  writer.clipMaxX = 10;
  writer.clipMaxY = 10;
  EXPECT_EQ(writer.AddText(11, 5, "x", 0, 0, 3, 3, 0, 0, 0, 0), nullptr);
  CData* text = writer.AddText(10, 10, "湿球温度", 18, 17, 3, 3, 0, 0, 0, 0);
  ASSERT_NE(text, nullptr) << "borders count as inside";
  EXPECT_EQ(text->layer, 1);
  EXPECT_EQ(text->layerGroup, 2);
  // Group comes before layer in the arguments. In C++ -17 % 16 is -1, so negative numbers need a
  // further step to land in 0 to 15; here -1 and -17 both give 15.
  CData* negative = writer.AddText(1, 1, "y", -1, -17, 3, 3, 0, 0, 0, 0);
  EXPECT_EQ(negative->layerGroup, 15);
  EXPECT_EQ(negative->layer, 15);
  EXPECT_EQ(static_cast<const CDataMoji&>(*text).text, "湿球温度");
}

}  // namespace
