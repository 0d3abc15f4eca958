// Undo and redo on the offscreen main window.  While a command holds a
// picked entity, an undo or redo rebuilds every entity: the pick is dropped
// and the command is back at its first step, so the next click works on the
// rebuilt drawing and never on what was picked before (under the address
// sanitizer a command that kept the old entity fails here).  Undo undoes
// whenever its item is enabled, also while the current command does
// nothing with the Escape that the view gives it first.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <cmath>
#include <functional>

#include "MainWindowFixture.h"
#include "commands/TextCommandSupport.h"
#include "document/DrawingLifecycle.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/CommandActivation.h"
#include "shell/ShellTestSupport.h"
#include "shell/protocol/MouseListener.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

class UndoMenuTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    ShowActive(1000, 700);
  }

  int Step() { return View().CurrentCommand()->GetStep(); }

  CDataSen& AddLine(QPoint a, QPoint b) {
    const GeoPoint2 p = World(a), q = World(b);
    return dynamic_cast<CDataSen&>(*Doc().AddEntity(std::make_unique<CDataSen>(p.x, p.y, q.x, q.y), 0, 0, 0));
  }
  /// A text large enough to be picked, its first corner at the pixel.
  const CDataMoji& AddText(const char* text, QPoint at) {
    const GeoPoint2 p = World(at);
    const double size = std::fabs(World({0, 0}).y - World({0, 30}).y);
    return dynamic_cast<CDataMoji&>(
        *Doc().AddEntity(std::make_unique<CDataMoji>(text, 0, p.x, p.y, size, size, 0.0, 0.0, 0.0), 0, 0, 0));
  }
  QPoint Middle(const CDataMoji& text) {
    const auto c = textcommand::TextCorners(text);
    return Pixel({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
  }
  static bool EndsAt(const CDataSen& line, GeoPoint2 p) {
    return std::hypot(line.startX - p.x, line.startY - p.y) < 1e-9 || std::hypot(line.endX - p.x, line.endY - p.y) < 1e-9;
  }
};

TEST_F(UndoMenuTest, EscapeThatUndoesWhileATextMovesDropsThePick) {
  const CDataMoji& text = AddText("配管", {300, 300});
  const GeoPoint2 textAt{text.startX, text.startY};
  AddLine({500, 200}, {700, 200});  // the change that Escape undoes
  MenuItem("文字 (&T)")->trigger();
  ASSERT_EQ(View().Activation().CurrentKind(), CommandKind::MoveText);

  Click(Middle(text));
  ASSERT_EQ(Step(), 1);
  // A right drag from the line's end asks for point B; Escape there undoes.
  QTest::mousePress(&View(), Qt::RightButton, {}, {500, 200});
  QTest::mouseMove(&View(), {580, 205});
  QTest::mouseRelease(&View(), Qt::RightButton, {}, {580, 205});
  ASSERT_EQ(Step(), 3);
  Key(Qt::Key_Escape);
  ASSERT_EQ(Entities<CDataSen>(Doc()).size(), 0u) << "Escape undid the line";
  EXPECT_EQ(Step(), 0) << "the rebuilt drawing holds no pick";

  Click({400, 500});
  const auto saved = SaveAndRead("escape.jww");
  ASSERT_EQ(Entities<CDataMoji>(*saved).size(), 1u);
  EXPECT_DOUBLE_EQ(Entities<CDataMoji>(*saved)[0]->startX, textAt.x);
  EXPECT_DOUBLE_EQ(Entities<CDataMoji>(*saved)[0]->startY, textAt.y);
  EXPECT_TRUE(Entities<CDataSen>(*saved).empty());
}

TEST_F(UndoMenuTest, RedoWhileATextIsPickedDropsThePick) {
  for (const char* item : {"文字 (&T)", "引出線付文字移動 (&H)"}) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    const CDataMoji& text = AddText("配管", {300, 300});
    const GeoPoint2 textAt{text.startX, text.startY};
    AddLine({500, 200}, {700, 200});
    MenuItem(item)->trigger();
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(Entities<CDataSen>(Doc()).empty());
    ASSERT_TRUE(Doc().History().CanRedo());

    Click(Middle(*Entities<CDataMoji>(Doc())[0]));
    ASSERT_EQ(Step(), 1);
    Key(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Entities<CDataSen>(Doc()).size(), 1u) << "the line is back";
    EXPECT_EQ(Step(), 0);
    Click({400, 500});

    const auto saved = SaveAndRead("redo.jww");
    ASSERT_EQ(Entities<CDataMoji>(*saved).size(), 1u);
    EXPECT_DOUBLE_EQ(Entities<CDataMoji>(*saved)[0]->startX, textAt.x);
    EXPECT_DOUBLE_EQ(Entities<CDataMoji>(*saved)[0]->startY, textAt.y);
    EXPECT_EQ(Entities<CDataSen>(*saved).size(), 1u) << "no leader was drawn";
  }
}

TEST_F(UndoMenuTest, RedoWhileALineOrArcIsPickedDropsThePick) {
  // The corner: lines one and two are picked after the redo, so they meet;
  // the line picked before the redo is left alone.
  AddLine({100, 300}, {300, 300});
  AddLine({400, 100}, {400, 250});
  AddLine({500, 400}, {700, 400});
  StartFromThisDrawing();
  AddLine({500, 100}, {500, 350});
  Key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(View().RunViewCommand(33464));
  Click({600, 400});  // line three
  ASSERT_EQ(Step(), 1);
  MenuItem("やり直す (&R)\tCtrl+Y")->trigger();
  EXPECT_EQ(Step(), 0);
  Click({200, 300});
  Click({400, 200});
  const GeoPoint2 corner{World({400, 300})};
  auto lines = Entities<CDataSen>(Doc());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(EndsAt(*lines[0], corner));
  EXPECT_TRUE(EndsAt(*lines[1], corner));
  EXPECT_DOUBLE_EQ(lines[2]->startX, World({500, 400}).x) << "line three as it was";
  EXPECT_DOUBLE_EQ(lines[3]->endY, World({500, 350}).y) << "the redone line as it was";

  // The arc stretch: the arc picked before the redo is not stretched.
  ASSERT_TRUE(frame->Lifecycle().NewDocument());
  AddLine({100, 600}, {300, 600});
  const GeoPoint2 centre = World({600, 400});
  const double radius = std::fabs(World({0, 0}).x - World({100, 0}).x);
  auto arc = std::make_unique<CDataEnko>(centre.x, centre.y, radius);
  arc->startAngle = 0.0;
  arc->arcAngle = std::acos(-1.0) / 2;
  arc->fullCircle = 0;
  Doc().AddEntity(std::move(arc), 0, 0, 0);
  StartFromThisDrawing();
  AddLine({100, 100}, {300, 100});
  Key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(View().RunViewCommand(33463));
  Click(Pixel({centre.x + radius * std::cos(0.3), centre.y + radius * std::sin(0.3)}));
  ASSERT_EQ(Step(), 1);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Step(), 0);
  Click({600, 200});
  const auto saved = SaveAndRead("arc.jww");
  ASSERT_EQ(Entities<CDataEnko>(*saved).size(), 1u);
  EXPECT_NEAR(Entities<CDataEnko>(*saved)[0]->arcAngle, std::acos(-1.0) / 2, 1e-12);
  EXPECT_EQ(Entities<CDataSen>(*saved).size(), 2u);
}

TEST_F(UndoMenuTest, UndoUndoesWhileACommandThatTakesNoEscapeIsCurrent) {
  // The print tool: a print scale chosen on its page is undone by Ctrl+Z.
  MenuItem("印刷(&P)...")->trigger();
  ASSERT_EQ(View().Activation().CurrentKind(), CommandKind::FilePrinter);
  const double scale = Doc().PrintScale;
  auto* scales = frame->ToolPagesWidget()->Page(ToolPageId::Print)->findChild<QComboBox*>();
  ASSERT_NE(scales, nullptr);
  emit scales->activated(4);
  ASSERT_NE(Doc().PrintScale, scale);
  ASSERT_TRUE(Doc().History().CanUndo());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Doc().PrintScale, scale);

  // The attribute pick (F3) and the pick of several circuits: a line drawn
  // before is undone by the key and by the menu item.
  struct Case {
    const char* name;
    std::function<void()> start;
    CommandKind kind;
    std::function<void()> undo;
  };
  const Case cases[] = {
      {"F3, Ctrl+Z", [this] { Key(Qt::Key_F3); }, CommandKind::GetProperty,
       [this] { Key(Qt::Key_Z, Qt::ControlModifier); }},
      {"circuits, menu item", [this] { MenuItem("複数の回路番号を一括作成 (&M)")->trigger(); },
       CommandKind::AddSunpouMultNoHaisen, [this] { MenuItem("元に戻す (&U)\tCtrl+Z")->trigger(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(View().RunViewCommand(33343));  // the line tool
    AddLine({100, 600}, {300, 600});
    c.start();
    ASSERT_EQ(View().Activation().CurrentKind(), c.kind);
    frame->UpdateCommandStates();
    ASSERT_TRUE(frame->Actions().Find(57643)->isEnabled());
    c.undo();
    EXPECT_TRUE(Entities<CDataSen>(Doc()).empty());
  }
  const auto saved = SaveAndRead("undone.jww");
  EXPECT_EQ(saved->PrintScale, scale);
  EXPECT_TRUE(Entities<CDataSen>(*saved).empty());
}

TEST_F(UndoMenuTest, ALengthWaitingForItsTextPointIsUndoneAndRedoneWhole) {
  // A measured length waits for its text point with no undo step of its
  // own; an undo from the attribute pick (Tab) takes away only it, and
  // the redo brings it back.
  const QPoint a(300, 400);
  const auto measure = [&](QPoint at) {
    MenuItem("長さ (&2)")->trigger();
    Click(at);
    Click(at + QPoint(200, 0));
  };
  measure(a);
  Click(a + QPoint(50, -80));
  const std::size_t placed = Doc().entities.size();
  ASSERT_EQ(placed, 5u);
  measure(a + QPoint(0, 150));
  const std::size_t waiting = Doc().entities.size();
  ASSERT_GT(waiting, placed);
  Key(Qt::Key_Tab);
  ASSERT_EQ(View().Activation().CurrentKind(), CommandKind::GetSunpouKosuuProperty);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Doc().entities.size(), placed) << "only the waiting length is undone";
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Doc().entities.size(), waiting) << "the redo brings the waiting length back";
  EXPECT_FALSE(Doc().History().CanRedo());
  auto saved = SaveAndRead("undone-and-redone.jww");
  EXPECT_EQ(saved->entities.size(), waiting);

  // A redo while a length waits keeps the length, a new change: the line
  // undone before does not come back, and one undo takes the length away.
  ASSERT_TRUE(frame->Lifecycle().NewDocument());
  AddLine({100, 100}, {300, 100});
  Key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(Doc().History().CanRedo());
  measure(a);
  const std::size_t measured = Doc().entities.size();
  ASSERT_GT(measured, 0u);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Doc().entities.size(), measured) << "the undone line stays undone";
  EXPECT_FALSE(Doc().History().CanRedo());
  saved = SaveAndRead("redo-while-waiting.jww");
  EXPECT_EQ(saved->entities.size(), measured);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Doc().entities.empty());
}

TEST_F(UndoMenuTest, APickThatStartsAnEditKeepsTheRedo) {
  // The pick takes the run's or the text's size over into the drawing's
  // text settings (here set apart first): no undo step of its own, so the
  // line undone before can still be redone.
  const QPoint a(300, 300), b(700, 300);
  const auto measure = [&](const char* item) {
    return [this, item, a, b] {
      MenuItem(item)->trigger();
      CToolDlgSunpou_d& duct = frame->Tools().Pages().Sunpou_d;
      duct.Kind.Select(duct.Kind.FindExact("亜鉛鉄板ﾀﾞｸﾄ"));
      duct.Width.Type("500");
      duct.Height.Type("300");
      Click(a);
      Click(b);
    };
  };
  struct Case {
    const char* item;
    std::function<void()> draw;
    Qt::MouseButton button;
  };
  const Case cases[] = {
      {"配管 線分 線伸縮 (&T)", measure("配管 始点・終点指示 (&1)"), Qt::LeftButton},
      {"配管 線分 線消去 (&D)", measure("配管 始点・終点指示 (&1)"), Qt::LeftButton},
      {"ダクト 線分 線伸縮 (&T)", measure("ダクト 始点・終点指示 (&1)"), Qt::LeftButton},
      {"ダクト 線分 線消去 (&D)", measure("ダクト 始点・終点指示 (&1)"), Qt::LeftButton},
      {"配線 線分 線伸縮 (&U)", measure("配線 始点・終点指示 (&1)"), Qt::LeftButton},
      {"配線 線分 線消去 (&E)", measure("配線 始点・終点指示 (&1)"), Qt::LeftButton},
      {"文字 (&T)", [&] { AddText("配管", a); }, Qt::RightButton},  // a copy of the text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    Doc().TextWidth = 9.5;
    c.draw();
    const std::size_t drawn = Doc().entities.size();
    ASSERT_GT(drawn, 0u);
    const QPoint pick = c.button == Qt::RightButton ? Middle(*Entities<CDataMoji>(Doc())[0]) : (a + b) / 2;
    MenuItem(c.item)->trigger();
    AddLine({100, 600}, {300, 600});
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Doc().entities.size(), drawn);
    const std::size_t levels = Doc().History().UndoCount();

    Click(pick, c.button);
    ASSERT_EQ(Step(), 1) << "picked";
    EXPECT_NE(Doc().TextWidth, 9.5) << "the size is taken over";
    EXPECT_EQ(Doc().History().UndoCount(), levels);
    EXPECT_TRUE(Doc().History().CanRedo());
    Key(Qt::Key_Escape);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Doc().entities.size(), drawn + 1) << "the line is redone";
    const auto saved = SaveAndRead("picked.jww");
    EXPECT_EQ(Entities<CDataSen>(*saved).size(), 1u);
  }
}

}  // namespace
