// Move, scale and rotation of entities and of the document's groups.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/GeoRecords.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CJwwDoc.h"

namespace {

constexpr double kTol = 1e-9;

// Brings an angle into a single turn, so that equal directions compare equal. std::fmod keeps the
// sign of its argument, so a negative rest needs one more turn: -90 degrees becomes 270.
double Wrap(double a) {
  a = std::fmod(a, kGeoFullTurn);
  return a < 0 ? a + kGeoFullTurn : a;
}

// A start of 1.0 with a sweep of -0.5 covers the angles 0.5 to 1.0. The same piece with a positive
// sweep starts at 0.5 and runs 0.5. The third and fourth arguments are the shift, which takes the
// centre from (1, 2) to (4, 6).
TEST(EntityTransform, MoveOfAnArcWithNegativeSweepStoresItWithAPositiveSweep) {
  CDataEnko arc(1, 2, 5);
  arc.fullCircle = 0;
  arc.startAngle = 1.0;
  arc.arcAngle = -0.5;
  arc.Transform(0, 0, 3, 4, 1, 1, 0);
  EXPECT_NEAR(arc.centreX, 4, kTol);
  EXPECT_NEAR(arc.centreY, 6, kTol);
  EXPECT_NEAR(arc.startAngle, 0.5, kTol);
  EXPECT_NEAR(arc.arcAngle, 0.5, kTol);
  EXPECT_NEAR(arc.radius, 5, kTol);
}

TEST(EntityTransform, MirrorOfAnArcKeepsItsShapeReflectedWithPositiveSweep) {
  CDataEnko arc(2, 0, 5);  // quarter arc in the first quadrant of its centre
  arc.fullCircle = 0;
  arc.startAngle = 0;
  arc.arcAngle = kGeoPi / 2;
  // The first two arguments are the fixed point of the scaling, so the centre at x = 2 lands at 10
  // + 8 = 18. The arc from 0 to 90 degrees is reflected to 90 to 180 degrees, again with a
  // positive sweep. The start is wrapped before comparing because a whole turn more or less is the
  // same direction.
  arc.Transform(10, 0, 0, 0, -1, 1, 0);
  EXPECT_NEAR(arc.centreX, 18, 1e-6);
  EXPECT_NEAR(arc.centreY, 0, 1e-6);
  EXPECT_NEAR(arc.radius, 5, 1e-6);
  EXPECT_NEAR(Wrap(arc.startAngle), kGeoPi / 2, 1e-6);
  EXPECT_NEAR(arc.arcAngle, kGeoPi / 2, 1e-6);
  EXPECT_GT(arc.arcAngle, 0);
}

// Turning a round circle moves only its centre, from (3, 0) to (0, 3), and its tilt is set to
// exactly 0. With a flatness of 0.5 the tilt is visible, so there the rotation is added to it.
TEST(EntityTransform, RotatingAFullCircleClearsItsTilt) {
  CDataEnko circle(3, 0, 2);
  circle.tiltAngle = 0.3;
  circle.Transform(0, 0, 0, 0, 1, 1, kGeoPi / 2);
  EXPECT_NEAR(circle.centreX, 0, 1e-9);
  EXPECT_NEAR(circle.centreY, 3, 1e-9);
  EXPECT_EQ(circle.tiltAngle, 0.0);

  CDataEnko ellipse(0, 0, 2);
  ellipse.flatness = 0.5;
  ellipse.Transform(0, 0, 0, 0, 1, 1, 0.25);
  EXPECT_NEAR(ellipse.tiltAngle, 0.25, 1e-12);
}

TEST(EntityTransform, TextAngleFollowsItsStartAndEnd) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, angleRad;
    double minDeg, maxDeg;
  } cases[] = {
      {"left to right", 0, 0, 10, 0, 0, -1e-9, 1e-9},
      {"turned a quarter", 0, 0, 10, 0, kGeoPi / 2, 90 - 1e-6, 90 + 1e-6},
      {"end below-left", 0, 0, -10, -5, 0, 180, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDataMoji t("abc", 0, c.x1, c.y1, 3, 3, 0, 0, 0);
    // The end points are set by hand after the constructor has laid the text out, so the angle has
    // to come from the mapped points. In the last case the direction (-10, -5) is about 206.6
    // degrees, and the range also rules out the same direction given as a negative angle.
    t.startX = c.x1;
    t.startY = c.y1;
    t.endX = c.x2;
    t.endY = c.y2;
    t.Transform(0, 0, 0, 0, 1, 1, c.angleRad);
    EXPECT_GE(t.angle, c.minDeg);
    EXPECT_LE(t.angle, c.maxDeg);
  }
}

TEST(EntityTransform, MirroredTextRunsFromItsMappedStartToItsMappedEnd) {
  // Laid out again afterwards, as every placement does, the text keeps
  // both mapped points, positive sizes, and a window around the two
  // points selects it.
  struct Case {
    const char* name;
    double x1, y1, x2, y2, sx, sy, angleDeg;
  } cases[] = {
      {"mirrored in x", 41, -62, 49, -62, -1, 1, 180},  {"mirrored in y", 41, -62, 49, -62, 1, -1, 0},
      {"mirrored in both", 41, -62, 49, -62, -1, -1, 180}, {"upright, in x", 5, 1, 5, 9, -1, 1, 90},
      {"upright, in y", 5, 1, 5, 9, 1, -1, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double angle = c.x1 == c.x2 ? 90 : 0;
    // Two full-width characters of size 4 make a run of 8, which gives the ends 49 and 9 in the
    // table. The assertions below stop a case whose starting layout is already different.
    CDataMoji t("便所", 0, c.x1, c.y1, 4, 4, angle, 0, 0);
    ASSERT_NEAR(t.endX, c.x2, 1e-9);
    ASSERT_NEAR(t.endY, c.y2, 1e-9);
    t.Transform(0, 0, 0, 0, c.sx, c.sy, 0);
    // The layout places the end again from start, angle and size. A wrong angle after mirroring
    // would therefore move the end away from its mapped point: for x from -41 to -49 it must be
    // 180 degrees.
    t.ComputeExtent({}, nullptr);
    EXPECT_NEAR(t.startX, c.x1 * c.sx, 1e-9);
    EXPECT_NEAR(t.startY, c.y1 * c.sy, 1e-9);
    EXPECT_NEAR(t.endX, c.x2 * c.sx, 1e-9);
    EXPECT_NEAR(t.endY, c.y2 * c.sy, 1e-9);
    EXPECT_NEAR(t.angle, c.angleDeg, 1e-9);
    EXPECT_EQ(t.sizeX, 4);
    EXPECT_EQ(t.sizeY, 4);
    // The window reaches only 1 beyond the two points while the letters are 4 high, so being
    // selected cannot depend on the whole letter box lying inside.
    const double left = std::min(t.startX, t.endX) - 1, right = std::max(t.startX, t.endX) + 1;
    const double bottom = std::min(t.startY, t.endY) - 1, top = std::max(t.startY, t.endY) + 1;
    EXPECT_EQ(t.SelectInsideRect(left, bottom, right, top, {}), 1);
  }
}

TEST(EntityTransform, ImageTextIsScaledAndRewritten) {
  CDataMoji t("^@BMpics/a.bmp,10,5", 0, 0, 0, 3, 3, 0, 0, 0);
  t.startX = 0;
  t.startY = 0;
  t.endX = 10;
  t.endY = 0;
  // Points are scaled first and then shifted, so the end goes from 10 to 20 + 1 = 21. The picture
  // size inside the string doubles from 10,5 to 20,10 without the shift. The string is written
  // again with six decimals, and the four values missing from the input appear as zeros.
  t.Transform(0, 0, 1, 1, 2, 2, 0);
  EXPECT_EQ(t.isImageText, 1);
  EXPECT_EQ(t.text, "^@BMpics/a.bmp,20.000000,10.000000,0.000000,0.000000,0.000000,0.000000");
  EXPECT_NEAR(t.startX, 1, kTol);
  EXPECT_NEAR(t.endX, 21, kTol);
}

// The mark grows by the larger of the two factors: scale 3 with factors 2 and 0.5 gives 6. A
// mirror with -1 and 1 therefore keeps the size.
TEST(EntityTransform, PointMarkScaleIsMultipliedAndZeroCountsAsOne) {
  struct Case {
    const char* name;
    double scale, fx, fy, expected;
  } cases[] = {
      {"new dimension point, move", 0, 1, 1, 1},
      {"move keeps the mark", 1, 1, 1, 1},
      {"scale 2", 1, 2, 2, 2},
      {"larger factor", 3, 2, 0.5, 6},
      {"mirror keeps the size", 2, -1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDataTen p;
    p.scale = c.scale;
    p.Transform(0, 0, 0, 0, c.fx, c.fy, 0);
    EXPECT_EQ(p.scale, c.expected);
  }
  CDataTen twice;
  twice.scale = 0;
  twice.Transform(0, 0, 5, 5, 1, 1, 0);
  twice.Transform(0, 0, 5, 5, 1, 1, 0);
  EXPECT_EQ(twice.scale, 1.0) << "copy and paste must not grow marks";
  EXPECT_EQ(twice.x, 10.0);
}

TEST(EntityTransform, GroupScaleChangeDoublesTheGroupsCoordinatesAndTextSizes) {
  CJwwDoc doc;
  auto line = std::make_unique<CDataSen>(1, 2, 3, 4);
  line->layerGroup = 3;
  auto text = std::make_unique<CDataMoji>("配管", 0, 5, 5, 3, 4, 0, 0, 0);
  text->layerGroup = 3;
  auto other = std::make_unique<CDataSen>(1, 2, 3, 4);
  other->layerGroup = 4;
  // Plain pointers stay usable after the moves below, because moving a unique_ptr hands over
  // ownership without moving the entity.
  CDataSen* l = line.get();
  CDataMoji* t = text.get();
  CDataSen* o = other.get();
  doc.entities.push_back(std::move(line));
  doc.entities.push_back(std::move(text));
  doc.entities.push_back(std::move(other));

  // From 1/100 to 1/50: both factors 100 / 50.
  doc.TransformGroupOf(3, 0, 0, 0, 0, 100.0 / 50.0, 100.0 / 50.0, 0);
  EXPECT_EQ(l->startX, 2);
  EXPECT_EQ(l->endY, 8);
  EXPECT_EQ(t->sizeX, 6);
  EXPECT_EQ(t->sizeY, 8);
  EXPECT_EQ(t->startX, 10);
  EXPECT_EQ(o->startX, 1) << "other groups untouched";

  // A shift of all groups on top of the group change: the scaled line goes from 2 to 1 and the
  // untouched one from 1 to 0.
  doc.TransformAll(0, 0, -1, 0, 1, 1, 0);
  EXPECT_EQ(o->startX, 0);
  EXPECT_EQ(l->startX, 1);
}

TEST(EntityTransform, ScalingABlockInsertionLeavesItsDefinitionAlone) {
  CJwwDoc doc;
  auto definition = std::make_unique<CDataList>();
  definition->blockNumber = 1;
  definition->members.push_back(std::make_unique<CDataSen>(0, 0, 10, 0));
  doc.blocks.push_back(std::move(definition));
  auto insertion = std::make_unique<CDataBlock>();
  insertion->blockNumber = 1;
  insertion->insertX = 2;
  insertion->insertY = 3;
  insertion->scaleX = 1.5;
  CDataBlock* b = insertion.get();
  doc.entities.push_back(std::move(insertion));

  // The insertion point (2, 3) is scaled to (4, 6), turned by half a turn to (-4, -6) and then
  // shifted by 1 to (-3, -6). The factors multiply the insertion's own scales, 1.5 to 3 and the
  // default 1 to 2.
  doc.TransformAll(0, 0, 1, 0, 2, 2, kGeoPi);
  EXPECT_NEAR(b->insertX, -3, kTol);
  EXPECT_NEAR(b->insertY, -6, kTol);
  EXPECT_EQ(b->scaleX, 3);
  EXPECT_EQ(b->scaleY, 2);
  EXPECT_NEAR(b->angle, kGeoPi, kTol);
  // The insertion already carries the new scale, so scaling the member too would apply the factor
  // twice and would also change other insertions of block 1.
  const auto& member = static_cast<const CDataSen&>(*doc.blocks[0]->members[0]);
  EXPECT_EQ(member.endX, 10);
}

TEST(EntityTransform, DimensionPartsAndArcSolidsFollowTheTransform) {
  CDataSunpou dim;
  dim.line = CDataSen(0, 0, 10, 0);
  dim.auxLine1 = CDataSen(0, -1, 0, 1);
  dim.points[2].x = 10;
  dim.Transform(0, 0, 0, 0, 2, 2, 0);
  EXPECT_EQ(dim.line.endX, 20);
  EXPECT_EQ(dim.auxLine1.endY, 2);
  EXPECT_EQ(dim.points[2].x, 20);
  // The mark scale was 0 in the new dimension; it counts as 1 and is then doubled.
  EXPECT_EQ(dim.points[0].scale, 2.0);

  CDataSolid band;
  // With this style the corners hold arc values instead of four points. Only the lengths may grow,
  // radius 4 to 8 and inner radius 2 to 4, while the sweep stays a quarter turn. Treating the
  // corners as points would double the sweep.
  band.penStyle = 105;
  band.corners[0] = {1, 1};              // centre
  band.corners[1] = {4, 1};              // radius, flatness
  band.corners[2] = {0, 0};              // tilt, start
  band.corners[3] = {kGeoPi / 2, 2};     // sweep, inner radius
  band.Transform(0, 0, 0, 0, 2, 2, 0);
  EXPECT_NEAR(band.corners[0].x, 2, kTol);
  EXPECT_NEAR(band.corners[1].x, 8, kTol);
  EXPECT_NEAR(band.corners[3].y, 4, kTol);
  EXPECT_NEAR(band.corners[3].x, kGeoPi / 2, kTol);

  CDataSolid quad;
  // With style 1 the corners are ordinary points, so the shift of 5 applies to each and the third
  // goes from 1 to 6.
  quad.penStyle = 1;
  quad.corners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  quad.Transform(0, 0, 5, 0, 1, 1, 0);
  EXPECT_EQ(quad.corners[2].x, 6);
}

}  // namespace
