// The editing commands on the offscreen main window: window selection,
// base point, copy and paste placement from their keys and menu items, the
// attribute pick (F3) in the middle of a line, the block mark, and a paste
// between two main windows sharing the copy buffer; every result read back
// from the saved drawing.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

#include "document/CopyBufferFile.h"
#include "document/DrawingLifecycle.h"
#include "model/BlockNumbers.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/CommandActivation.h"
#include "shell/ShellTestSupport.h"
#include "shell/ViewCommands.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

using K = CommandKind;

/// The colour in which selected entities draw.
bool IsHighlight(const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

/// One main window with a new drawing.
struct Window {
  explicit Window(DocumentPrompts& prompts) {
    frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    EXPECT_TRUE(frame->Lifecycle().NewDocument());
    frame->resize(1000, 700);
    frame->show();
  }
  CTORMELINView& View() { return frame->View(); }
  CTORMELINDoc& Doc() { return frame->Document(); }
  std::optional<K> Current() { return View().Activation().CurrentKind(); }
  GeoPoint2 World(QPoint p) {
    double x = p.x(), y = p.y();
    View().Canvas().DeviceToWorld(x, y);
    return {x, y};
  }
  QPoint Pixel(GeoPoint2 p) {
    View().Canvas().WorldToDevice(p.x, p.y);
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
  }
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(&View(), button, {}, p); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&View(), key, modifiers);
  }
  QAction* MenuItem(const char* text) {
    QAction* action = shelltest::FindMenuItem(frame->menuBar()->actions(), QString::fromUtf8(text));
    EXPECT_NE(action, nullptr) << text;
    return action;
  }
  CToolDialogbar& Pages() { return frame->Tools().Pages(); }
  /// The view shows the highlight colour of selected entities within two
  /// pixels of `p`.
  bool HighlightNear(QPoint p) {
    const QImage image = View().ComposedImage();
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        if (IsHighlight(image.pixelColor(p.x() + dx, p.y() + dy))) return true;
      }
    return false;
  }
  /// The picture of the view as it paints itself shows the highlight
  /// colour somewhere in `area`.
  bool HighlightIn(QRect area) {
    const QImage image = View().grab().toImage();
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (IsHighlight(image.pixelColor(x, y))) return true;
    return false;
  }
  /// Saves the drawing under `path` and reads the file back.
  std::unique_ptr<CJwwDoc> SaveAndRead(shelltest::ScriptedPrompts& prompts, const std::string& path) {
    prompts.saveAs = path;
    EXPECT_TRUE(frame->Lifecycle().SaveAs());
    auto saved = std::make_unique<CJwwDoc>();
    std::string error;
    EXPECT_EQ(saved->ReadJwwFile(path, &error), 1) << error;
    return saved;
  }

  std::unique_ptr<CMainFrame> frame;
};

template <class T>
std::vector<const T*> Entities(const CJwwDoc& doc) {
  std::vector<const T*> out;
  for (const auto& e : doc.entities)
    if (auto* t = dynamic_cast<const T*>(e.get())) out.push_back(t);
  return out;
}

/// The name of the definition an insertion shows; "" when it shows none.
std::string Shown(const CJwwDoc& doc, const CDataBlock& insertion) {
  const CDataList* definition = FirstDefinitionNumbered(doc.blocks, insertion.blockNumber);
  return definition ? definition->name : std::string();
}

std::unique_ptr<CDataList> Definition(std::uint32_t number, const std::string& name) {
  auto definition = std::make_unique<CDataList>();
  definition->blockNumber = number;
  definition->name = name;
  definition->members.push_back(std::make_unique<CDataSen>(-5, 0, 5, 0));
  return definition;
}

class EditCommandsMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shelltest::ClearSettings();
    previousBuffer = SetCopyBufferFolderOverride(bufferDir.path().string() + "/");
    main = std::make_unique<Window>(prompts);
    main->frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main->frame.get()));
    main->View().setFocus();
  }
  void TearDown() override {
    main.reset();
    SetCopyBufferFolderOverride(previousBuffer);
    shelltest::ClearSettings();
  }
  CData& AddLine(GeoPoint2 a, GeoPoint2 b) {
    return *main->Doc().AddEntity(std::make_unique<CDataSen>(a.x, a.y, b.x, b.y), 0, 0, 0);
  }
  /// Copies the whole drawing from the origin `base`, chooses this scale
  /// in the edit page's "倍率" list and pastes at the pixel `at`; the
  /// drawing's point there.
  GeoPoint2 CopyAllAndPasteScaled(GeoPoint2 base, const char* scale, QPoint at) {
    Window& w = *main;
    w.Doc().editBaseX = base.x;
    w.Doc().editBaseY = base.y;
    w.Key(Qt::Key_A, Qt::ControlModifier);
    w.Key(Qt::Key_C, Qt::ControlModifier);
    QComboBox* scales = nullptr;
    for (QComboBox* combo : w.frame->ToolPagesWidget()->Page(ToolPageId::Edit)->findChildren<QComboBox*>())
      if (combo->findText(QString::fromUtf8(scale)) >= 0) scales = combo;
    EXPECT_NE(scales, nullptr) << scale;
    if (scales) {
      const int item = scales->findText(QString::fromUtf8(scale));
      scales->setCurrentIndex(item);
      emit scales->activated(item);  // as a choice from the list
    }
    w.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Current(), K::EditPaste);
    w.Click(at);
    return w.World(at);
  }

  testsupport::TempDir bufferDir;
  testsupport::TempDir saveDir;
  std::string previousBuffer;
  testsupport::RecordingSink sink;
  shelltest::ScriptedPrompts prompts;
  std::unique_ptr<Window> main;
};

TEST_F(EditCommandsMenuTest, SelectionBasePointCopyAndPastePlacementAreSaved) {
  Window& w = *main;
  const GeoPoint2 a = w.World({300, 300});
  const GeoPoint2 b = w.World({340, 300});
  AddLine(a, b);
  AddLine(w.World({300, 500}), w.World({340, 500}));
  w.Doc().ResetHistory();

  // Ctrl+H: a window around the first line selects it and puts the edit
  // origin at the window's centre.
  w.Key(Qt::Key_H, Qt::ControlModifier);
  ASSERT_EQ(w.Current(), K::EditSelectArea);
  w.Click({280, 280});
  w.Click({360, 320});
  ASSERT_TRUE(w.Doc().entities[0]->selected);
  EXPECT_FALSE(w.Doc().entities[1]->selected);
  const GeoPoint2 c1 = w.World({280, 280}), c2 = w.World({360, 320});
  EXPECT_DOUBLE_EQ(w.Doc().editBaseX, (c1.x + c2.x) * 0.5);
  EXPECT_DOUBLE_EQ(w.Doc().editBaseY, (c1.y + c2.y) * 0.5);

  // The base point from its menu item: a right click on the line's start
  // makes it the origin, and the window selection comes back at its step.
  w.MenuItem("基準点の設定 (&B)\tCtrl+B")->trigger();
  ASSERT_EQ(w.Current(), K::EditBasePoint);
  w.Click({302, 302}, Qt::RightButton);
  EXPECT_DOUBLE_EQ(w.Doc().editBaseX, a.x);
  EXPECT_DOUBLE_EQ(w.Doc().editBaseY, a.y);
  EXPECT_EQ(w.Current(), K::EditSelectArea);
  EXPECT_EQ(w.View().Commands().Get(K::EditSelectArea).GetStep(), 2);
  ASSERT_TRUE(w.Doc().entities[0]->selected) << "the selection stays for the copy";

  // Copy, then paste with scale 2 and rotation 90 at a click.
  w.Key(Qt::Key_C, Qt::ControlModifier);
  w.Pages().Edit.ScaleX = w.Pages().Edit.ScaleY = 2;
  w.Pages().Edit.RotationDeg = 90;
  w.Key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(w.Current(), K::EditPaste);
  QTest::mouseMove(&w.View(), {480, 380});
  // The contents follow the cursor, drawn highlighted: the line, doubled
  // and turned upwards from the cursor.
  EXPECT_FALSE(w.HighlightNear({480, 420}));
  EXPECT_TRUE(w.HighlightNear({480, 340}));
  w.Click({500, 400});
  const GeoPoint2 p = w.World({500, 400});
  ASSERT_EQ(w.Doc().entities.size(), 3u);
  EXPECT_EQ(w.Doc().History().UndoCount(), 2u) << "one undo level for the placement";

  // While pasting the menu item is disabled, yet Ctrl+B sets the origin
  // and hands back to the paste, which places again.
  w.frame->UpdateCommandStates();
  EXPECT_FALSE(w.frame->Actions().Find(57638)->isEnabled());
  w.Key(Qt::Key_B, Qt::ControlModifier);
  ASSERT_EQ(w.Current(), K::EditBasePoint);
  w.Click({600, 200});
  EXPECT_EQ(w.Current(), K::EditPaste);
  EXPECT_DOUBLE_EQ(w.Doc().editBaseX, w.World({600, 200}).x);
  w.Click({700, 400});
  EXPECT_EQ(w.Doc().entities.size(), 4u);

  const auto saved = w.SaveAndRead(prompts, (saveDir / "pasted.jww").string());
  const auto lines = Entities<CDataSen>(*saved);
  ASSERT_EQ(lines.size(), 4u);
  // The start lies on the origin of the copy: it comes to the click; the
  // end, 40 pixels to the right of it, doubled and turned upwards.
  const CDataSen& pasted = *lines[2];
  EXPECT_NEAR(pasted.startX, p.x, 1e-9);
  EXPECT_NEAR(pasted.startY, p.y, 1e-9);
  EXPECT_NEAR(pasted.endX, p.x, 1e-9);
  EXPECT_NEAR(pasted.endY, p.y + 2 * (b.x - a.x), 1e-9);
  EXPECT_NEAR(lines[3]->startX, w.World({700, 400}).x, 1e-9);
}

TEST_F(EditCommandsMenuTest, F3MidLineGivesTheNextLineThePickedPenAndLayer) {
  Window& w = *main;
  CData& red = AddLine(w.World({200, 200}), w.World({400, 200}));
  red.layerGroup = 2, red.layer = 3, red.penColour = 2, red.penStyle = 4, red.penWidth = 7;

  w.MenuItem("線分 (&L)")->trigger();
  w.Click({100, 400});
  // From the menu item, on empty paper: nothing is taken, the line goes on.
  w.MenuItem("属性取得(線色・線種・レイヤ) (&G)\tF3")->trigger();
  ASSERT_EQ(w.Current(), K::GetProperty);
  w.Click({700, 600});
  ASSERT_EQ(w.Current(), K::AddSen);
  EXPECT_EQ(w.View().Commands().Get(K::AddSen).GetStep(), 1);

  // F3, a click on the red line: its pen and layer, and the line command
  // at its second point again.
  w.Key(Qt::Key_F3);
  ASSERT_EQ(w.Current(), K::GetProperty);
  w.Click({300, 201});
  ASSERT_EQ(w.Current(), K::AddSen);
  EXPECT_EQ(w.View().Commands().Get(K::AddSen).GetStep(), 1);
  EXPECT_EQ(w.Doc().WriteLayerGroup(), 2);
  EXPECT_EQ(w.Doc().WriteLayer(), 3);
  w.Click({150, 500});

  const auto saved = w.SaveAndRead(prompts, (saveDir / "picked.jww").string());
  const auto lines = Entities<CDataSen>(*saved);
  ASSERT_EQ(lines.size(), 2u);
  const CDataSen& drawn = *lines[1];
  EXPECT_DOUBLE_EQ(drawn.startX, w.World({100, 400}).x);
  EXPECT_DOUBLE_EQ(drawn.endY, w.World({150, 500}).y);
  EXPECT_EQ(drawn.layerGroup, 2);
  EXPECT_EQ(drawn.layer, 3);
  EXPECT_EQ(drawn.penColour, 2);
  EXPECT_EQ(drawn.penStyle, 4);
  EXPECT_EQ(drawn.penWidth, 7);
}

TEST_F(EditCommandsMenuTest, BlockMarkPlacesTheChosenBlockAndRefusesAMissingOne) {
  Window& w = *main;
  w.Doc().blocks.push_back(Definition(0, "valve"));
  w.Doc().ResetHistory();
  // No menu item or key carries the command: its number, as its tool
  // button would.
  ASSERT_TRUE(w.View().RunViewCommand(33358));
  ASSERT_EQ(w.Current(), K::AddMark);

  for (const int number : {-1, 5}) {
    SCOPED_TRACE(number);
    w.frame->Records.CurrentBlockNumber = number;
    sink.messages.clear();
    w.Click({400, 300});
    EXPECT_TRUE(w.Doc().entities.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("参照データがありません。"), std::string::npos);
  }
  EXPECT_FALSE(w.Doc().IsModified());

  w.frame->Records.CurrentBlockNumber = 0;
  w.Pages().Edit.RotationDeg = 90;
  QTest::mouseMove(&w.View(), {380, 320});
  // The valve's line, turned upright, drawn highlighted through the cursor.
  EXPECT_TRUE(w.HighlightNear({380, 320}));
  EXPECT_FALSE(w.HighlightNear({392, 320}));
  w.Click({400, 300});
  ASSERT_EQ(w.Doc().entities.size(), 1u);

  const auto saved = w.SaveAndRead(prompts, (saveDir / "mark.jww").string());
  const auto insertions = Entities<CDataBlock>(*saved);
  ASSERT_EQ(insertions.size(), 1u);
  EXPECT_EQ(Shown(*saved, *insertions[0]), "valve");
  EXPECT_DOUBLE_EQ(insertions[0]->insertX, w.World({400, 300}).x);
  EXPECT_DOUBLE_EQ(insertions[0]->insertY, w.World({400, 300}).y);
  EXPECT_NEAR(insertions[0]->angle, 3.1415926535898 / 2, 1e-12);
}

TEST_F(EditCommandsMenuTest, PreviewsLeaveTheScreenWhenTheirCommandEndsAndOnRedraw) {
  Window& w = *main;
  // The paper fitted to the window, as a redraw leaves it.
  w.MenuItem("再描画 (&D)")->trigger();
  const GeoPoint2 a = w.World({300, 300});
  AddLine(a, w.World({340, 300}));
  w.Doc().blocks.push_back(Definition(0, "valve"));
  w.Doc().AddEntity(std::make_unique<CDataBlock>(), 0, 0, 0);
  w.Doc().editBaseX = a.x;
  w.Doc().editBaseY = a.y;
  w.frame->Records.CurrentBlockNumber = 0;
  // Where the previews show with the cursor at (700, 500): the copied
  // line runs to the right of it, the valve lies across it.
  const QRect around(680, 490, 80, 20);

  const auto paste = [&] {
    w.Key(Qt::Key_A, Qt::ControlModifier);
    w.Key(Qt::Key_C, Qt::ControlModifier);
    w.Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(w.Current(), K::EditPaste);
  };
  const auto mark = [&] {
    ASSERT_TRUE(w.View().RunViewCommand(33358));
    ASSERT_EQ(w.Current(), K::AddMark);
  };
  struct Case {
    const char* name;
    std::function<void()> start;
    const char* end;
  };
  for (const Case& c :
       {Case{"paste, another tool", paste, "線分 (&L)"}, Case{"paste, redraw", paste, "再描画 (&D)"},
        Case{"block mark, another tool", mark, "四角形 (&R)"}, Case{"block mark, redraw", mark, "再描画 (&D)"}}) {
    SCOPED_TRACE(c.name);
    c.start();
    QTest::mouseMove(&w.View(), {600, 400});
    QTest::mouseMove(&w.View(), {700, 500});
    ASSERT_TRUE(w.HighlightIn(around)) << "the preview follows the cursor";
    w.MenuItem(c.end)->trigger();
    EXPECT_FALSE(w.HighlightIn(around));
  }
  // Nothing of the previews was placed.
  const auto saved = w.SaveAndRead(prompts, (saveDir / "previewed.jww").string());
  EXPECT_EQ(saved->entities.size(), 2u);
}

TEST_F(EditCommandsMenuTest, APasteFromAnotherWindowAddsItsBlocksOnce) {
  // The first window copies an insertion of its "door".
  Window& from = *main;
  from.Doc().blocks.push_back(Definition(0, "door"));
  auto insertion = std::make_unique<CDataBlock>();
  insertion->blockNumber = 0;
  from.Doc().AddEntity(std::move(insertion), 0, 0, 0);
  from.Key(Qt::Key_A, Qt::ControlModifier);
  from.Key(Qt::Key_C, Qt::ControlModifier);

  // The second window, with a block of its own under the same number,
  // pastes it twice.
  Window to(prompts);
  to.Doc().blocks.push_back(Definition(0, "own"));
  to.Doc().AddEntity(std::make_unique<CDataBlock>(), 0, 0, 0);
  to.Doc().ResetHistory();
  to.MenuItem("貼り付け (&P)\tCtrl+V")->trigger();
  ASSERT_EQ(to.Current(), K::EditPaste);
  to.Click({300, 300});
  to.Click({500, 300});
  EXPECT_EQ(to.Doc().blocks.size(), 2u) << "the definition is added once";

  const auto saved = to.SaveAndRead(prompts, (saveDir / "other.jww").string());
  const auto insertions = Entities<CDataBlock>(*saved);
  ASSERT_EQ(insertions.size(), 3u);
  EXPECT_EQ(Shown(*saved, *insertions[0]), "own");
  EXPECT_EQ(Shown(*saved, *insertions[1]), "door");
  EXPECT_EQ(Shown(*saved, *insertions[2]), "door");
  EXPECT_EQ(saved->blocks.size(), 2u);
  EXPECT_DOUBLE_EQ(insertions[2]->insertX, to.World({500, 300}).x);
}

TEST_F(EditCommandsMenuTest, AFullEllipsePastedMirroredIsSavedWhole) {
  // An ellipse of flatness 0.7111 pasted with "倍率" -1 , 1: the copy is
  // the whole ellipse, reflected about the origin of the copy.
  Window& w = *main;
  const GeoPoint2 c = w.World({300, 300});
  auto ellipse = std::make_unique<CDataEnko>(c.x, c.y, 45);
  ellipse->flatness = 0.7111;
  w.Doc().AddEntity(std::move(ellipse), 0, 0, 0);
  const GeoPoint2 base{c.x - 15, c.y - 42};
  const GeoPoint2 p = CopyAllAndPasteScaled(base, "-1 , 1", {600, 400});
  ASSERT_EQ(w.Pages().Edit.ScaleX, -1);

  const auto saved = w.SaveAndRead(prompts, (saveDir / "ellipse.jww").string());
  const auto arcs = Entities<CDataEnko>(*saved);
  ASSERT_EQ(arcs.size(), 2u);
  const CDataEnko& pasted = *arcs[1];
  EXPECT_NEAR(pasted.centreX, p.x - 15, 1e-9);
  EXPECT_NEAR(pasted.centreY, p.y + 42, 1e-9);
  EXPECT_NEAR(pasted.radius, 45, 1e-9);
  EXPECT_NEAR(pasted.flatness, 0.7111, 1e-9);
  EXPECT_NEAR(pasted.arcAngle, kGeoFullTurn, 1e-9);
  EXPECT_NEAR(std::sin(pasted.tiltAngle), 0, 1e-9) << "the axes stay upright";
  EXPECT_EQ(pasted.fullCircle, 1);
}

TEST_F(EditCommandsMenuTest, ATextPastedMirroredRunsBackwardsAndAWindowPicksIt) {
  // "便所" 200 wide, pasted with "倍率" -1 , 1: start and end are both
  // reflected, so the text runs from its start to the left (180°).
  Window& w = *main;
  const GeoPoint2 a = w.World({300, 300});
  w.Doc().AddEntity(std::make_unique<CDataMoji>("便所", 0, a.x, a.y, 100, 100, 0, 0, 0), 0, 0, 0);
  ASSERT_NEAR(Entities<CDataMoji>(w.Doc())[0]->endX, a.x + 200, 1e-9);
  const GeoPoint2 p = CopyAllAndPasteScaled({a.x - 410, a.y + 620}, "-1 , 1", {600, 400});
  ASSERT_EQ(w.Pages().Edit.ScaleX, -1);

  const auto saved = w.SaveAndRead(prompts, (saveDir / "text.jww").string());
  const auto texts = Entities<CDataMoji>(*saved);
  ASSERT_EQ(texts.size(), 2u);
  const CDataMoji& pasted = *texts[1];
  double endX = 0, endY = 0;
  pasted.FileEndPoint(&endX, &endY);  // as the file holds it
  EXPECT_NEAR(pasted.startX, p.x - 410, 1e-9);
  EXPECT_NEAR(pasted.startY, p.y - 620, 1e-9);
  EXPECT_NEAR(endX, p.x - 610, 1e-9);
  EXPECT_NEAR(endY, p.y - 620, 1e-9);
  EXPECT_NEAR(pasted.angle, 180, 1e-9);
  EXPECT_EQ(pasted.sizeX, 100);
  EXPECT_EQ(pasted.sizeY, 100);

  // A window just around the two points (Ctrl+H, two clicks) picks the
  // pasted text and nothing else.
  w.Key(Qt::Key_H, Qt::ControlModifier);
  ASSERT_EQ(w.Current(), K::EditSelectArea);
  const QPoint start = w.Pixel({p.x - 410, p.y - 620}), end = w.Pixel({p.x - 610, p.y - 620});
  ASSERT_GT(start.x() - end.x(), 12) << "the text is wider than the window's margins";
  w.Click({end.x() - 3, end.y() - 3});
  w.Click({start.x() + 3, start.y() + 3});
  const auto inDrawing = Entities<CDataMoji>(w.Doc());
  ASSERT_EQ(inDrawing.size(), 2u);
  EXPECT_EQ(inDrawing[0]->selected, 0);
  EXPECT_EQ(inDrawing[1]->selected, 1);
}

}  // namespace
