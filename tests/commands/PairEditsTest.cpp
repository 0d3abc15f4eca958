// Corner, chamfer, fillet and arc stretch on picked lines and arcs.
#include <gtest/gtest.h>

#include <cmath>

#include "CommandDriver.h"
#include "commands/CommandAddRen2Sen.h"
#include "commands/CommandEditMentori.h"
#include "commands/CommandEditTrimArc.h"
#include "commands/CommandEditTrimV.h"

namespace {

namespace pair_edits_test {
using namespace commandtest;

constexpr double kPi = 3.1415926535898;

// Sets up two lines that do not yet meet and runs three editing commands on them through simulated
// clicks and keys. The document owns the lines; line1 and line2 only point at them and dangle once
// an undo or a clear replaces the entities.
class PairEdits : public ::testing::Test, public Driver {
 protected:
  void SetUp() override {
    corner.Begin();
    chamfer.Begin();
    stretch.Begin();
    auto first = std::make_unique<CDataSen>(0, 0, 10, 0);
    // Crosses the first line's extension at (15, 0), so a corner must lengthen that line by 5 and
    // cut 5 off the start of this one.
    auto second = std::make_unique<CDataSen>(15, -5, 15, 20);
    second->penColour = 5;
    line1 = first.get();
    line2 = second.get();
    doc.entities.push_back(std::move(first));
    doc.entities.push_back(std::move(second));
    // Drops the setup from the history, so the tests can expect exactly one undo step after one
    // edit.
    doc.ResetHistory();
  }
  /// The lines again after an undo replaced the entities.
  void Refetch() {
    line1 = dynamic_cast<CDataSen*>(doc.entities.at(0).get());
    line2 = dynamic_cast<CDataSen*>(doc.entities.at(1).get());
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(line1 && line2);
  }
  Segment Of(const CDataSen* l) const { return {l->startX, l->startY, l->endX, l->endY}; }
  /// Picks the two lines near (2, 0) and (15, 12).
  void PickBoth(MouseListener& command, bool rightSecond = false) {
    Left(command, 2, 0);
    // The button of the second pick selects the joint: left gives a straight chamfer, right an
    // arc.
    if (rightSecond) {
      Right(command, 15, 12);
    } else {
      Left(command, 15, 12);
    }
  }

  CommandEditTrimV corner{&host, &canvas};
  CommandEditMentori chamfer{&host, &canvas};
  CommandEditTrimArc stretch{&host, &canvas};
  CDataSen* line1 = nullptr;
  CDataSen* line2 = nullptr;
};

TEST_F(PairEdits, CornerMeetsAtTheCrossingAndParallelLinesAreLeftAlone) {
  // Escape after the first pick forgets it and its highlight.
  Left(corner, 2, 0);
  EXPECT_EQ(line1->selected, 1);
  Key(corner, vkey::kEscape);
  EXPECT_EQ(corner.GetStep(), 0);
  EXPECT_EQ(line1->selected, 0);
  EXPECT_EQ(doc.entities.size(), 2u);

  Left(corner, 2, 0);
  EXPECT_EQ(corner.GetStep(), 1);
  EXPECT_EQ(sink.status.back(), "線分1を選択しました");
  Left(corner, 15, 12);
  EXPECT_EQ(corner.GetStep(), 0);
  EXPECT_TRUE(SameSegment(Of(line1), {0, 0, 15, 0}));
  EXPECT_TRUE(SameSegment(Of(line2), {15, 0, 15, 20}));
  EXPECT_EQ(line1->selected, 0);
  EXPECT_EQ(line2->selected, 0);
  EXPECT_EQ(UndoSteps(), 1);

  // Turns line2 into (20, 0.5)-(30, 0.5), parallel to line1. Writing the fields directly records
  // no undo step, so the count below is still 1.
  line2->startX = line2->endX = 30;
  line2->startY = 0.5;
  line2->endY = 0.5;
  line2->startX = 20;
  Left(corner, 2, 0);
  Left(corner, 25, 0.5);
  EXPECT_EQ(sink.status.back(), "<<選択した２線分は、平行である可能性があります。>>");
  EXPECT_TRUE(SameSegment(Of(line1), {0, 0, 15, 0}));
  EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(PairEdits, ChamferIsAPlainCornerUntilDistancesAreSet) {
  PickBoth(chamfer);
  EXPECT_EQ(doc.entities.size(), 2u);
  EXPECT_TRUE(SameSegment(Of(line1), {0, 0, 15, 0}));
  // With no pick pending, Escape undoes the finished corner instead of dropping a pick, so the
  // pointers must be fetched again before they are read.
  Key(chamfer, vkey::kEscape);
  Refetch();
  ASSERT_TRUE(SameSegment(Of(line1), {0, 0, 10, 0}));

  // The double line puts its distances on the distance page.
  CommandAddRen2Sen doubleLine(&host, &canvas);
  doubleLine.Begin();
  PickBoth(chamfer);
  ASSERT_EQ(doc.entities.size(), 3u);
  // Each line stops 5 from the crossing at (15, 0), and the joint spans the gap from (10, 0) to
  // (15, 5).
  EXPECT_TRUE(SameSegment(Of(line1), {0, 0, 10, 0}, 1e-9));
  EXPECT_TRUE(SameSegment(Of(line2), {15, 5, 15, 20}, 1e-9));
  const auto* joint = dynamic_cast<const CDataSen*>(doc.entities.back().get());
  ASSERT_NE(joint, nullptr);
  EXPECT_TRUE(SameSegment(Of(joint), {10, 0, 15, 5}, 1e-9));
  // Only line2 was given colour 5, so the joint takes its pen colour from the second pick.
  EXPECT_EQ(joint->penColour, 5);
  EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(PairEdits, FilletRoundsTheCornerWithAnArcOfTheFirstDistance) {
  // At scale 50 a distance of 250 is 250 / 50 = 5 in the drawing, which puts the centre 5 from
  // both lines, at (10, 5).
  tools.pages.Trim.SetDistances(250, 250);
  SetWriteGroupScale(50);
  PickBoth(chamfer, true);
  ASSERT_EQ(doc.entities.size(), 3u);
  const auto* arc = dynamic_cast<const CDataEnko*>(doc.entities.back().get());
  ASSERT_NE(arc, nullptr);
  EXPECT_NEAR(arc->centreX, 10, 1e-9);
  EXPECT_NEAR(arc->centreY, 5, 1e-9);
  EXPECT_NEAR(arc->radius, 5, 1e-9);
  EXPECT_EQ(arc->fullCircle, 0);
  // Seen from the centre, 3π/2 points at (10, 0) and a quarter turn on lies (15, 5), the new ends
  // of the two lines.
  EXPECT_NEAR(arc->startAngle, 3 * kPi / 2, 1e-9);
  EXPECT_NEAR(arc->arcAngle, kPi / 2, 1e-9);
  EXPECT_TRUE(SameSegment(Of(line1), {0, 0, 10, 0}, 1e-9));
  EXPECT_TRUE(SameSegment(Of(line2), {15, 5, 15, 20}, 1e-9));
}

TEST_F(PairEdits, CirclesAreNotLinesAndArcsStretchToTheTargetsAngle) {
  doc.entities.clear();
  doc.entities.push_back(std::make_unique<CDataEnko>(100, 100, 10));
  Left(chamfer, 110, 100);
  EXPECT_EQ(chamfer.GetStep(), 0);
  EXPECT_EQ(sink.status.back(), "<<図形は円です。円弧なら円弧トリムを使用してください。>>");
  Left(stretch, 110, 100);
  EXPECT_EQ(stretch.GetStep(), 0);
  EXPECT_EQ(sink.status.back(), "<<図形は円です>>");

  auto quarter = std::make_unique<CDataEnko>(0, 0, 10);
  quarter->arcAngle = kPi / 2;
  quarter->fullCircle = 0;
  CDataEnko* arc = quarter.get();
  doc.entities.push_back(std::move(quarter));
  struct Case {
    const char* name;
    GeoPoint2 pick, target;
    double start, sweep;
    const char* status;
  };
  // The end nearer the pick moves to the target's angle and the other stays. (7, 7) lies at π/4,
  // so the sweep shrinks to π/4. (-7, -7) lies at 5π/4; the end stays at π/2, or 5π/2 a turn
  // later, leaving a sweep of 5π/4.
  const Case cases[] = {
      {"the end shortened", {1, 10}, {7, 7}, 0, kPi / 4, "円弧を伸縮しました1"},
      {"the start moved back", {10, 1}, {-7, -7}, 5 * kPi / 4, kPi + kPi / 4, "円弧を伸縮しました2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before has changed the arc, so each one starts again from the quarter (10, 0) to
    // (0, 10).
    arc->startAngle = 0;
    arc->arcAngle = kPi / 2;
    Left(stretch, c.pick.x, c.pick.y);
    ASSERT_EQ(stretch.GetStep(), 1);
    Move(stretch, 50, 50);
    EXPECT_EQ(host.overlay.polylines.size(), 1u);
    stretch.OnLButtonDown(mouse_flags::kLButton, Px(c.target.x), Py(c.target.y));
    stretch.OnLButtonUp(0, Px(c.target.x), Py(c.target.y));
    EXPECT_EQ(stretch.GetStep(), 0);
    EXPECT_NEAR(arc->startAngle, c.start, 1e-6);
    EXPECT_NEAR(arc->arcAngle, c.sweep, 1e-6);
    EXPECT_EQ(sink.status.back(), c.status);
  }
}

}  // namespace pair_edits_test
}  // namespace
