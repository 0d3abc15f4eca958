// The editing commands: window selection with the edit origin, base point,
// paste placement, attribute pick and block placing.
#include <gtest/gtest.h>

#include "CommandDriver.h"
#include <cmath>

#include "commands/CommandAddMark.h"
#include "commands/CommandAddSen.h"
#include "commands/CommandEditBasePoint.h"
#include "commands/CommandEditPaste.h"
#include "commands/CommandEditSelectArea.h"
#include "commands/CommandGetProperty.h"
#include "geometry/palette/TDPalette.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CopyBuffer.h"
#include "model/TakeoffCodes.h"

namespace {

namespace edit_commands_test {
using namespace commandtest;

class EditCommandsTest : public ::testing::Test, public Driver {
 protected:
  CData& AddLine(double x1, double y1, double x2, double y2) {
    return *doc.AddEntity(std::make_unique<CDataSen>(x1, y1, x2, y2), 0, 0, 0);
  }
  /// A right press at (x, y) released `dx`, `dy` pixels away.
  void RightDragBy(MouseListener& c, double x, double y, int dx, int dy) {
    c.OnRButtonDown(mouse_flags::kRButton, Px(x), Py(y));
    c.OnMouseMove(mouse_flags::kRButton, Px(x) + dx, Py(y) + dy);
    c.OnRButtonUp(0, Px(x) + dx, Py(y) + dy);
  }
};

TEST_F(EditCommandsTest, WindowSelectionSelectsInsideAndCentresTheEditOrigin) {
  CommandEditSelectArea select(&host, &canvas);
  select.Begin();
  CData& a = AddLine(10, 10, 90, 10);
  CData& b = AddLine(10, 40, 90, 40);
  CData& outside = AddLine(200, 0, 300, 0);
  doc.editBaseX = 7, doc.editBaseY = 8;

  // A window over nothing: no selection, the origin stays, step 2 all the same.
  Left(select, -300, -300);
  Move(select, -250, -280);
  ASSERT_EQ(host.overlay.polylines.size(), 1u);
  EXPECT_EQ(host.overlay.polylines[0].pointsPx.size(), 5u);
  Left(select, -250, -280);
  EXPECT_EQ(select.GetStep(), 2);
  EXPECT_FALSE(doc.HasSelection());
  EXPECT_EQ(doc.editBaseX, 7);
  EXPECT_EQ(doc.editBaseY, 8);

  select.OnKeyDown(vkey::kEscape, 1, 0);
  EXPECT_EQ(select.GetStep(), 0);
  Left(select, 0, 0);
  Left(select, 100, 50);
  EXPECT_EQ(select.GetStep(), 2);
  EXPECT_TRUE(a.selected && b.selected);
  EXPECT_FALSE(outside.selected);
  EXPECT_EQ(doc.editBaseX, 50);
  EXPECT_EQ(doc.editBaseY, 25);
  EXPECT_TRUE(tools.pages.Edit.SelectByAttributeEnabled);

  // Step 2: a left click on a selected line deselects it, a right click on
  // a text toggles it.
  Left(select, 50, 10);
  EXPECT_FALSE(a.selected);
  EXPECT_TRUE(b.selected);
  CData& text = *doc.AddEntity(std::make_unique<CDataMoji>("AB", 0, 0, -100, 10, 10, 0.0, 0, 0), 0, 0, 0);
  Right(select, 5, -95);
  EXPECT_TRUE(text.selected);
  Right(select, 5, -95);
  EXPECT_FALSE(text.selected);
  EXPECT_EQ(select.GetStep(), 2);

  // Escape at step 2 keeps the selection and undoes nothing.
  const std::size_t count = doc.entities.size();
  select.OnKeyDown(vkey::kEscape, 1, 0);
  EXPECT_EQ(select.GetStep(), 0);
  EXPECT_TRUE(b.selected);
  EXPECT_EQ(doc.entities.size(), count);
}

TEST_F(EditCommandsTest, RightDragsAtStepTwoMoveTheEditOrigin) {
  CommandEditSelectArea select(&host, &canvas);
  select.Begin();
  AddLine(10, 10, 90, 10);
  select.SetStep(2);
  // Upwards from an end point: that point.
  RightDragBy(select, 90, 10, 0, -60);
  EXPECT_EQ(doc.editBaseX, 90);
  EXPECT_EQ(doc.editBaseY, 10);
  ASSERT_FALSE(sink.status.empty());
  EXPECT_EQ(sink.status.back(), "編集原点を線分の端点(交点) 90.000000,10.000000 に変更しました\n");
  // To the right from the line: its midpoint.
  RightDragBy(select, 40, 10, 60, 0);
  EXPECT_EQ(doc.editBaseX, 50);
  EXPECT_EQ(doc.editBaseY, 10);
  // Upwards from empty paper: nothing changes, nothing is selected.
  RightDragBy(select, 300, 300, 0, -60);
  EXPECT_EQ(doc.editBaseX, 50);
  EXPECT_FALSE(doc.HasSelection());
  EXPECT_EQ(select.GetStep(), 2);
}

TEST_F(EditCommandsTest, TheBasePointSetsTheOriginAndHandsBackAtTheStep) {
  CommandAddSen line(&host, &canvas);
  CommandEditBasePoint base(&host, &canvas);
  line.Begin();
  host.current = &line;
  Left(line, 0, 0);
  ASSERT_EQ(line.GetStep(), 1);
  // As Ctrl+B does: the line command at step 1 is the return target.
  host.current = &base;
  base.SetStep(0);
  base.SetReturnCommand(&line, 1);
  Move(base, 5, 5);
  ASSERT_EQ(host.overlay.polylines.size(), 1u);
  EXPECT_EQ(host.overlay.polylines[0].argb, 0xFFFFE100u);
  Left(base, 30, 40);
  EXPECT_EQ(doc.editBaseX, 30);
  EXPECT_EQ(doc.editBaseY, 40);
  EXPECT_EQ(host.current, &line);
  EXPECT_EQ(line.GetStep(), 1);
  Left(line, 10, 0);
  EXPECT_TRUE(SameSegments(Segments(), {{0, 0, 10, 0}})) << "the first point was kept";

  // The midpoint construction: a right drag from an end point takes A,
  // the next point B, the origin their midpoint.
  host.current = &base;
  base.SetStep(0);
  base.SetReturnCommand(&line, 0);
  AddLine(200, 0, 260, 0);
  RightDrag(base, 200, 0, 60);
  EXPECT_EQ(base.GetStep(), 2);
  Left(base, 220, 20);
  EXPECT_EQ(doc.editBaseX, 210);
  EXPECT_EQ(doc.editBaseY, 10);
  EXPECT_EQ(host.current, &line);
}

class PasteTest : public EditCommandsTest {
 protected:
  void SetUp() override {
    paste.Begin();
    host.current = &paste;
  }
  /// The buffer as a copy with the edit origin at (100, 100) of a line
  /// from (110, 100) to (120, 100) on group 3, layer 4, pen 5.
  void CopyOneLine() {
    auto copy = std::make_unique<CDataSen>(110, 100, 120, 100);
    copy->layerGroup = 3;
    copy->layer = 4;
    copy->penColour = 5;
    copy->Transform(0, 0, -100, -100, 1, 1, 0);
    doc.copyBuffer.Clear();
    doc.copyBuffer.documentId = "other";
    doc.copyBuffer.entities.push_back(std::move(copy));
  }
  CommandEditPaste paste{&host, &canvas};
};

TEST_F(PasteTest, TheEditPagesScaleAndRotationPlaceTheBufferOneUndoLevelEach) {
  CopyOneLine();
  tools.pages.Edit.ScaleX = tools.pages.Edit.ScaleY = 2;
  tools.pages.Edit.RotationDeg = 90;
  Move(paste, 0, 0);
  EXPECT_EQ(host.overlay.polylines.size(), 1u) << "the origin marker";
  ASSERT_EQ(host.overlay.entities.size(), 1u) << "the line itself, at the cursor";
  EXPECT_EQ(host.overlay.blocks, OverlayBlocks::CopyBuffer);
  const auto* shown = dynamic_cast<const CDataSen*>(host.overlay.entities[0].get());
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->selected);
  EXPECT_NEAR(shown->startY, 20, 1e-9);
  EXPECT_NEAR(shown->endY, 40, 1e-9);
  Left(paste, 0, 0);
  ASSERT_EQ(Lines().size(), 1u);
  const CDataSen& placed = *Lines()[0];
  EXPECT_NEAR(placed.startX, 0, 1e-9);
  EXPECT_NEAR(placed.startY, 20, 1e-9);
  EXPECT_NEAR(placed.endX, 0, 1e-9);
  EXPECT_NEAR(placed.endY, 40, 1e-9);
  EXPECT_TRUE(placed.selected);
  EXPECT_EQ(paste.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), 1);

  // Again at (100, 0): one more level; Escape takes it back.
  Left(paste, 100, 0);
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_EQ(UndoSteps(), 2);
  paste.OnKeyDown(vkey::kEscape, 1, 0);
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(host.current, &paste);
}

TEST_F(PasteTest, ThePasteModeSwitchesChooseLayerGroupAndPen) {
  doc.SetWriteLayer(1, 7);
  tools.records.PenTemplate().penColour = 2;
  tools.records.PenTemplate().penStyle = 3;
  struct Case {
    ViewHost::PasteMode mode;
    int group, layer, colour, style;
  };
  const Case cases[] = {
      {{false, true, false, false}, 3, 7, 5, 1},
      {{true, false, false, false}, 1, 4, 5, 1},
      {{false, false, true, true}, 3, 4, 2, 3},
  };
  for (const Case& c : cases) {
    CopyOneLine();
    host.pasteMode = c.mode;
    Left(paste, 0, 0);
    const CDataSen& placed = *Lines().back();
    EXPECT_EQ(placed.layerGroup, c.group);
    EXPECT_EQ(placed.layer, c.layer);
    EXPECT_EQ(placed.penColour, c.colour);
    EXPECT_EQ(placed.penStyle, c.style);
  }
}

TEST_F(PasteTest, ContentsTooLargeToDrawAtEveryMoveShowAsOneBox) {
  doc.copyBuffer.Clear();
  for (int i = 0; i <= 2000; ++i) doc.copyBuffer.entities.push_back(std::make_unique<CDataSen>(0, i, 10, i));
  Move(paste, 100, 0);
  EXPECT_TRUE(host.overlay.entities.empty());
  ASSERT_EQ(host.overlay.polylines.size(), 2u) << "the origin marker and the box";
  doc.copyBuffer.entities.pop_back();
  Move(paste, 100, 0);
  EXPECT_EQ(host.overlay.entities.size(), 2000u);
}

TEST_F(PasteTest, AnEmptyBufferPlacesNothingAndTakesNoUndoStep) {
  doc.copyBuffer.Clear();
  Left(paste, 0, 0);
  EXPECT_TRUE(doc.entities.empty());
  EXPECT_EQ(UndoSteps(), 0);
}

// --- attribute pick -----------------------------------------------------------------------

class PropertyPickTest : public EditCommandsTest {
 protected:
  /// As F3 does: the pick becomes current with the previous command and
  /// its step to return to.
  void StartPick(MouseListener& previous) {
    host.current = &pick;
    pick.SetStep(0);
    pick.SetReturnCommand(&previous, previous.GetStep());
  }
  CommandGetProperty pick{&host, &canvas};
};

TEST_F(PropertyPickTest, F3MidLineTakesThePickedPenAndLayerAndResumes) {
  CommandAddSen line(&host, &canvas);
  line.Begin();
  host.current = &line;
  CData& red = AddLine(-100, 100, 100, 100);
  red.layerGroup = 2, red.layer = 3, red.penColour = 2, red.penStyle = 4, red.penWidth = 7;
  red.selected = 1;  // the selection stays while a temporary command runs
  Left(line, 0, 0);
  ASSERT_EQ(line.GetStep(), 1);

  // Empty paper: nothing changes, the line command is current again.
  StartPick(line);
  Left(pick, 0, -300);
  EXPECT_EQ(host.current, &line);
  EXPECT_EQ(line.GetStep(), 1);
  EXPECT_EQ(tools.records.PenTemplate().penColour, 1);

  StartPick(line);
  Left(pick, 50, 100);
  EXPECT_EQ(doc.WriteLayerGroup(), 2);
  EXPECT_EQ(doc.WriteLayer(), 3);
  EXPECT_EQ(tools.records.PenTemplate().penColour, 2);
  EXPECT_EQ(tools.records.PenTemplate().penStyle, 4);
  EXPECT_EQ(tools.records.PenTemplate().penWidth, 7);
  ASSERT_EQ(host.current, &line);
  ASSERT_EQ(line.GetStep(), 1);
  Left(line, 0, 50);
  const CDataSen& drawn = *Lines().back();
  EXPECT_TRUE(SameSegments({{drawn.startX, drawn.startY, drawn.endX, drawn.endY}}, {{0, 0, 0, 50}}));
  EXPECT_EQ(drawn.layerGroup, 2);
  EXPECT_EQ(drawn.layer, 3);
  EXPECT_EQ(tools.records.PenTemplate().selected, 0) << "the picked line was selected, new ones are not";
}

TEST_F(PropertyPickTest, TheRightButtonSearchesFromTheNewestEntityBack) {
  CommandAddSen line(&host, &canvas);
  line.Begin();
  host.current = &line;
  // Two lines crossing at the pick point: the left button takes the older,
  // the right button the newer one.
  CData& older = AddLine(-100, 0, 100, 0);
  older.penColour = 2;
  CData& newer = AddLine(0, -100, 0, 100);
  newer.penColour = 5;
  StartPick(line);
  Left(pick, 0, 0);
  EXPECT_EQ(tools.records.PenTemplate().penColour, 2);
  StartPick(line);
  Right(pick, 0, 0);
  EXPECT_EQ(tools.records.PenTemplate().penColour, 5);
  EXPECT_EQ(host.current, &line);
}

TEST_F(PropertyPickTest, TextsDimensionsAndSolidsGiveTheirOwnSettings) {
  CommandEditSelectArea select(&host, &canvas);
  select.Begin();
  host.current = &select;

  // A vertical text at 12.3456 degrees: the text template, the angle cut
  // to three decimals, vertical writing.
  auto text = std::make_unique<CDataMoji>("AB", 0, 0, -100, 10, 10, 12.3456, 0, 0);
  text->flags |= 0x20;
  text->curveNumber = 77;
  doc.AddEntity(std::move(text), 0, 0, 0);
  StartPick(select);
  Left(pick, 1, -99);
  EXPECT_EQ(tools.records.TextTemplate.text, "AB");
  EXPECT_EQ(tools.pages.Moji.AngleText, "12.345");
  EXPECT_TRUE(tools.pages.Moji.Vertical);
  EXPECT_EQ(host.current, &select);

  // A takeoff dimension: its text part is the text template, its line
  // part the pen; the pipe page shows its size; its text kind becomes the
  // general record's.  Its text at 90 degrees, moved into place, shows
  // as 90, not 89.999.
  auto dim = std::make_unique<CDataSunpou>();
  dim->line = CDataSen(0, 200, 100, 200);
  dim->line.curveNumber = 1003;
  dim->line.penColour = 3;
  dim->line.flags = kTakeoffLineFlag;
  dim->text = CDataMoji("15A", 0, 40, 202, 3, 3, 90.0, 0, 0);
  dim->text.curveNumber = 12;
  dim->text.textKind = 7;
  doc.AddEntity(std::move(dim), 0, 0, 0);
  StartPick(select);
  Left(pick, 20, 200);
  EXPECT_EQ(tools.records.TextTemplate.text, "15A");
  EXPECT_EQ(tools.records.PenTemplate().curveNumber, 1003u);
  EXPECT_EQ(tools.records.PenTemplate().penColour, 3);
  EXPECT_EQ(tools.pages.Sunpou.Size.SelectedText(), "25A");
  EXPECT_EQ(tools.records.PipeAttributes.MojiShu, 7);
  EXPECT_EQ(tools.pages.Moji.AngleText, "90");
  EXPECT_FALSE(tools.pages.Moji.Vertical);

  // A translucent solid in a palette colour: with the left button that
  // palette entry is the current colour, with the right button its own
  // pen is taken as it is.
  const int entry = 5;
  const std::uint32_t colour = canvas.Palette().GetColor(entry);
  ASSERT_EQ(canvas.Palette().FindColor(colour), entry);
  doc.AddEntity(std::make_unique<CDataSolid>(CGeoPoint{300, 300}, CGeoPoint{300, 400}, CGeoPoint{400, 300},
                                             CGeoPoint{400, 400}, colour | 0x80000000u, 10),
                0, 0, 0);
  StartPick(select);
  Right(pick, 350, 340);
  EXPECT_EQ(tools.records.PenTemplate().penColour, 10);
  StartPick(select);
  Left(pick, 350, 340);
  EXPECT_EQ(tools.records.PenTemplate().penColour, entry);
}

// --- block mark ---------------------------------------------------------------------------

class BlockMarkTest : public EditCommandsTest {
 protected:
  void SetUp() override {
    auto definition = std::make_unique<CDataList>();
    definition->blockNumber = 3;
    definition->name = "valve";
    definition->members.push_back(std::make_unique<CDataSen>(-5, 0, 5, 0));
    doc.blocks.push_back(std::move(definition));
    mark.Begin();
    host.current = &mark;
  }
  std::vector<const CDataBlock*> Insertions() const {
    std::vector<const CDataBlock*> out;
    for (const auto& e : doc.entities)
      if (auto* b = dynamic_cast<const CDataBlock*>(e.get())) out.push_back(b);
    return out;
  }
  CommandAddMark mark{&host, &canvas};
};

TEST_F(BlockMarkTest, PlacesTheChosenDefinitionWithTheEditPagesScaleAndRotation) {
  doc.SetWriteLayer(4, 6);
  documentHost.pen.penColour = 5;
  tools.records.CurrentBlockNumber = 3;
  Left(mark, 20, 10);
  ASSERT_EQ(Insertions().size(), 1u);
  const CDataBlock& plain = *Insertions()[0];
  EXPECT_EQ(plain.blockNumber, 3u);
  EXPECT_DOUBLE_EQ(plain.insertX, 20);
  EXPECT_DOUBLE_EQ(plain.insertY, 10);
  EXPECT_EQ(plain.layerGroup, 4);
  EXPECT_EQ(plain.layer, 6);
  EXPECT_EQ(plain.penColour, 5);
  EXPECT_EQ(UndoSteps(), 1);
  EXPECT_EQ(mark.GetStep(), 0);

  tools.pages.Edit.ScaleX = 2;
  tools.pages.Edit.ScaleY = 3;
  tools.pages.Edit.RotationDeg = 90;
  Move(mark, -40, 0);
  EXPECT_TRUE(host.overlay.polylines.empty());
  ASSERT_EQ(host.overlay.entities.size(), 1u) << "the block itself at the cursor";
  const auto* shown = dynamic_cast<const CDataBlock*>(host.overlay.entities[0].get());
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->selected);
  EXPECT_EQ(host.overlay.blocks, OverlayBlocks::Document);
  EXPECT_DOUBLE_EQ(shown->insertX, -40);
  // A right drag from the middle of a line places at its midpoint.
  AddLine(100, 0, 200, 0);
  RightDrag(mark, 130, 0, 60);
  ASSERT_EQ(Insertions().size(), 2u);
  const CDataBlock& turned = *Insertions()[1];
  EXPECT_DOUBLE_EQ(turned.insertX, 150);
  EXPECT_DOUBLE_EQ(turned.insertY, 0);
  EXPECT_DOUBLE_EQ(turned.scaleX, 2);
  EXPECT_DOUBLE_EQ(turned.scaleY, 3);
  EXPECT_NEAR(turned.angle, 3.1415926535898 / 2, 1e-12);
}

TEST_F(BlockMarkTest, NoBlockOrAMissingDefinitionIsRefusedWithAMessage) {
  for (const int number : {-1, 4}) {
    SCOPED_TRACE(number);
    tools.records.CurrentBlockNumber = number;
    sink.messages.clear();
    Move(mark, 0, 0);
    Left(mark, 0, 0);
    EXPECT_TRUE(Insertions().empty());
    EXPECT_EQ(UndoSteps(), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("参照データがありません。\nブロックデータを追加してください。"), std::string::npos)
        << sink.messages[0];
    EXPECT_EQ(mark.GetStep(), 0);
  }
}

}  // namespace edit_commands_test
}  // namespace
