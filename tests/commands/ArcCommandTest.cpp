// Arcs by centre, start and end: the sense from the rubber band, typed
// radii, refusals and the Escape steps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CommandDriver.h"
#include "commands/CommandAddEnko.h"
#include "model/CDataTen.h"

namespace {

namespace arc_command_test {
using namespace commandtest;

constexpr double kPi = 3.1415926535898;

class ArcCommand : public ::testing::Test, public Driver {
 protected:
  void SetUp() override { arc.Begin(); }
  void Type(ValueField& field, void (CToolDlgEnko::*handler)(FieldEvent), const std::string& text) {
    field.list.Type(text);
    (tools.pages.Enko.*handler)(FieldEvent::EditChanged);
  }
  /// Centre, start, the cursor's path, end.
  void Draw(GeoPoint2 c, GeoPoint2 s, std::initializer_list<GeoPoint2> path, GeoPoint2 e) {
    Left(arc, c.x, c.y);
    Left(arc, s.x, s.y);
    for (const GeoPoint2& p : path) Move(arc, p.x, p.y);
    Left(arc, e.x, e.y);
  }
  CommandAddEnko arc{&host, &canvas};
};

TEST_F(ArcCommand, TheCursorsSideDecidesTheSense) {
  struct Case {
    const char* name;
    std::initializer_list<GeoPoint2> path;
    GeoPoint2 end;
    double start, sweep;  // counter-clockwise, as the drawing keeps arcs
  };
  const Case cases[] = {
      {"upwards: counter-clockwise", {{10, 2}, {8, 6}, {0, 10}}, {0, 10}, 0, kPi / 2},
      {"downwards: clockwise", {{10, -2}, {8, -6}, {0, -10}}, {0, -10}, 3 * kPi / 2, kPi / 2},
      // After five previews below, the cursor crosses the radius near the
      // start point and the sense follows it.
      {"crossing near the radius",
       {{10, -2}, {9, -3}, {9, -4}, {8, -4}, {8, -3}, {8, -1}, {8, 1}, {0, 10}},
       {0, 10},
       0,
       kPi / 2},
      // Far from the radius the crossing does not change the sense.
      {"crossing far out", {{10, -2}, {11, -3}, {12, -4}, {13, -3}, {14, -1}, {30, 1}, {40, 30}}, {0, 10},
       kPi / 2, 3 * kPi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.entities.clear();
    Draw({0, 0}, {10, 0}, c.path, c.end);
    ASSERT_EQ(Arcs().size(), 1u);
    const CDataEnko& a = *Arcs()[0];
    EXPECT_NEAR(a.radius, 10, 1e-9);
    EXPECT_NEAR(std::fmod(a.startAngle + 2 * kPi, 2 * kPi), c.start, 1e-9);
    EXPECT_NEAR(a.arcAngle, c.sweep, 1e-9);
    EXPECT_EQ(a.fullCircle, 0);
    EXPECT_EQ(arc.GetStep(), 0);
  }
}

TEST_F(ArcCommand, TypedRadiusIsRealMillimetresForCircularAndEllipticArcs) {
  SetWriteGroupScale(50);
  Type(tools.pages.Enko.RadiusField, &CToolDlgEnko::OnRadius, "500");
  Draw({0, 0}, {30, 0}, {{30, 5}}, {0, 30});
  Type(tools.pages.Enko.FlatnessField, &CToolDlgEnko::OnFlatness, "50");
  Draw({0, 0}, {30, 0}, {{30, 5}}, {0, 30});
  const auto arcs = Arcs();
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_NEAR(arcs[0]->radius, 10, 1e-9);
  EXPECT_EQ(arcs[0]->fullCircle, 0);
  EXPECT_NEAR(arcs[1]->radius, 10, 1e-9);
  EXPECT_NEAR(arcs[1]->flatness, 0.5, 1e-9);
  EXPECT_EQ(arcs[1]->fullCircle, 2);
  EXPECT_NEAR(arcs[1]->arcAngle, kPi / 2, 1e-9);

  // The parametric end angle of a point off the axes: the ray at 45°
  // meets the ellipse of flatness 0.5 at the parameter atan(2).
  doc.entities.clear();
  Draw({0, 0}, {30, 0}, {{30, 5}}, {20, 20});
  ASSERT_EQ(Arcs().size(), 1u);
  EXPECT_NEAR(Arcs()[0]->arcAngle, std::atan(2.0), 1e-9);
}

TEST_F(ArcCommand, AnEndInTheStartsDirectionIsRefusedAndAskedAgain) {
  Left(arc, 0, 0);
  Left(arc, 10, 0);
  Move(arc, 10, 5);
  Left(arc, 20, 0);
  EXPECT_TRUE(doc.entities.empty());
  EXPECT_EQ(arc.GetStep(), 2);
  ASSERT_FALSE(sink.status.empty());
  EXPECT_EQ(sink.status.back(), "始点と終点が同じです");
  Left(arc, 0, 10);
  EXPECT_EQ(Arcs().size(), 1u);

  // Directions a rounding apart across 0 and 2π are the same direction,
  // on either side of the cursor, for a circular and an elliptic arc; the
  // points are point entities found with the right button.
  struct Case {
    const char* name;
    GeoPoint2 start, cursor, end;
    bool elliptic;  // the elliptic cases last: the flatness stays typed
  };
  const Case cases[] = {
      {"end just below", {10, 0}, {15, 5}, {20, -1e-13}, false},
      {"start just below", {10, -1e-13}, {15, 5}, {20, 0}, false},
      {"end just below, clockwise", {10, 0}, {15, -5}, {20, -1e-13}, false},
      {"elliptic, end just below", {10, 0}, {15, 5}, {20, -1e-13}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.entities.clear();
    for (const GeoPoint2& p : {c.start, c.end}) {
      auto point = std::make_unique<CDataTen>();
      point->x = p.x;
      point->y = p.y;
      doc.AddEntity(std::move(point), 0, 0, 0);
    }
    sink.status.clear();
    arc.Begin();
    if (c.elliptic) Type(tools.pages.Enko.FlatnessField, &CToolDlgEnko::OnFlatness, "50");
    Left(arc, 0, 0);
    Right(arc, c.start.x, c.start.y);
    Move(arc, c.cursor.x, c.cursor.y);
    Right(arc, c.end.x, c.end.y);
    EXPECT_TRUE(Arcs().empty());
    EXPECT_EQ(arc.GetStep(), 2);
    EXPECT_EQ(sink.status, std::vector<std::string>{"始点と終点が同じです"});
  }

  // An ellipse without a positive second axis has no end angles.
  doc.entities.clear();
  Type(tools.pages.Enko.FlatnessField, &CToolDlgEnko::OnFlatness, "-50");
  ASSERT_TRUE(tools.pages.Enko.FlatnessSet());
  Draw({0, 0}, {10, 0}, {{10, 5}}, {0, 10});
  EXPECT_TRUE(doc.entities.empty());
  EXPECT_EQ(arc.GetStep(), 2);
}

TEST_F(ArcCommand, EscapeStepsBackOneStepAndUndoesAtTheFirst) {
  Draw({0, 0}, {10, 0}, {{10, 3}}, {0, 10});
  ASSERT_EQ(Arcs().size(), 1u);
  Left(arc, 0, 0);
  Left(arc, 10, 0);
  Key(arc, vkey::kEscape);
  EXPECT_EQ(arc.GetStep(), 1);
  Key(arc, vkey::kEscape);
  EXPECT_EQ(arc.GetStep(), 0);
  EXPECT_EQ(Arcs().size(), 1u);
  Key(arc, vkey::kEscape);
  EXPECT_TRUE(Arcs().empty());
}

}  // namespace arc_command_test
}  // namespace
