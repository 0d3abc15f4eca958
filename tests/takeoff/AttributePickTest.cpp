// The one-click attribute picks of the takeoff families: what each takes
// into the tools, and the hand-back to the command that was current.
#include <memory>

#include "TakeoffCommandFixture.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "takeoff/CommandAddKosuu2.h"
#include "takeoff/CommandAddSunpouE1.h"
#include "takeoff/CommandAddSunpouMultNoHaisen.h"
#include "takeoff/CommandAddSunpou_d.h"
#include "takeoff/CommandGetSunpouDuctProperty.h"
#include "takeoff/CommandGetSunpouHaisenProperty.h"
#include "takeoff/CommandGetSunpouKosuuProperty.h"
#include "takeoff/CommandSetSunpouProperty.h"
#include "toolbars/CToolDialogbar.h"

namespace {

class AttributePick : public TakeoffCommandFixture {
 protected:
  /// A takeoff dimension along y = 0 from 0 to 100 with these codes.
  CDataSunpou* AddDimension(std::uint32_t lineCode, std::uint32_t textCode, const std::string& text) {
    auto dim = std::make_unique<CDataSunpou>();
    dim->line = CDataSen(0, 0, 100, 0);
    dim->line.curveNumber = lineCode;
    dim->line.flags = kTakeoffLineFlag;
    dim->text = CDataMoji(text, 0, 40, 2, 3, 3, 0, 0, 0);
    dim->text.curveNumber = textCode;
    dim->text.textKind = 7;
    dim->text.flags = kTakeoffTextFlag;
    return static_cast<CDataSunpou*>(tools.document.AddEntity(std::move(dim), 0, 0, 0));
  }
  /// As Tab does: the pick becomes current with the previous command and
  /// its step to return to.
  void StartPick(CommandBaseEditer& pick, CommandBaseEditer& previous, int step) {
    previous.Begin();
    previous.SetStep(step);
    view.SetCurrentCommand(&pick);
    pick.SetStep(0);
    pick.SetReturnCommand(&previous, step);
  }
};

TEST_F(AttributePick, WiringPickTakesTheDimensionAndItsCountThenTheRunGoesOn) {
  AddDimension(0x2000'0001, 0x0123'4567, "12.5×2");
  CommandAddSunpouE1 run{&view, &canvas};
  CommandGetSunpouHaisenProperty pick{&view, &canvas};
  tools.pages.SunpouHaisen.Count.SetText("×9");

  StartPick(pick, run, 1);
  Left(pick, 50, 0);
  EXPECT_EQ(tools.records.WiringTemplate.line.curveNumber, 0x2000'0001u);
  EXPECT_EQ(tools.records.WiringTemplate.text.curveNumber, 0x0123'4567u);
  EXPECT_EQ(tools.records.WiringAttributes.MojiShu, 7);
  EXPECT_EQ(tools.pages.SunpouHaisen.Count.Text(), "×2");
  EXPECT_EQ(view.CurrentCommand(), &run);
  EXPECT_EQ(run.GetStep(), 1);

  // The right button takes the dimension but leaves the count alone; a
  // text without "×" clears the count with the left button.
  tools.pages.SunpouHaisen.Count.SetText("×9");
  StartPick(pick, run, 1);
  Right(pick, 50, 0);
  EXPECT_EQ(tools.pages.SunpouHaisen.Count.Text(), "×9");
  tools.document.entities.back()->SetSelected(0);
  static_cast<CDataSunpou*>(tools.document.entities.back().get())->text.text = "12.5";
  StartPick(pick, run, 1);
  Left(pick, 50, 0);
  EXPECT_EQ(tools.pages.SunpouHaisen.Count.Text(), "");
  EXPECT_TRUE(view.viewCommands.empty());
}

TEST_F(AttributePick, EveryPickHandsBackOnceWithoutAHitOrRunsItsFallback) {
  CommandGetSunpouHaisenProperty wiring{&view, &canvas};
  CommandGetSunpouDuctProperty duct{&view, &canvas};
  CommandSetSunpouProperty paste{&view, &canvas};
  CommandAddSunpouMultNoHaisen several{&view, &canvas};
  CommandAddSunpouE1 run{&view, &canvas};
  StartPick(wiring, run, 0);
  Left(wiring, 50, 50);  // nothing there
  EXPECT_EQ(view.CurrentCommand(), &run);

  // No command to return to: the view's selection of the family.
  struct Case {
    CommandBaseEditer* pick;
    bool left;
    int viewCommand;
  } cases[] = {{&wiring, true, 33375}, {&duct, true, 33377}, {&duct, false, 33375},
               {&paste, true, 118},    {&several, false, 33375}};
  for (const Case& c : cases) {
    view.viewCommands.clear();
    c.pick->Begin();
    if (c.left)
      Left(*c.pick, 50, 50);
    else
      Right(*c.pick, 50, 50);
    EXPECT_EQ(view.viewCommands, std::vector<int>{c.viewCommand});
  }
}

TEST_F(AttributePick, DuctPickRightOnAPlainLineTakesItsLayerAndPenOnly) {
  CDataSen* line = AddLine(0, 0, 100, 0);
  line->layerGroup = 2;
  line->layer = 3;
  line->penColour = 5;
  line->penStyle = 2;
  const std::uint32_t ductCode = tools.records.DuctTemplate.line.curveNumber;
  CommandAddSunpou_d run{&view, &canvas};
  CommandGetSunpouDuctProperty pick{&view, &canvas};
  StartPick(pick, run, 1);
  Right(pick, 50, 0);
  EXPECT_EQ(tools.document.WriteLayerGroup(), 2);
  EXPECT_EQ(tools.document.WriteLayer(), 3);
  EXPECT_EQ(tools.records.DuctLineTemplate().penColour, 5);
  EXPECT_EQ(tools.records.DuctLineTemplate().penStyle, 2);
  EXPECT_NE(tools.records.PenTemplate().penColour, 5);
  EXPECT_EQ(tools.records.DuctTemplate.line.curveNumber, ductCode);
  EXPECT_EQ(view.CurrentCommand(), &run);
  EXPECT_EQ(run.GetStep(), 1);
}

TEST_F(AttributePick, QuantityTextPickFillsThePageOfTheCommandItReturnsTo) {
  auto text = std::make_unique<CDataMoji>("継手－20A－3", 0, 0, 0, 3, 3, 0, 0, 0);
  text->flags |= kQuantityFlag;
  CDataMoji* added = static_cast<CDataMoji*>(tools.document.AddEntity(std::move(text), 0, 0, 0));
  CommandAddKosuu2 run{&view, &canvas};
  CommandGetSunpouKosuuProperty pick{&view, &canvas};
  const ClientPoint p = Px(added->startX + 1, added->startY + 1);

  StartPick(pick, run, 0);
  pick.OnLButtonDown(mouse_flags::kLButton, p.x, p.y);
  pick.OnLButtonUp(0, p.x, p.y);
  ASSERT_FALSE(sink.status.empty());
  EXPECT_EQ(sink.status.back(), "文字[継手－20A－3]を取得しました");
  EXPECT_EQ(tools.pages.Kosuu2.Name.Text(), "継手");
  EXPECT_EQ(view.CurrentCommand(), &run);

  // The text read as the quantity bar reads it: the size keeps its dash,
  // the count's bracket and comment are no size.
  const struct {
    const char* text;
    std::uint16_t flags;
    const char* name;
    const char* size;
  } cases[] = {
      {"洗面器－ＬＢ－１－3[台]", kQuantityFlag, "洗面器", "ＬＢ－１"},
      {"控除－Z－（－３）", kQuantityFlag, "控除", "Z"},
      {"弁－２０Ａ－２[１Ｆ－東]", kQuantityFlag, "弁", "２０Ａ"},
      {"弁－２０Ａ－２［１Ｆ－東］", kQuantityFlag, "弁", "２０Ａ"},
      {"器具　Ａ－Ｘ　－２", kQuantityFlag, "器具 Ａ", "Ｘ"},
      // A text without a size gives the empty size.
      {"名－3", kQuantityFlag, "名", ""},
      // Without "－", or a dimension's value: nothing is taken.
      {"継手", kQuantityFlag, "前", "前"},
      {"9,000－1", 0x4010, "前", "前"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    added->text = c.text;
    added->flags = c.flags;
    added->SetSelected(0);
    tools.pages.Kosuu2.Name.SetText("前");
    tools.pages.Kosuu2.Spec.SetText("前");
    StartPick(pick, run, 0);
    pick.OnLButtonDown(mouse_flags::kLButton, p.x, p.y);
    pick.OnLButtonUp(0, p.x, p.y);
    EXPECT_EQ(tools.pages.Kosuu2.Name.Text(), c.name);
    EXPECT_EQ(tools.pages.Kosuu2.Spec.Text(), c.size);
    EXPECT_EQ(view.CurrentCommand(), &run);
  }
}

TEST_F(AttributePick, EscapeNeverUndoesAnEdit) {
  AddLine(0, 0, 10, 0);
  CommandAddSunpouMultNoHaisen several{&view, &canvas};
  several.Begin();
  Key(several, vkey::kEscape);
  EXPECT_EQ(Entities(), 1u);
}

}  // namespace
