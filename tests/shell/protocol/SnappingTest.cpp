// Snapping, picking and selection at the cursor through the document.
#include <gtest/gtest.h>

#include <memory>

#include "FakeViewHost.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/CommandBaseEditer.h"
#include "shell/protocol/InputCodes.h"
#include "support/RecordingSink.h"

namespace {

namespace snapping_test {
using namespace mouse_flags;

// 2 px/mm; the client point (400, 300) is the drawing origin.
class SnappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.document = &doc;
    canvas.SetDeviceSize(800, 600);
    ASSERT_TRUE(canvas.SetWorldWindow(-200, -150, 200, 150));
  }

  // The document takes ownership and the returned pointer is borrowed. It is valid until the
  // entity is deleted, so tests fetch new pointers after DeleteAllEntities. The cast relies on
  // AddEntity returning the entity it was given.
  CDataSen* AddLine(double x1, double y1, double x2, double y2) {
    auto line = std::make_unique<CDataSen>();
    line->startX = x1;
    line->startY = y1;
    line->endX = x2;
    line->endY = y2;
    return static_cast<CDataSen*>(doc.AddEntity(std::move(line), 0, 0, 0));
  }

  CDataMoji* AddText(double x, double y) {
    auto text = std::make_unique<CDataMoji>();
    text->startX = x;
    text->startY = y;
    text->endX = x + 20;
    text->endY = y;
    text->sizeY = 5;
    text->text = "ABC";
    return static_cast<CDataMoji*>(doc.AddEntity(std::move(text), 0, 0, 0));
  }

  // Declared first and so destroyed last, after the document and the command that may still report
  // something.
  testsupport::RecordingSink sink;
  FakeViewHost host;
  CTORMELINDoc doc;
  TDPrnCanvas2d canvas;
  CommandBaseEditer command{&host, &canvas};
};

TEST_F(SnappingTest, PointSnapReachesFifteenPixels) {
  struct Case {
    const char* name;
    double endX;
    bool snaps;
  };
  // 15 px are 7.5 mm at 2 px/mm.  The cursor (500, 350) is (50, -25), away
  // from the canvas's reserved snap corners.
  for (const Case& c : {Case{"7 mm away snaps", 7, true}, Case{"8 mm away does not", 8, false}}) {
    SCOPED_TRACE(c.name);
    doc.DeleteAllEntities();
    // The near end is 7 or 8 mm from the cursor, which is 14 or 16 pixels, on either side of the
    // reach. The far end is more than 40 mm away and cannot be found instead.
    AddLine(50 + c.endX, -25, 90 + c.endX, 5);
    double x = -1, y = -1;
    // Starts as the opposite of the expected result, so the check below fails if the search does
    // not write it.
    bool found = !c.snaps;
    EXPECT_EQ(command.SnapToPoint(0, 500, 350, x, y, found), c.snaps);
    EXPECT_EQ(found, c.snaps);
    EXPECT_DOUBLE_EQ(x, c.snaps ? 50 + c.endX : -1) << "unchanged when nothing is found";
    EXPECT_DOUBLE_EQ(y, c.snaps ? -25 : -1);
  }
  // One search per case, and the depth of 0 shows that the cursor is restored after a miss as well
  // as after a hit.
  EXPECT_EQ(host.busyShown, 2);
  EXPECT_EQ(host.busyDepth, 0);
}

// Ten pixels are 5 mm here, so of the two midpoints, 4 mm above and 6 mm below the cursor, just
// the upper one is in reach.
TEST_F(SnappingTest, MidpointAndCentreReachTenPixels) {
  AddLine(-5, 4, 5, 4);  // midpoint 4 mm away
  AddLine(-5, -6, 5, -6);  // midpoint 6 mm away
  double x = 0, y = 0;
  bool found = false;
  ASSERT_TRUE(command.SnapToMidpoint(0, 400, 300, x, y, found));
  EXPECT_TRUE(found);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 4);
  // 24 pixels below the origin is y = -12, which is 6 mm from the lower midpoint and 16 mm from
  // the upper one.
  EXPECT_FALSE(command.SnapToMidpoint(0, 400, 300 + 2 * 6 + 12, x, y, found)) << "6 mm below the lower line's midpoint";
  EXPECT_FALSE(found);

  doc.DeleteAllEntities();
  // The centre (3, 0) is 3 mm or 6 pixels from the cursor.
  doc.AddEntity(std::make_unique<CDataEnko>(3, 0, 4), 0, 0, 0);
  ASSERT_TRUE(command.SnapToCircleCentre(0, 400, 300, x, y, found));
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 0);
}

TEST_F(SnappingTest, SelectionTogglesByModeAndKeys) {
  struct Case {
    const char* name;
    int mode;
    unsigned flags;
    int first, second, text;
  };
  const Case cases[] = {
      {"mode 1 toggles the first shape", 1, 0, 1, 0, 0},
      {"mode 1 with Shift the last shape", 1, kShift, 0, 1, 0},
      {"mode 1 with Ctrl every shape", 1, kControl, 1, 1, 0},
      {"Shift wins over Ctrl", 1, kShift | kControl, 0, 1, 0},
      {"mode 2 toggles texts only", 2, 0, 0, 0, 1},
      {"mode 2 with Ctrl", 2, kControl, 0, 0, 1},
      {"any other mode changes nothing", 3, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.DeleteAllEntities();
    // Two lines in the same place are both hit, so the order in which they were added decides
    // which is first and which is last.
    CDataSen* first = AddLine(-10, 0, 10, 0);
    CDataSen* second = AddLine(-10, 0, 10, 0);
    CDataMoji* text = AddText(-10, -2);
    // The result counts the shapes under the cursor, both lines and the text, whatever the mode
    // then toggles. It is 3 even for the mode that changes nothing.
    EXPECT_EQ(command.PickIntoSelection(c.flags, 400, 300, c.mode), 3);
    EXPECT_EQ(first->selected, c.first);
    EXPECT_EQ(second->selected, c.second);
    EXPECT_EQ(text->selected, c.text);
  }
  // A second click toggles back.
  doc.DeleteAllEntities();
  CDataSen* line = AddLine(-10, 0, 10, 0);
  command.PickIntoSelection(0, 400, 300, 1);
  command.PickIntoSelection(0, 400, 300, 1);
  EXPECT_EQ(line->selected, 0);
  // The client point (10, 10) is (-195, 145), far from the line.
  EXPECT_EQ(command.PickIntoSelection(0, 10, 10, 1), 0) << "nothing under the cursor";
}

TEST_F(SnappingTest, PicksReturnTheEntityOrNullWithAStatusText) {
  CDataSen* first = AddLine(-10, 0, 10, 0);
  AddLine(-10, 1, 10, 1);
  EXPECT_EQ(command.PickFirstHit(0, 400, 300, 1), first);
  EXPECT_EQ(command.PickFirstHit(0, 400, 300, 3), nullptr);
  // The second line is 1 mm away and also near the cursor, but the first runs through it at
  // distance 0.
  EXPECT_EQ(command.PickNearestEntity(0, 400, 300, 0), first);
  EXPECT_EQ(first->selected, 1);

  // Emptied so that the last text checked below comes from the pick that finds nothing.
  sink.status.clear();
  EXPECT_EQ(command.PickNearestEntity(0, 10, 10, 0), nullptr);
  ASSERT_FALSE(sink.status.empty());
  EXPECT_EQ(sink.status.back(), "<<検索対象要素はありませんでした>>");
  EXPECT_EQ(command.PickFirstHit(0, 10, 10, 1), nullptr);
  EXPECT_EQ(command.PickDimensionHit(0, 400, 300, 1), nullptr) << "a plain line is no takeoff dimension";
}

TEST_F(SnappingTest, NoSearchWithoutDocumentCanvasOrScale) {
  AddLine(0, 0, 10, 0);
  double x = 5, y = 5;
  bool found = true;
  host.document = nullptr;
  EXPECT_FALSE(command.SnapToPoint(0, 400, 300, x, y, found));
  // A search that cannot start leaves its outputs alone, while one that runs and finds nothing
  // sets found to false. A caller must therefore give found a value beforehand.
  EXPECT_TRUE(found) << "untouched";
  EXPECT_EQ(command.PickIntoSelection(0, 400, 300, 1), 0);
  host.document = &doc;
  CommandBaseEditer noCanvas(&host, nullptr);
  EXPECT_EQ(noCanvas.PickFirstHit(0, 400, 300, 1), nullptr);
  // The document is reached through the view, so a missing view also ends the pick with null.
  MouseListener noView(nullptr, &canvas);
  EXPECT_EQ(noView.PickFirstHit(0, 400, 300, 1), nullptr);
  EXPECT_EQ(x, 5);
}

}  // namespace snapping_test
}  // namespace
