// The drawing tools on the offscreen main window: each made current from
// its menu item or tool button shows its option pages and draws with the
// mouse and keys; the saved drawing holds every figure.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "MainWindowFixture.h"
#include "document/DrawingLifecycle.h"
#include "geometry/EllipseArc.h"
#include "model/CDataEnko.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/CommandActivation.h"
#include "shell/ShellTestSupport.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

class DrawingToolsMenuTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    ShowActive(1000, 700);
  }

  bool PageShown(ToolPageId page) { return frame->ToolPagesWidget()->Page(page)->isVisible(); }
};

// The rectangle's 寸法 takes a width and a height separated as an input
// method types them: "，" and "．．" separate the two as "," and ".." do.
TEST_F(DrawingToolsMenuTest, TheRectanglesSizeIsSplitAtFullWidthSeparators) {
  for (const char* typed : {"1000,500", "１０００，５００", "１０００．．５００"}) {
    SCOPED_TRACE(typed);
    Doc().entities.clear();
    MenuItem("四角形 (&R)")->trigger();
    ASSERT_NO_FATAL_FAILURE(
        CommitInto(frame->ToolPagesWidget()->Page(ToolPageId::Sikaku)->findChildren<FlatCombo*>().at(1), typed));
    Click({300, 300});
    Click({500, 400});

    const auto saved = SaveAndRead("rectangle.jww");
    const auto lines = Entities<CDataSen>(*saved);
    ASSERT_EQ(lines.size(), 4u);
    double left = lines[0]->startX, right = left, bottom = lines[0]->startY, top = bottom;
    for (const CDataSen* line : lines)
      for (const GeoPoint2 p : {GeoPoint2{line->startX, line->startY}, GeoPoint2{line->endX, line->endY}}) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
      }
    const double scale = saved->GroupDrawScale[0];
    EXPECT_NEAR((right - left) * scale, 1000.0, 1e-6);
    EXPECT_NEAR((top - bottom) * scale, 500.0, 1e-6);
  }
}

TEST_F(DrawingToolsMenuTest, FiguresFromTheirMenuItemsAndButtonsAreSaved) {
  // A line from its menu item.
  MenuItem("線分 (&L)")->trigger();
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::AddSen);
  EXPECT_TRUE(PageShown(ToolPageId::Sen));
  Click({100, 400});
  Click({300, 450});
  ASSERT_EQ(Entities<CDataSen>(Doc()).size(), 1u);
  const CDataSen& line = *Entities<CDataSen>(Doc())[0];
  EXPECT_DOUBLE_EQ(line.endX, World({300, 450}).x);
  EXPECT_DOUBLE_EQ(line.endY, World({300, 450}).y);

  // A rectangle from its tool button: press and release, a move with its
  // rubber band, press and release.
  QWidget* button = frame->DrawingToolBar->widgetForAction(frame->Actions().Find(33346));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::AddSikaku2);
  EXPECT_TRUE(PageShown(ToolPageId::Sikaku));
  QTest::mousePress(&View(), Qt::LeftButton, {}, {400, 100});
  QTest::mouseRelease(&View(), Qt::LeftButton, {}, {400, 100});
  QTest::mouseMove(&View(), {550, 200});
  EXPECT_FALSE(View().Overlay().empty());
  QTest::mousePress(&View(), Qt::LeftButton, {}, {600, 250});
  QTest::mouseRelease(&View(), Qt::LeftButton, {}, {600, 250});
  EXPECT_EQ(Entities<CDataSen>(Doc()).size(), 5u);

  // An arc from its menu item: centre, start, the cursor above, end.
  MenuItem("円弧 (&A)")->trigger();
  EXPECT_TRUE(PageShown(ToolPageId::Enko));
  Click({200, 200});
  Click({260, 200});
  QTest::mouseMove(&View(), {258, 190});
  QTest::mouseMove(&View(), {250, 170});
  Click({200, 140});
  ASSERT_EQ(Entities<CDataEnko>(Doc()).size(), 1u);
  const CDataEnko& arc = *Entities<CDataEnko>(Doc())[0];
  EXPECT_NEAR(std::fabs(arc.arcAngle), 3.1415926535898 / 2, 1e-9);
  EXPECT_EQ(arc.fullCircle, 0);

  // A double line: three points, Escape takes back the third, Enter builds.
  MenuItem("２線 (&D)")->trigger();
  Click({100, 600});
  Click({300, 600});
  Click({300, 500});
  Key(Qt::Key_Escape);
  Key(Qt::Key_Return);
  EXPECT_EQ(Entities<CDataSen>(Doc()).size(), 7u);

  // The chamfer by its number, at the rectangle's top left corner, with the
  // pipe page shown and the distances the double line left on the hidden
  // distance page.
  ASSERT_TRUE(View().RunViewCommand(33466));
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::EditMentori);
  EXPECT_TRUE(PageShown(ToolPageId::Sunpou));
  EXPECT_FALSE(PageShown(ToolPageId::Trim));
  const CToolDlgTrim& distances = frame->Tools().Pages().Trim;
  ASSERT_TRUE(distances.DistanceSet());
  Click({500, 100});
  Click({400, 180});
  const auto lines = Entities<CDataSen>(Doc());
  ASSERT_EQ(lines.size(), 8u);
  const CDataSen& joint = *lines.back();
  const double d = distances.Distance1 / Doc().GroupDrawScale[Doc().WriteLayerGroup()];
  EXPECT_NEAR(std::hypot(joint.endX - joint.startX, joint.endY - joint.startY), d * std::sqrt(2.0), 1e-9);

  const auto savedFile = SaveAndRead("figures.jww");
  const CJwwDoc& saved = *savedFile;
  EXPECT_EQ(Entities<CDataSen>(saved).size(), 8u);
  ASSERT_EQ(Entities<CDataEnko>(saved).size(), 1u);
  EXPECT_NEAR(Entities<CDataEnko>(saved)[0]->radius, arc.radius, 1e-9);
  const CDataSen& savedLine = *Entities<CDataSen>(saved)[0];
  EXPECT_DOUBLE_EQ(savedLine.startX, World({100, 400}).x);
  EXPECT_DOUBLE_EQ(savedLine.startY, World({100, 400}).y);
}

TEST_F(DrawingToolsMenuTest, ARefusedCornerOrChamferLeavesTheDrawingAsItWas) {
  // Two parallel lines, the second drawn from right to left.
  const GeoPoint2 a = World({100, 300}), b = World({400, 300});
  const GeoPoint2 c = World({500, 400}), d = World({200, 400});
  Doc().AddEntity(std::make_unique<CDataSen>(a.x, a.y, b.x, b.y), 0, 0, 0);
  Doc().AddEntity(std::make_unique<CDataSen>(c.x, c.y, d.x, d.y), 0, 0, 0);
  for (const int id : {33464, 33466}) {
    SCOPED_TRACE(id);
    StartFromThisDrawing();
    ASSERT_TRUE(View().RunViewCommand(id));
    Click({250, 300});
    Click({350, 400});
    EXPECT_EQ(sink.status.back(), "<<選択した２線分は、平行である可能性があります。>>");
    EXPECT_FALSE(Doc().History().CanUndo());
    EXPECT_FALSE(Doc().IsModified());
  }
  const auto savedFile = SaveAndRead("parallel.jww");
  const CJwwDoc& saved = *savedFile;
  const auto lines = Entities<CDataSen>(saved);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[1]->startX, c.x) << "the second line keeps its direction";
  EXPECT_DOUBLE_EQ(lines[1]->endX, d.x);
  EXPECT_DOUBLE_EQ(lines[0]->startX, a.x);
  EXPECT_DOUBLE_EQ(lines[0]->endX, b.x);
}

TEST_F(DrawingToolsMenuTest, TheEndsOfAnEllipticArcAreFoundByTheRightButton) {
  MenuItem("円弧 (&A)")->trigger();
  auto* flatness = frame->ToolPagesWidget()->Page(ToolPageId::Enko)->findChildren<FlatCombo*>().at(1);
  flatness->lineEdit()->selectAll();
  QTest::keyClicks(flatness->lineEdit(), "50");
  QTest::keyClick(flatness->lineEdit(), Qt::Key_Return);
  View().setFocus();
  Click({600, 400});
  Click({700, 400});
  QTest::mouseMove(&View(), {698, 390});
  QTest::mouseMove(&View(), {690, 370});
  Click({600, 300});
  ASSERT_EQ(Entities<CDataEnko>(Doc()).size(), 1u);
  const CDataEnko& arc = *Entities<CDataEnko>(Doc())[0];
  ASSERT_EQ(arc.fullCircle, 2);
  GeoPoint2 end;
  PointOnEllipse(&end.x, &end.y, arc.centreX, arc.centreY, arc.radius, arc.flatness, arc.startAngle + arc.arcAngle,
                 arc.tiltAngle);

  // A line from the arc's end, found with the right button a few pixels off.
  MenuItem("線分 (&L)")->trigger();
  double px = end.x, py = end.y;
  View().Canvas().WorldToDevice(px, py);
  Click({static_cast<int>(std::lround(px)) + 3, static_cast<int>(std::lround(py)) + 2}, Qt::RightButton);
  Click({300, 100});
  const auto savedFile = SaveAndRead("arc-end.jww");
  const CJwwDoc& saved = *savedFile;
  ASSERT_EQ(Entities<CDataSen>(saved).size(), 1u);
  EXPECT_NEAR(Entities<CDataSen>(saved)[0]->startX, end.x, 1e-9);
  EXPECT_NEAR(Entities<CDataSen>(saved)[0]->startY, end.y, 1e-9);
}

}  // namespace

namespace {

class SampleDrawingToolsTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(OpenSampleCopy());
    ShowActive(1000, 700);
  }
  /// A right click two pixels left of and below the pixel of this point.
  void RightNear(GeoPoint2 p) { Click(Pixel(p) + QPoint(-2, 2), Qt::RightButton); }
};

// The sample's wall line x = 160 touches the arc about (60, 10) through
// (160, 10), where the wall along y = 10 ends: their computed touching
// point lies a rounding below that end, nearer a cursor below it.
TEST_F(SampleDrawingToolsTest, AnEndPointFoundByTheRightButtonIsTheStoredPoint) {
  // Zoomed in: the wall lines near the corners take part as lines.
  for (int i = 0; i < 3; ++i) Key(Qt::Key_PageUp);
  MenuItem("四角形 (&R)")->trigger();
  RightNear({60, 10});
  RightNear({160, 90});
  MenuItem("円弧 (&A)")->trigger();
  RightNear({60, 10});
  RightNear({160, 10});
  QTest::mouseMove(&View(), Pixel({150, 50}));
  QTest::mouseMove(&View(), Pixel({100, 90}));
  RightNear({60, 90});
  const std::size_t drawn = Doc().entities.size();

  // An arc about (-40, 10) from (60, 10) to (160, 10): one direction.
  RightNear({-40, 10});
  RightNear({60, 10});
  QTest::mouseMove(&View(), Pixel({100, 15}));
  QTest::mouseMove(&View(), Pixel({110, 20}));
  RightNear({160, 10});
  EXPECT_EQ(Doc().entities.size(), drawn);
  ASSERT_FALSE(sink.status.empty());
  EXPECT_EQ(sink.status.back(), "始点と終点が同じです");

  // A line from (160, 10) to (-40, 10).
  MenuItem("線分 (&L)")->trigger();
  const std::size_t beforeLine = Doc().entities.size();
  RightNear({160, 10});
  RightNear({-40, 10});
  ASSERT_EQ(Doc().entities.size(), beforeLine + 1);

  const auto saved = SaveAndRead("ends.jww");
  for (const CDataEnko* arc : Entities<CDataEnko>(*saved)) EXPECT_NE(arc->centreX, -40.0) << "no arc about (-40, 10)";
  const CDataSen& line = *Entities<CDataSen>(*saved).back();
  EXPECT_EQ(line.startX, 160.0);
  EXPECT_EQ(line.startY, 10.0);
  EXPECT_EQ(line.endX, -40.0);
  EXPECT_EQ(line.endY, 10.0);
}

}  // namespace
