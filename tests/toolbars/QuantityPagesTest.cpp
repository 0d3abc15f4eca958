// The count, length-quantity and area pages without widgets: names by
// unit, specs by trimmed name, the name browser, the paste onto selected
// quantity texts with its undo step, and the count page's text settings.
#include <gtest/gtest.h>

#include "model/CDataMoji.h"
#include "platform/Cp932.h"
#include "support/FakeToolHost.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

class QuantityPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fields: unused, code, name 1-3, spec 1-3, unit.
    const std::string lines =
        "1,AA000001,照明器具,,,40W,,,台\n"
        "2,AA000002,照明器具 ,,,20W,,,個\n"
        "3,BB000003,配管,,,50A,,,ｍ\n"
        "4,BB000004,配線,,,VVF,,,m\n"
        "5,CC000005,塗装,,,壁,,,㎡\n"
        "6,CC000006,土工,,,掘削,,,ｍ3\n"
        "7,CC000007,鉄骨,,,SS400 ,,,kg\n";
    testsupport::WriteFileBytes(dir / "kikai2.csv", Utf8ToCp932(lines));
    ASSERT_EQ(tools.records.EquipmentTexts.ReadFile((dir / "kikai2.csv").string()), 1);
  }
  static std::vector<std::string> Names(const ComboList& list) {
    std::vector<std::string> names;
    for (const ComboItem& item : list.Items()) names.push_back(item.text);
    return names;
  }
  CDataMoji* AddQuantityText(const std::string& text, bool selected) {
    auto moji = std::make_unique<CDataMoji>();
    moji->text = text;
    moji->sizeX = moji->sizeY = 4;
    moji->flags = 0x4000;
    moji->selected = selected ? 1 : 0;
    return static_cast<CDataMoji*>(tools.document.AddEntity(std::move(moji), 0, 0, 0));
  }

  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  FakeToolHost tools;
};

TEST_F(QuantityPages, EachPageOffersTheNamesOfItsUnits) {
  sink.status.clear();
  CToolDlgKosuu count(tools);
  CToolDlgKosuu2 length(tools);
  CToolDlgSunpouMenseki area(tools);
  // "個" and "台" give one name, with both specs; a name that matches only
  // after its trailing blank adds its spec.
  EXPECT_EQ(Names(count.Name), std::vector<std::string>{"照明器具 "});
  EXPECT_EQ(Names(count.Spec), (std::vector<std::string>{"40W ", "20W "}));
  EXPECT_EQ(count.Spec.SelectedData(-1), 0);
  // Full-width ｍ yes, half-width m no; ㎡ on both; ｍ3 on the area page only.
  EXPECT_EQ(Names(length.Name), (std::vector<std::string>{"配管 ", "塗装 ", "鉄骨 "}));
  EXPECT_EQ(Names(area.Name), (std::vector<std::string>{"塗装 ", "土工 "}));
  // Progress on the status line for the count and length pages only.
  EXPECT_EQ(std::count(sink.status.begin(), sink.status.end(), "機材文字データを登録しました."), 2);

  EXPECT_EQ(count.Multiplier.Text(), "1");
  EXPECT_EQ(length.Multiplier.Count(), 0);
  EXPECT_EQ(area.Multiplier.Count(), 11);
  EXPECT_EQ(area.Multiplier.Text(), "");

  // Enter with a typed name that is no record's: the list takes it and
  // the specs are empty.
  length.Name.Type("新しい名前");
  length.Name.AddTypedText();
  length.OnNameEnter();
  EXPECT_EQ(length.Name.SelectedText(), "新しい名前");
  EXPECT_EQ(length.Spec.Count(), 0);
}

TEST_F(QuantityPages, SpecsAreSetByTheirOwnRules) {
  CToolDlgKosuu count(tools);
  CToolDlgKosuu2 length(tools);
  // The count page compares without the blanks around.
  count.Spec.Select(-1);
  count.SetSpec("20W");
  EXPECT_EQ(count.Spec.Selected(), 1);
  EXPECT_EQ(count.Spec.Text(), "20W");
  // The length page compares whole texts: a trailing blank differs.
  length.FillSpecs("鉄骨");
  ASSERT_EQ(length.Spec.Count(), 1);
  length.Spec.Select(-1);
  length.SetSpec("SS400");
  EXPECT_EQ(length.Spec.Selected(), -1);
  length.SetSpec("ss400 ");
  EXPECT_EQ(length.Spec.Selected(), 0);

  // The name browser fills the page that opened it.
  tools.pages.Kosuu2.OnNameReference();
  EXPECT_EQ(tools.commands, std::vector<int>{33490});
  EXPECT_EQ(tools.records.NameReferenceTarget, 2);
  tools.pages.ApplyNameReference("配管", "50A ");
  EXPECT_EQ(tools.pages.Kosuu2.Name.Text(), "配管");
  EXPECT_EQ(tools.pages.Kosuu2.Spec.SelectedText(), "50A ");
  EXPECT_EQ(tools.pages.Kosuu.Spec.Text(), "");
}

TEST_F(QuantityPages, ThePasteRewritesTheSelectedQuantityTextsAsOneUndoStep) {
  CToolDlgKosuu2 length(tools);
  CDataMoji* chosen = AddQuantityText("旧名－旧仕様－12.5", true);
  CDataMoji* other = AddQuantityText("別－別－3", false);
  CDataMoji* bare = AddQuantityText("数", true);
  const std::size_t steps = tools.document.History().UndoCount();
  tools.document.SetModifiedFlag(false);
  length.Name.Select(0);  // 配管
  length.OnSelChangeName();
  length.Multiplier.Type("2");
  length.OnPasteAttributes();
  EXPECT_EQ(chosen->text, "配管－50A－12.5");
  EXPECT_EQ(bare->text, "配管－50A－1");
  EXPECT_EQ(other->text, "別－別－3");
  // The pasted texts name their record as the measured ones do.
  EXPECT_EQ(chosen->curveNumber, 2u);
  EXPECT_EQ(chosen->textKind, 30000u);
  const CDataMoji& tmpl = tools.records.QuantityTextTemplate;
  EXPECT_EQ(tmpl.text, "配管－50A－2");
  EXPECT_EQ(tmpl.penColour, 4);
  EXPECT_EQ(tmpl.flags & 0x4000, 0x4000);
  EXPECT_EQ(tools.document.History().UndoCount(), steps + 1);
  EXPECT_TRUE(tools.document.IsModified());
  ASSERT_TRUE(tools.document.Undo());
  EXPECT_EQ(static_cast<CDataMoji*>(tools.document.entities[0].get())->text, "旧名－旧仕様－12.5");

  // Nothing selected: no step; an empty multiplier ends the template with
  // the second dash.
  for (auto& entity : tools.document.entities) entity->selected = 0;
  const std::size_t now = tools.document.History().UndoCount();
  length.Multiplier.Type("");
  length.OnPasteAttributes();
  EXPECT_EQ(tools.document.History().UndoCount(), now);
  EXPECT_EQ(tmpl.text, "配管－50A－");
  EXPECT_EQ(tools.viewUpdates, 2);
}

TEST_F(QuantityPages, TheCountPageSharesTheTextSettings) {
  CToolDlgKosuu& count = tools.pages.Kosuu;
  // The angle is the count texts' own: it starts at 60 and never becomes
  // the angle of the texts the text tools write.
  tools.records.TextTemplate.angle = 15;
  EXPECT_EQ(count.Angle.Text(), "60");
  EXPECT_EQ(count.TextAngle, 60);
  count.Angle.Select(0);
  count.OnAngle(FieldEvent::SelectionChanged);
  EXPECT_EQ(count.TextAngle, 0);
  count.Angle.Type("30+15");
  count.OnAngle(FieldEvent::FocusLost);
  EXPECT_EQ(count.TextAngle, 45);
  EXPECT_EQ(tools.countdowns.back(), 0);
  EXPECT_EQ(tools.records.TextTemplate.angle, 15);

  // Unchecking always clears the bit, whatever the text page did.
  count.OnVerticalText(true);
  tools.pages.Moji.OnVertical(false);
  tools.pages.Moji.OnVertical(true);
  count.OnVerticalText(false);
  EXPECT_EQ(tools.records.TextTemplate.flags & 0x20, 0);

  tools.document.TextKindColor[3] = 7;
  tools.records.TextTemplate.penColour = 9;
  count.SetTextStyle(0);
  EXPECT_EQ(tools.records.TextTemplate.penColour, 9);
  count.SetTextStyle(3);
  EXPECT_EQ(tools.records.TextTemplate.penColour, 7);
  EXPECT_EQ(count.CurrentStyle(), 3);
}

}  // namespace
