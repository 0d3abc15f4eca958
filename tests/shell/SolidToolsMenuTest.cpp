// The solid tools on the offscreen main window: each made current from its
// menu item draws translucent solids with the mouse and keys, and the saved
// drawing holds them.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <cmath>
#include <memory>

#include "document/DrawingLifecycle.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActivation.h"
#include "shell/ShellTestSupport.h"
#include "shell/protocol/MouseListener.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"

namespace {

// Drives a real main window through pixel clicks and key presses, then checks the resulting solids
// twice: in the live document after each tool, and in a second document read back from the saved
// file. Every test starts from emptied settings and a new drawing, with the prompts scripted so
// that no dialog waits for a user. Expected coordinates come from the same pixels turned into
// world points, so they hold whatever the view's scale is. The frame keeps using the prompts
// object, which is therefore declared before it and outlives it.
class SolidToolsMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shelltest::ClearSettings();
    frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    frame->resize(1000, 700);
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    View().setFocus();
  }
  // The frame goes first, so that settings written up to and during its destruction are cleared
  // too.
  void TearDown() override {
    frame.reset();
    shelltest::ClearSettings();
  }

  CTORMELINView& View() { return frame->View(); }
  CTORMELINDoc& Doc() { return frame->Document(); }
  // The text must match the whole menu text, mnemonic included. A missing item ends only this
  // helper, and the test runs on with the previous tool. Focus returns to the view for the keys
  // that follow.
  void Choose(const char* text) {
    QAction* action = shelltest::FindMenuItem(frame->menuBar()->actions(), QString::fromUtf8(text));
    ASSERT_NE(action, nullptr) << text;
    action->trigger();
    View().setFocus();
  }
  // DeviceToWorld converts both values in place.
  GeoPoint2 World(QPoint p) {
    double x = p.x(), y = p.y();
    View().Canvas().DeviceToWorld(x, y);
    return {x, y};
  }
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(&View(), button, {}, p); }
  void Key(Qt::Key key) { QTest::keyClick(&View(), key); }
  // Keeps the document's entity order, on which the tests' indices rely. The pointers belong to
  // the document and are valid only while it lives.
  static std::vector<const CDataSolid*> Solids(const CJwwDoc& doc) {
    std::vector<const CDataSolid*> out;
    for (const auto& e : doc.entities)
      if (auto* s = dynamic_cast<const CDataSolid*>(e.get())) out.push_back(s);
    return out;
  }
  /// The drawing saved and read back.
  std::unique_ptr<CJwwDoc> SavedAndRead() {
    // The scripted prompt hands this path to SaveAs as the user's choice of file.
    prompts.saveAs = (dir / "solids.jww").string();
    EXPECT_TRUE(frame->Lifecycle().SaveAs());
    auto saved = std::make_unique<CJwwDoc>();
    std::string error;
    EXPECT_EQ(saved->ReadJwwFile(prompts.saveAs, &error), 1) << error;
    return saved;
  }

  testsupport::RecordingSink sink;
  shelltest::ScriptedPrompts prompts;
  testsupport::TempDir dir;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(SolidToolsMenuTest, BandBoxEllipseAndPolygonAreSaved) {
  frame->Records.SolidAlpha = 100u << 24;
  Choose("線分 (&M)");
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::AddKeikouLine);
  Click({100, 100});
  Click({300, 100});
  ASSERT_EQ(Solids(Doc()).size(), 1u);

  Choose("四角形 (&B)");
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::AddKeikouBox);
  Click({400, 100});
  QTest::mouseMove(&View(), {500, 150});
  EXPECT_FALSE(View().Overlay().empty());
  Click({600, 200});
  ASSERT_EQ(Solids(Doc()).size(), 2u);

  Choose("円 (&D)");
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::AddKeikouEn);
  Click({100, 300});
  Click({200, 350});
  ASSERT_EQ(Solids(Doc()).size(), 3u);

  Choose("多角形 (&E)");
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::AddPolygon2);
  // Five points are given and one taken back, leaving four corners: two triangles on top of the
  // three earlier solids make 5.
  Click({400, 300});
  Click({600, 300});
  Click({600, 400});
  Click({400, 400});
  Click({450, 350});
  Key(Qt::Key_Escape);  // takes back the fifth point
  Key(Qt::Key_Return);
  ASSERT_EQ(Solids(Doc()).size(), 5u);
  // Undo takes back the polygon's two triangles at once.
  const std::size_t undoLevels = Doc().History().UndoCount();

  const auto saved = SavedAndRead();
  const auto solids = Solids(*saved);
  ASSERT_EQ(solids.size(), 5u);
  // The band runs level, so its ends keep the clicked x and its width shows only in y.
  const GeoPoint2 a = World({100, 100}), b = World({300, 100});
  const double half = (solids[0]->corners[3].y - solids[0]->corners[0].y) / 2;
  EXPECT_GT(half, 0);
  EXPECT_NEAR(solids[0]->corners[0].x, a.x, 1e-9);
  EXPECT_NEAR(solids[0]->corners[1].x, b.x, 1e-9);
  for (const CDataSolid* s : solids) {
    EXPECT_EQ(s->rgb >> 24, 100u);
    EXPECT_EQ(s->penColour, 10);
  }
  EXPECT_EQ(solids[2]->penStyle, 101);
  // For the ellipse, corner 0 holds the centre and corner 1 the half width: pixels 100 and 200
  // give a centre at 150 and a half width of 50, before scaling to world units.
  const GeoPoint2 c = World({100, 300}), d = World({200, 350});
  EXPECT_NEAR(solids[2]->corners[0].x, (c.x + d.x) / 2, 1e-9);
  EXPECT_NEAR(solids[2]->corners[1].x, (d.x - c.x) / 2, 1e-9);
  EXPECT_NEAR(solids[2]->corners[3].x, 6.3, 1e-12);

  Key(Qt::Key_Escape);  // the polygon command at step 0 undoes its fill
  EXPECT_EQ(Solids(Doc()).size(), 3u);
  EXPECT_EQ(Doc().History().UndoCount(), undoLevels - 1);
}

TEST_F(SolidToolsMenuTest, FloodFillFromItsMenuItemIsSaved) {
  const GeoPoint2 p = World({400, 200}), q = World({600, 400});
  {
    CTORMELINDoc::EditScope edit(Doc());
    // The four sides share their end coordinates exactly, which closes the outline.
    Doc().AddEntityWithCurrentPen(std::make_unique<CDataSen>(p.x, p.y, q.x, p.y), 0, 0, 0);
    Doc().AddEntityWithCurrentPen(std::make_unique<CDataSen>(q.x, p.y, q.x, q.y), 0, 0, 0);
    Doc().AddEntityWithCurrentPen(std::make_unique<CDataSen>(q.x, q.y, p.x, q.y), 0, 0, 0);
    Doc().AddEntityWithCurrentPen(std::make_unique<CDataSen>(p.x, q.y, p.x, p.y), 0, 0, 0);
  }
  Choose("流し込み (&F)");
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::AddPolygon);
  EXPECT_EQ(View().CurrentCommand()->GetStep(), 0);
  // The window's corners lie 20 pixels outside the rectangle, so all four lines fall wholly within
  // it.
  Click({380, 180});
  Click({620, 420});
  EXPECT_TRUE(Doc().HasSelection());
  Key(Qt::Key_Return);
  EXPECT_EQ(View().CurrentCommand()->GetStep(), 3);
  Click({500, 300});
  ASSERT_EQ(Solids(Doc()).size(), 2u);
  EXPECT_EQ(sink.progressCaptions.back(), "頂点の検索");

  // Chosen again with the selection in place, the fill starts at the
  // selection step.
  Choose("流し込み (&F)");
  EXPECT_EQ(View().CurrentCommand()->GetStep(), 2);

  const auto saved = SavedAndRead();
  const auto solids = Solids(*saved);
  ASSERT_EQ(solids.size(), 2u);
  double area = 0;
  for (const CDataSolid* s : solids) {
    const auto& c = s->corners;
    // Half the cross product of two edges is a triangle's area, and fabs makes its winding
    // irrelevant. In pixels the 200 by 200 rectangle gives 20000 + 20000 = 40000, with a tolerance
    // of 40.
    area += std::fabs((c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y)) / 2;
  }
  EXPECT_NEAR(area, std::fabs((q.x - p.x) * (q.y - p.y)), 1e-3 * std::fabs((q.x - p.x) * (q.y - p.y)));
}

}  // namespace
