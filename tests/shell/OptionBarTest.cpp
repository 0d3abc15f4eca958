// The option bar in the main window: each tool's menu command shows its
// family's pages and hides the others, the pages fit a narrow window, the
// pages take what the commands ask of them, and the pipe page's colour
// button reaches the view.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "FakeViewFrame.h"
#include "document/DrawingLifecycle.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/ShellTestSupport.h"
#include "shell/ViewCommands.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "takeoff/CommandAddSunpouE1.h"
#include "takeoff/CommandAddSunpou_d.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

const std::vector<ToolPageId> kAllPages = {
    ToolPageId::Edit,          ToolPageId::Pen,     ToolPageId::Moji,   ToolPageId::Sunpou,
    ToolPageId::SunpouDuct,    ToolPageId::SunpouDuctFitting, ToolPageId::Print, ToolPageId::Brush,
    ToolPageId::Sen,           ToolPageId::Sikaku,  ToolPageId::SunpouMenseki, ToolPageId::Enko,
    ToolPageId::Kosuu,         ToolPageId::Kosuu2,  ToolPageId::SunpouHaisen};

class OptionBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shelltest::ClearSettings();
    frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    frame->SetFrameDialogs(&dialogs);
    frame->SetViewDialogs(&viewDialogs);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    frame->show();
  }
  void TearDown() override {
    frame.reset();
    shelltest::ClearSettings();
  }
  /// Runs a command as its menu item or button does.
  void Run(int command) {
    QAction* action = frame->Actions().Find(command);
    if (!action) {
      ASSERT_TRUE(frame->OnCommand(command)) << command;
      return;
    }
    ASSERT_TRUE(action->isEnabled()) << command;
    action->trigger();
  }
  /// The first colour button of a page (with a name: that one).
  SwatchButton* ColourButton(ToolPageId id, const char* name = nullptr) const {
    for (QWidget* child : frame->ToolPagesWidget()->Page(id)->findChildren<QWidget*>())
      if (auto* swatch = dynamic_cast<SwatchButton*>(child); swatch && (!name || swatch->objectName() == name))
        return swatch;
    return nullptr;
  }
  /// The page widgets that are visible, in the order of `kAllPages`.
  std::vector<ToolPageId> VisiblePages() const {
    std::vector<ToolPageId> visible;
    for (ToolPageId id : kAllPages)
      if (PageWidget* page = frame->ToolPagesWidget()->Page(id); page && page->isVisible()) visible.push_back(id);
    return visible;
  }

  /// Types a text into a list field of a page, as the user does.
  void TypeInto(ToolPageId id, const char* field, const char* text) {
    auto* combo = frame->ToolPagesWidget()->Page(id)->findChild<FlatCombo*>(QString::fromUtf8(field));
    ASSERT_NE(combo, nullptr) << field;
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QString::fromUtf8(text));
  }
  /// The takeoff dimensions of the drawing saved and read back.
  std::vector<CDataSunpou> SavedDimensions() {
    prompts.saveAs = (dir / "runs.jww").string();
    EXPECT_TRUE(frame->Lifecycle().SaveAs());
    CTORMELINDoc saved;
    EXPECT_EQ(saved.ReadJwwFile(prompts.saveAs), 1);
    std::vector<CDataSunpou> dims;
    for (const auto& entity : saved.entities)
      if (const auto* dim = dynamic_cast<const CDataSunpou*>(entity.get())) dims.push_back(*dim);
    return dims;
  }

  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  shelltest::ScriptedPrompts prompts;
  shelltest::ScriptedDialogs dialogs;
  shelltest::ScriptedViewDialogs viewDialogs;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(OptionBarTest, EachToolCommandShowsExactlyItsFamilysPages) {
  using P = ToolPageId;
  struct Case {
    int command;
    std::vector<ToolPageId> pages;  // in the order of kAllPages
  };
  const Case cases[] = {
      {33343, {P::Pen, P::Sen}},                     // 線分
      {33346, {P::Pen, P::Sikaku}},                  // 四角形
      {33474, {P::Pen, P::Enko}},                    // 円弧
      {33331, {P::Moji}},                            // 文字
      {33401, {P::Brush, P::Sen}},                   // solid line
      {33402, {P::Brush, P::Sikaku}},                // solid rectangle
      {33413, {P::Brush}},                           //
      {33411, {}},                                   // 流し込み
      {33460, {P::Sunpou}},                          // pipe line stretch
      {33461, {P::SunpouHaisen}},                    // wiring line stretch
      {118, {P::Edit, P::Pen}},                      // 範囲選択
      {33023, {P::Sunpou}},                          // pipe takeoff
      {33076, {P::SunpouDuct}},                      // duct takeoff
      {33077, {P::SunpouDuctFitting}},               // duct fittings
      {33089, {P::SunpouHaisen}},                    // wiring takeoff
      {33478, {P::Kosuu}},                           // 個数
      {33479, {P::Kosuu2}},                          // 長さ
      {33444, {P::Sikaku, P::SunpouMenseki}},        // 横×縦
      {33457, {P::Brush, P::SunpouMenseki}},         // 多角形
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Run(c.command);
    EXPECT_EQ(VisiblePages(), c.pages);
  }
  // The line page was reset by its command: its fields show "(無指定)".
  CToolDlgSen& line = frame->Tools().Pages().Sen;
  line.LengthField.list.Type("500");
  line.OnLength(FieldEvent::FocusLost);
  ASSERT_TRUE(line.LengthSet());
  Run(33343);
  EXPECT_FALSE(line.LengthSet());
}

TEST_F(OptionBarTest, EveryPageShowsAllItsControlsWholeInsideANarrowWindow) {
  struct Case {
    int command;
    const char* tool;
    bool oneRowAtFullWidth;  // the shown pages need no second row at 1280 pixels
  };
  const Case cases[] = {
      {118, "範囲選択", true},  {33331, "文字", true},      {33343, "線分", true},     {33346, "四角形", true},
      {33474, "円弧", true},    {33413, "塗り", true},      {33401, "塗り線分", true}, {33402, "塗り四角形", true},
      {33382, "印刷", true},    {33023, "配管", true},      {33076, "ダクト", true},   {33077, "ダクト付属品", false},
      {33089, "配線", false},   {33478, "個数", false},     {33479, "長さ", true},     {33444, "横×縦", true},
      {33457, "多角形", false},
  };
  // The rectangle of a widget in the main window.
  const auto inFrame = [this](const QWidget* widget) {
    return QRect(widget->mapTo(frame.get(), QPoint(0, 0)), widget->size());
  };
  const auto text = [](const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  };
  // Every visible control of the shown pages and the dock's buttons lie
  // inside the window; with `oneRow`, the controls stand in one row.
  const auto expectAllShown = [&](bool oneRow) {
    // The bar takes the height its pages need at the window's width.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    const QRect window = frame->rect();
    const QRect dock = inFrame(frame->ToolDialogBar);

    std::vector<QAbstractButton*> dockButtons;
    for (auto* button : frame->ToolDialogBar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
      if (button->isVisible()) dockButtons.push_back(button);
    EXPECT_FALSE(dockButtons.empty());
    for (QAbstractButton* button : dockButtons)
      EXPECT_TRUE(window.contains(inFrame(button))) << "dock button " << text(inFrame(button));

    std::vector<QWidget*> controls;
    for (ToolPageId id : VisiblePages())
      for (QWidget* control : frame->ToolPagesWidget()->Page(id)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible()) controls.push_back(control);
    ASSERT_FALSE(controls.empty());
    int firstRowBottom = window.bottom(), lowestTop = 0;
    for (QWidget* control : controls) {
      const QRect r = inFrame(control);
      const std::string name = control->metaObject()->className() + std::string(" ") +
                               control->property("text").toString().toStdString();
      EXPECT_TRUE(window.contains(r) && dock.contains(r)) << name << " at " << text(r) << " in " << text(dock);
      // A label's text fits it; no control covers another or a label's
      // text.
      QRect shown = r;
      if (auto* label = qobject_cast<QLabel*>(control)) {
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(textWidth, label->contentsRect().width()) << name;
        shown.setWidth(label->contentsRect().left() + textWidth);
      }
      // A list shows its widest item whole.
      if (auto* list = dynamic_cast<FlatCombo*>(control)) {
        EXPECT_LE(list->WidthForWidestItem(), list->width()) << name << " " << list->currentText().toStdString();
      }
      for (QWidget* other : controls)
        if (other != control && !qobject_cast<QLabel*>(other) && shown.intersects(inFrame(other)))
          ADD_FAILURE() << name << " at " << text(shown) << " meets " << other->metaObject()->className() << " at "
                        << text(inFrame(other));
      firstRowBottom = std::min(firstRowBottom, r.bottom());
      lowestTop = std::max(lowestTop, r.top());
    }
    if (oneRow) {
      EXPECT_LT(lowestTop, firstRowBottom) << "a second row";
    }
  };
  for (const QSize size : {QSize(1024, 768), QSize(1280, 900)}) {
    frame->resize(size);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(size.width()) + " " + c.tool);
      Run(c.command);
      EXPECT_EQ(frame->size(), size);
      expectAllShown(size.width() == 1280 && c.oneRowAtFullWidth);
    }
  }
  // Narrowing the window wraps the page shown.
  SCOPED_TRACE("narrowed");
  Run(33076);
  frame->resize(1024, 768);
  expectAllShown(false);
}

TEST_F(OptionBarTest, TheWiringCommandTakesTheTemplatesCodesAndThePipeCommandItsWorkForm) {
  // A picked wiring run's codes: a run on one circuit in cable 20100.
  frame->Records.WiringTemplate.text.curveNumber = 0x10A44E84;
  frame->Records.WiringTemplate.line.curveNumber = 0x00012774;
  Run(33089);
  const CToolDlgSunpouHaisen& wiring = frame->Tools().Pages().SunpouHaisen;
  ASSERT_GE(wiring.Cable.Selected(), 0);
  EXPECT_EQ(wiring.Cable.ItemData(wiring.Cable.Selected()) & 0xFFFF, 20100);
  EXPECT_EQ(frame->Records.WiringAttributes.MojiHabaGroupNo & 0xFFFF, 20100u);

  // The duct command keeps the detail of the duct record's sub-item colour.
  frame->Records.DuctAttributes.SenColorIndex = 250;
  Run(33076);
  EXPECT_EQ(frame->Tools().Pages().Sunpou_d.Lists.Swatch, 160);
  EXPECT_EQ(frame->Records.DuctAttributes.SenColorIndex, 250);
}

TEST_F(OptionBarTest, ASelectionEnablesTheEditPagesButtonAndThePenColourShowsOnBothPages) {
  auto line = std::make_unique<CDataSen>(0, 0, 10, 0);
  line->selected = 1;
  frame->Document().AddEntity(std::move(line), 0, 0, 0);
  frame->UpdateSelectByAttributeButton(true);
  EXPECT_TRUE(frame->Tools().Pages().Edit.SelectByAttributeEnabled);
  frame->UpdateSelectByAttributeButton(false);
  EXPECT_FALSE(frame->Tools().Pages().Edit.SelectByAttributeEnabled);

  // The pen page's colour button opens the chooser; both pages show it.
  viewDialogs.chosenColour = 5;
  Run(33413);  // the brush page
  SwatchButton* brushColour = ColourButton(ToolPageId::Brush);
  ASSERT_NE(brushColour, nullptr);
  QTest::mouseClick(brushColour, Qt::LeftButton);
  EXPECT_EQ(frame->Records.PenTemplate().penColour, 5);
  EXPECT_EQ(brushColour->ShownColorNo(), 5);
  SwatchButton* penColour = ColourButton(ToolPageId::Pen);
  ASSERT_NE(penColour, nullptr);
  EXPECT_EQ(penColour->ShownColorNo(), 5);
}

TEST_F(OptionBarTest, ThePipePagesColourButtonChoosesThePipeLineColour) {
  Run(33023);
  SwatchButton* button = ColourButton(ToolPageId::Sunpou, "ColourButton");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  frame->Records.PipeAttributes.SenColorNo = "142\n";
  viewDialogs.chosenColour = 7;
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(viewDialogs.shownColour, 142);
  EXPECT_EQ(frame->Records.PipeAttributes.SenColorNo, "7");
  EXPECT_FALSE(button->ShownName().isEmpty());
  // Cancel leaves the colour as it was.
  viewDialogs.chosenColour.reset();
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(frame->Records.PipeAttributes.SenColorNo, "7");
}

TEST_F(OptionBarTest, RunsTakeTheSizesAndCircuitsChosenOnTheirPagesIntoTheSavedFile) {
  // A duct of the size typed on the duct page.
  Run(33076);
  TypeInto(ToolPageId::SunpouDuct, "Width", "400");
  TypeInto(ToolPageId::SunpouDuct, "Height", "200");
  auto& duct = frame->View().Commands().Get<CommandAddSunpou_d>();
  ASSERT_NE(duct.AddDuctSunpouFromLine(CDataSen(0, 0, 1000, 0), ""), nullptr);
  EXPECT_EQ(frame->Records.PenNumberTable.GetName(1040020000u), "400×200");

  // Wiring runs on circuits 3 and 7: one dimension and one undo step each.
  Run(33089);
  std::array<std::uint16_t, 256> flags{};
  flags[3] = flags[7] = 1;
  frame->Tools().Pages().SunpouHaisen.ApplyCircuitDialog(flags, 0);
  const std::size_t steps = frame->Document().History().UndoCount();
  auto& wiring = frame->View().Commands().Get<CommandAddSunpouE1>();
  ASSERT_NE(wiring.AddWiringSunpouFromLine(CDataSen(0, 100, 1000, 100), ""), nullptr);
  EXPECT_EQ(frame->Document().History().UndoCount(), steps + 2);

  const std::vector<CDataSunpou> saved = SavedDimensions();
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].line.curveNumber, 1040020000u);
  EXPECT_EQ(saved[0].points[0].curveNumber, 32001u);
  EXPECT_EQ((saved[1].text.curveNumber >> 20) & 0xFF, 3u);
  EXPECT_EQ((saved[2].text.curveNumber >> 20) & 0xFF, 7u);
}

}  // namespace
