// Translucent bands, boxes, ellipses and polygons, the flood fill and the
// lengthening of loose lines, driven by events in drawing coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CommandDriver.h"
#include "commands/CommandAddKeikouBox.h"
#include "commands/CommandAddKeikouEn.h"
#include "commands/CommandAddKeikouLine.h"
#include "commands/CommandAddPolygon.h"
#include "commands/CommandAddPolygon2.h"
#include "commands/CommandParaEditer.h"
#include "model/CDataSolid.h"
#include "support/TouchingOutlines.h"

namespace {

namespace solid_commands_test {
using namespace commandtest;

class SolidCommands : public ::testing::Test, public Driver {
 protected:
  std::vector<const CDataSolid*> Solids() const {
    std::vector<const CDataSolid*> out;
    for (const auto& e : doc.entities)
      if (auto* s = dynamic_cast<const CDataSolid*>(e.get())) out.push_back(s);
    return out;
  }
  /// The colour value of new solids with the alpha byte.
  std::uint32_t Colour(std::uint32_t alpha) const {
    return (canvas.Palette().GetColor(tools.records.PenTemplate().penColour) & 0x00FFFFFFu) | (alpha << 24);
  }
  void ExpectCorners(const CDataSolid& s, std::vector<GeoPoint2> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
      EXPECT_NEAR(s.corners[i].x, corners[i].x, 1e-6) << "corner " << i;
      EXPECT_NEAR(s.corners[i].y, corners[i].y, 1e-6) << "corner " << i;
    }
  }
  void AddLine(double x1, double y1, double x2, double y2) {
    doc.AddEntityWithCurrentPen(std::make_unique<CDataSen>(x1, y1, x2, y2), 0, 0, 0);
  }
  /// Sum of the solids' triangle areas (corners 1 to 3).
  double TriangleArea() const {
    double area = 0;
    for (const CDataSolid* s : Solids()) {
      const auto& c = s->corners;
      area += std::fabs((c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y)) / 2;
    }
    return area;
  }
  /// The sides of the closed outline as lines.
  void AddOutline(const std::vector<GeoPoint2>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const GeoPoint2 a = corners[i], b = corners[(i + 1) % corners.size()];
      AddLine(a.x, a.y, b.x, b.y);
    }
  }
  /// The flood fill of the lines in the window (0,0)-(100,110) from (x, y).
  void FloodFillAt(double x, double y) {
    CommandAddPolygon fill{&host, &canvas};
    fill.Begin();
    Left(fill, 0, 0);
    Left(fill, 100, 110);
    Key(fill, vkey::kReturn);
    Left(fill, x, y);
  }
  /// The polygon fill by right clicks on the corners and on the first again.
  void FillByRightClicks(const std::vector<GeoPoint2>& corners) {
    CommandAddPolygon2 polygon{&host, &canvas};
    polygon.Begin();
    for (const GeoPoint2& p : corners) Right(polygon, p.x, p.y);
    Right(polygon, corners[0].x, corners[0].y);
  }
  /// The centre of a solid's triangle (corners 1 to 3).
  static GeoPoint2 Centre(const CDataSolid& s) {
    const auto& q = s.corners;
    return {(q[0].x + q[1].x + q[2].x) / 3, (q[0].y + q[1].y + q[2].y) / 3};
  }
  /// `p` lies inside the outline, by crossing parity, which a cut walked
  /// out and back or a corner passed twice does not upset.
  static bool InsideOutline(const std::vector<GeoPoint2>& outline, GeoPoint2 p) {
    bool in = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      const GeoPoint2 &a = outline[i], &b = outline[j];
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  }
  /// The column (40.1,50.2)-(60.1,70.2) of the room tests holds `p`.
  static bool InColumn(GeoPoint2 p) { return p.x > 40.1 && p.x < 60.1 && p.y > 50.2 && p.y < 70.2; }
  bool Said(const std::vector<std::string>& texts, const std::string& part) const {
    for (const std::string& t : texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(SolidCommands, BandCornersWidthScaleAndColour) {
  CommandAddKeikouLine band{&host, &canvas};
  struct Case {
    const char* name;
    double width, scale, half;
  };
  const Case cases[] = {{"width 10, scale 1", 10, 1, 5}, {"width 1000, scale 100", 1000, 100, 5}};
  tools.records.SolidAlpha = 128u << 24;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.entities.clear();
    SetWriteGroupScale(c.scale);
    tools.pages.Brush.BrushWidth = c.width;
    band.Begin();
    const int undo = UndoSteps();
    Left(band, 0, 0);
    Move(band, 100, 0);
    EXPECT_EQ(host.overlay.polylines.size(), 1u);
    Left(band, 100, 0);
    EXPECT_EQ(band.GetStep(), 0);
    const auto solids = Solids();
    ASSERT_EQ(solids.size(), 1u);
    ExpectCorners(*solids[0], {{0, -c.half}, {100, -c.half}, {100, c.half}, {0, c.half}});
    EXPECT_EQ(solids[0]->rgb, Colour(128));
    EXPECT_EQ(solids[0]->rgb >> 24, 128u);
    EXPECT_EQ(solids[0]->penColour, 10);
    EXPECT_EQ(UndoSteps(), undo + 1);
  }
}

TEST_F(SolidCommands, BandWithoutWidthAsksForOneAndKeepsItsStart) {
  CommandAddKeikouLine band{&host, &canvas};
  band.Begin();
  tools.pages.Brush.BrushWidth = 0;
  Left(band, 0, 0);
  Left(band, 100, 0);
  EXPECT_TRUE(Said(sink.messages, "幅を指定してください"));
  EXPECT_EQ(band.GetStep(), 1);
  EXPECT_TRUE(Solids().empty());
  tools.pages.Brush.BrushWidth = 10;
  Left(band, 100, 0);
  EXPECT_EQ(Solids().size(), 1u);
  // A band shorter than 0.01 is dropped.
  Left(band, 0, 0);
  band.OnLButtonDown(mouse_flags::kLButton, Px(0), Py(0));
  band.OnLButtonUp(0, Px(0), Py(0));
  EXPECT_EQ(band.GetStep(), 0);
  EXPECT_EQ(Solids().size(), 1u);
}

TEST_F(SolidCommands, BandWithCtrlShiftTurnsInStepsOf15Degrees) {
  CommandAddKeikouLine band{&host, &canvas};
  band.Begin();
  tools.pages.Brush.BrushWidth = 2;
  Left(band, 0, 0);
  const double a = 40 * 3.1415926535898 / 180;
  Left(band, 100 * std::cos(a), 100 * std::sin(a), mouse_flags::kShift | mouse_flags::kControl);
  const auto solids = Solids();
  ASSERT_EQ(solids.size(), 1u);
  const auto& c = solids[0]->corners;
  const double direction = std::atan2(c[1].y - c[0].y, c[1].x - c[0].x) * 180 / 3.1415926535898;
  EXPECT_NEAR(direction, 45.0, 1e-3);
}

TEST_F(SolidCommands, BoxesByCornersAndAtAFixedSize) {
  CommandAddKeikouBox box{&host, &canvas};
  box.Begin();
  Left(box, 0, 0);
  Left(box, 30, 20);
  auto solids = Solids();
  ASSERT_EQ(solids.size(), 1u);
  ExpectCorners(*solids[0], {{0, 0}, {30, 0}, {30, 20}, {0, 20}});
  EXPECT_EQ(solids[0]->penColour, 10);
  EXPECT_EQ(UndoSteps(), 1);

  // A side shorter than 0.01: nothing, step 0, no undo level.
  Left(box, 0, 0);
  Left(box, 30, 0);
  EXPECT_EQ(box.GetStep(), 0);
  EXPECT_EQ(Solids().size(), 1u);
  EXPECT_EQ(UndoSteps(), 1);

  // W 1000 × H 500 at scale 50, the direction point on the base point.
  doc.entities.clear();
  SetWriteGroupScale(50);
  tools.pages.Sikaku.SizeField.list.Type("1000,500");
  tools.pages.Sikaku.OnSize(FieldEvent::EditChanged);
  Left(box, 100, 100);
  EXPECT_EQ(box.GetPrompt(0), "基準点を指定してください <L>任意点 <R>検索点");
  Left(box, 100, 100);
  solids = Solids();
  ASSERT_EQ(solids.size(), 1u);
  ExpectCorners(*solids[0], {{90, 95}, {110, 95}, {110, 105}, {90, 105}});
}

TEST_F(SolidCommands, EllipseIsOneSolidOfStyle101) {
  CommandAddKeikouEn ellipse{&host, &canvas};
  ellipse.Begin();
  Left(ellipse, 0, 0);
  Left(ellipse, 40, 20);
  const auto solids = Solids();
  ASSERT_EQ(solids.size(), 1u);
  ExpectCorners(*solids[0], {{20, 10}, {20, 0.5}, {0, 0}, {6.3, 100}});
  EXPECT_EQ(solids[0]->penStyle, 101);
  EXPECT_EQ(solids[0]->penColour, 10);
  EXPECT_TRUE(Said(sink.status, "中心(20.000000,10.000000), 半径(20.000000), 扁平率(0.500000)"));
  EXPECT_EQ(UndoSteps(), 1);
  // A box of no width builds nothing.
  Left(ellipse, 0, 0);
  Left(ellipse, 0, 20);
  EXPECT_EQ(Solids().size(), 1u);
  EXPECT_EQ(ellipse.GetStep(), 0);
}

class SolidPolygon : public SolidCommands {
 protected:
  void SetUp() override { polygon.Begin(); }
  void Click(const std::vector<GeoPoint2>& points) {
    for (GeoPoint2 p : points) Left(polygon, p.x, p.y);
  }
  CommandAddPolygon2 polygon{&host, &canvas};
};

TEST_F(SolidPolygon, RectangleIsTwoTrianglesInOneUndoStep) {
  Click({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  Key(polygon, vkey::kReturn);
  const auto solids = Solids();
  ASSERT_EQ(solids.size(), 2u);
  for (const CDataSolid* s : solids) {
    EXPECT_EQ(s->corners[2].x, s->corners[3].x);
    EXPECT_EQ(s->corners[2].y, s->corners[3].y);
  }
  EXPECT_NEAR(TriangleArea(), 5000, 1e-6);
  EXPECT_EQ(UndoSteps(), 1);
  EXPECT_EQ(polygon.GetStep(), 0);
  EXPECT_TRUE(polygon.Points.empty());
}

TEST_F(SolidPolygon, ConcaveLIsFourTrianglesInsideTheOutline) {
  Click({{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}});
  Key(polygon, vkey::kReturn);
  const auto solids = Solids();
  ASSERT_EQ(solids.size(), 4u);
  EXPECT_NEAR(TriangleArea(), 100 * 40 + 40 * 60, 1e-6);
  for (const CDataSolid* s : solids) {
    const auto& c = s->corners;
    const double cx = (c[0].x + c[1].x + c[2].x) / 3, cy = (c[0].y + c[1].y + c[2].y) / 3;
    EXPECT_FALSE(cx > 40 && cy > 40) << "triangle outside the L at " << cx << ", " << cy;
  }
}

TEST_F(SolidPolygon, RightClickOnTheFirstPointFinishes) {
  AddLine(0, 0, 100, 0);
  AddLine(100, 0, 100, 50);
  const int undo = UndoSteps();
  Right(polygon, 0, 0);
  Right(polygon, 100, 0);
  Right(polygon, 100, 50);
  Right(polygon, 0, 0);
  EXPECT_EQ(Solids().size(), 1u);
  EXPECT_EQ(polygon.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), undo + 1);
}

TEST_F(SolidPolygon, FewPointsEscapeAndOverflowChangeOnlyWhatTheyShould) {
  AddLine(0, 0, 10, 10);
  const int undo = UndoSteps();
  doc.SetModifiedFlag(false);
  // Enter with two points changes nothing in the drawing.
  Click({{0, 0}, {100, 0}});
  Key(polygon, vkey::kReturn);
  EXPECT_EQ(UndoSteps(), undo);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(polygon.GetStep(), 0);

  // Escape drops the last point only: the line drawn before stays.
  Click({{0, 0}, {100, 0}, {100, 50}});
  Key(polygon, vkey::kEscape);
  EXPECT_EQ(polygon.Points.size(), 2u);
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(polygon.GetStep(), 2);
  // A left click within 0.01 of the previous point is ignored.
  polygon.OnLButtonDown(mouse_flags::kLButton, Px(100), Py(0));
  polygon.OnLButtonUp(0, Px(100), Py(0));
  EXPECT_EQ(polygon.Points.size(), 2u);
  Key(polygon, vkey::kEscape);
  Key(polygon, vkey::kEscape);
  EXPECT_EQ(polygon.GetStep(), 0);
  EXPECT_EQ(Lines().size(), 1u);

  // The 200th point empties the list, says so and starts again.
  for (int i = 0; i < CommandAddPolygon2::kMaxPoints; ++i) Left(polygon, -400 + 4 * i, (i % 2) * 10);
  EXPECT_EQ(polygon.Points.size(), 199u);
  Left(polygon, 400, 200);
  EXPECT_TRUE(polygon.Points.empty());
  EXPECT_EQ(polygon.GetStep(), 0);
  EXPECT_TRUE(Said(sink.messages, "ポイント数は、199までです"));
  Left(polygon, 1, 1);
  EXPECT_EQ(polygon.Points.size(), 1u);
  EXPECT_EQ(polygon.GetStep(), 1);
}

class FloodFill : public SolidCommands {
 protected:
  void SetUp() override {
    AddLine(0, 0, 100, 0);
    AddLine(100, 0, 100, 50);
    AddLine(100, 50, 0, 50);
    AddLine(0, 50, 0, 0);
    fill.Begin();
  }
  /// Selects everything in a window around the rectangle and goes to the
  /// fill points.
  void SelectAndEnter() {
    Left(fill, -10, -10);
    Left(fill, 110, 60);
    EXPECT_EQ(fill.GetStep(), 2);
    Key(fill, vkey::kReturn);
    EXPECT_EQ(fill.GetStep(), 3);
  }
  CommandAddPolygon fill{&host, &canvas};
};

TEST_F(FloodFill, RectangleIsCoveredInOneUndoStep) {
  SelectAndEnter();
  const int undo = UndoSteps();
  Left(fill, 30, 20);
  const auto solids = Solids();
  ASSERT_EQ(solids.size(), 2u);
  EXPECT_NEAR(TriangleArea(), 5000, 1e-3);
  for (const CDataSolid* s : solids)
    for (const GeoPoint2& c : s->corners) {
      EXPECT_TRUE(std::fabs(c.x) < 1e-3 || std::fabs(c.x - 100) < 1e-3);
      EXPECT_TRUE(std::fabs(c.y) < 1e-3 || std::fabs(c.y - 50) < 1e-3);
    }
  EXPECT_EQ(UndoSteps(), undo + 1);
  EXPECT_TRUE(Said(sink.status, "【流し込み】頂点数 4 のポリゴンから 三角形を 2 個作成しました。"));
  EXPECT_EQ(fill.GetStep(), 3);
  EXPECT_TRUE(doc.HasSelection());
  EXPECT_EQ(sink.progressCaptions.back(), "頂点の検索");
}

TEST_F(FloodFill, OutsidePointFewSegmentsAndCancelAddNothingAndSaySo) {
  SelectAndEnter();
  const int undo = UndoSteps();
  // Above the rectangle: the outline found below the point is the
  // rectangle, which does not hold it.
  Left(fill, 50, 80);
  EXPECT_TRUE(Said(sink.messages, "検索点が包含されていません"));
  EXPECT_TRUE(Solids().empty());
  EXPECT_EQ(fill.GetStep(), 3);

  // Cancelled in the progress window.
  sink.onDispatch = [this] {
    if (sink.lastRunFlag) *sink.lastRunFlag = 0;
  };
  Left(fill, 30, 20);
  sink.onDispatch = nullptr;
  EXPECT_TRUE(Said(sink.status, "【流し込み】中止"));
  EXPECT_TRUE(Solids().empty());
  EXPECT_EQ(UndoSteps(), undo);

  // Two lines only.
  Key(fill, vkey::kEscape);
  EXPECT_FALSE(doc.HasSelection());
  EXPECT_EQ(fill.GetStep(), 0);
  Left(fill, -10, -10);
  Left(fill, 110, 10);
  Key(fill, vkey::kReturn);
  Left(fill, 30, 20);
  EXPECT_TRUE(Said(sink.messages, "線分数がたりません"));
  EXPECT_TRUE(Solids().empty());
  EXPECT_EQ(UndoSteps(), undo);
}

// An L of 80 × 80 less 40 × 40 whose inner corner lies on the line between
// two outer corners, at decimals: the fill inside its lines and the polygon
// by right clicks on its corners each cover its 4800 mm² with four
// triangles.
TEST_F(SolidCommands, AnLWithItsInnerCornerInLineWithTwoOthersIsCoveredWhole) {
  const std::vector<GeoPoint2> corners = {{10.1, 20.2}, {90.1, 20.2}, {90.1, 60.2},
                                          {50.1, 60.2}, {50.1, 100.2}, {10.1, 100.2}};
  AddOutline(corners);
  FloodFillAt(30, 40);
  EXPECT_EQ(Solids().size(), 4u);
  EXPECT_NEAR(TriangleArea(), 4800, 1e-6);

  FillByRightClicks(corners);
  EXPECT_EQ(Solids().size(), 8u);
  EXPECT_NEAR(TriangleArea(), 2 * 4800, 1e-6);
}

// Outlines whose sides only touch themselves, a room less a column through
// a cut (which may pass other points on the way back), two rooms
// meeting at a corner (also at an acute one) and six rooms in a chain,
// each meeting the next at a corner, right-clicked with the
// polygon fill, are covered by triangles inside them adding up to their
// area; an outline two of whose sides cross is refused with a message and
// adds nothing.
TEST_F(SolidCommands, PolygonFillCoversOutlinesThatOnlyTouchAndRefusesCrossingOnes) {
  struct Case {
    const char* name;
    std::vector<GeoPoint2> outline;
    double area;
  } cases[] = {
      {"a room less a column", touching_outlines::kRoomLessAColumn, 6000},
      {"two rooms meeting at a corner", touching_outlines::kTwoRoomsMeetingAtACorner, 3200},
      {"two rooms meeting at an acute corner", touching_outlines::kTwoRoomsMeetingAtAnAcuteCorner, 725},
      {"a room less a column through a cut passing other points each way",
       touching_outlines::kRoomLessAColumnThroughACutPassingOtherPoints, 9600},
      {"six rooms in a chain meeting at corners", touching_outlines::kSixRoomsInAChain, 4953.453125},
      {"crossing sides", {{50, 70}, {10, 70}, {80, 10}, {20, 70}, {10, 30}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.entities.clear();
    sink.status.clear();
    AddOutline(c.outline);
    FillByRightClicks(c.outline);
    EXPECT_NEAR(TriangleArea(), c.area, 1e-6);
    EXPECT_EQ(Said(sink.status, "複雑なポリゴンで分割中にエラーが発生しました"), c.area == 0);
    // Every triangle inside the outline: its centre is.
    for (const CDataSolid* s : Solids()) {
      const GeoPoint2 m = Centre(*s);
      EXPECT_TRUE(InsideOutline(c.outline, m)) << m.x << ", " << m.y;
    }
  }
}

// A room with a column and a line from the room's side to the column: the
// flood fill finds the outline walked out to the column and back along the
// line, and covers the room less the column.
TEST_F(SolidCommands, FloodFillThroughACutToAColumnCoversTheRoomLessTheColumn) {
  AddOutline({{10.1, 20.2}, {90.1, 20.2}, {90.1, 100.2}, {10.1, 100.2}});
  AddOutline({{40.1, 50.2}, {60.1, 50.2}, {60.1, 70.2}, {40.1, 70.2}});
  AddLine(50.1, 100.2, 50.1, 70.2);
  FloodFillAt(30, 40);
  EXPECT_TRUE(Said(sink.status, "【流し込み】頂点数 12 のポリゴンから 三角形を 10 個作成しました。"));
  EXPECT_NEAR(TriangleArea(), 6000, 1e-3);
  for (const CDataSolid* s : Solids()) {
    const GeoPoint2 m = Centre(*s);
    EXPECT_FALSE(InColumn(m)) << m.x << ", " << m.y;
  }
}

TEST_F(SolidCommands, LengtheningClosesLooseLines) {
  AddLine(0, 0, 99.5, 0);
  AddLine(100, 0.5, 100, 50);
  CommandParaEditer lengthen{&host, &canvas};
  lengthen.Begin();
  Left(lengthen, -10, -10);
  Left(lengthen, 110, 60);
  EXPECT_EQ(lengthen.GetStep(), 2);
  Left(lengthen, 50, 30);
  const auto segments = Segments();
  EXPECT_TRUE(SameSegments(segments, {{-1, 0, 100.5, 0}, {100, -0.5, 100, 51}}));
  Left(lengthen, 50, 30);
  EXPECT_TRUE(SameSegments(Segments(), {{-2, 0, 101.5, 0}, {100, -1.5, 100, 52}}));
}

}  // namespace solid_commands_test
}  // namespace
