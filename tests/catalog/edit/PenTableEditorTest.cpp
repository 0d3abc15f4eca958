// The pen-number table editor's rules: proposals, refusals, edits and
// taking over another drawing's pens without touching the open drawing.
#include <gtest/gtest.h>

#include "catalog/edit/PenTableEditor.h"
#include "support/RecordingSink.h"

namespace {

const std::string kErrorLine = "エラーが発生しました。\n";

class PenTableEditorTest : public ::testing::Test {
 protected:
  CPenNameWidthNoKikai frame;
  CPenNameWidthNoKikai edited = frame;
  testsupport::RecordingSink sink;
};

TEST_F(PenTableEditorTest, AddProposesOneAboveTheModesBlock) {
  PenTableEditor low(edited, 0, frame);
  EXPECT_EQ(low.ProposeAdd().number, 10001u);
  PenTableEditor high(edited, 1, frame);
  const PenNameValues proposal = high.ProposeAdd();
  EXPECT_EQ(proposal.number, 24416u);
  EXPECT_EQ(proposal.name, "未設定");
  EXPECT_EQ(proposal.width, 100);
  EXPECT_EQ(proposal.colorNo, 121);
  for (int r = 0; r < high.RowCount(); ++r) {
    ASSERT_GE(high.NumberOfRow(r), 20001u);
    ASSERT_LE(high.NumberOfRow(r), 29999u);
  }

  PenNameValues values = proposal;
  values.links = {1001, 0, 1002, 0};
  ASSERT_TRUE(high.Add(values));
  EXPECT_EQ(high.NumberOfRow(high.Selected()), 24416u) << "the new row is shown and selected";
  EXPECT_EQ(edited.Find(24416)->Links, (std::vector<std::uint32_t>{1001, 1002}));

  EXPECT_FALSE(high.Add(values));
  EXPECT_EQ(sink.messages.back(), kErrorLine + "番号の重複で登録できません 24416");
  values.number = 24417;
  values.name.clear();
  EXPECT_FALSE(high.Add(values));
  EXPECT_EQ(sink.messages.back(), kErrorLine + "名前が空白は登録できません");
  EXPECT_FALSE(edited.Find(24417));
}

TEST_F(PenTableEditorTest, InsertFollowsTheSelectedRowUnlessTheNextNumberIsTaken) {
  PenTableEditor editor(edited, 0, frame);
  EXPECT_FALSE(editor.ProposeInsert());
  EXPECT_EQ(sink.messages.back(), "行が選択されていません。\n選択行の番号の次に挿入します。");

  editor.Select(editor.RowOfNumber(1001));  // "15A", followed by 1002
  EXPECT_FALSE(editor.ProposeInsert());
  EXPECT_EQ(sink.messages.back(), "(1002)は連番のため挿入できません\n選択行の番号の次に挿入します。");

  editor.Select(editor.RowOfNumber(1017));  // "400A"
  ASSERT_TRUE(editor.ProposeInsert());
  EXPECT_EQ(editor.ProposeInsert()->number, 1018u);

  // The last row can be selected, and inserting after it works.
  const int last = editor.RowCount() - 1;
  editor.Select(last);
  ASSERT_EQ(editor.Selected(), last);
  ASSERT_TRUE(editor.ProposeInsert());
  EXPECT_EQ(editor.ProposeInsert()->number, editor.NumberOfRow(last) + 1);
}

TEST_F(PenTableEditorTest, EditingKeepsTheFourShownLinks) {
  edited.Insert(1500, "多連", 10, 5, {1001, 1002, 1003, 1004, 1005});
  PenTableEditor editor(edited, 0, frame);
  const int row = editor.RowOfNumber(1500);
  PenNameValues values = *editor.ValuesOfRow(row);
  EXPECT_EQ(values.links, (std::array<std::uint32_t, 4>{1001, 1002, 1003, 1004}));
  values.name = "改名";
  values.links[1] = 0;
  ASSERT_TRUE(editor.Edit(row, values));
  const CWidthNo* entry = edited.Find(1500);
  EXPECT_EQ(entry->Name, "改名");
  EXPECT_EQ(entry->Links, (std::vector<std::uint32_t>{1001, 1003, 1004}));
  values.name.clear();
  EXPECT_FALSE(editor.Edit(row, values));
  EXPECT_EQ(edited.Find(1500)->Name, "改名");
}

TEST_F(PenTableEditorTest, TakingOverPensReplacesTheTableAndOnlyKeepsTheRenumbering) {
  edited.Insert(1500, "追加したもの", 10, 5, {});
  PenTableEditor editor(edited, 0, frame);

  // A memo without a pen table: the built-in entries, nothing to renumber.
  editor.ImportMemo("ただのメモ");
  EXPECT_EQ(edited.Entries(), CPenNameWidthNoKikai().Entries());
  EXPECT_FALSE(editor.ImportMerge().RenumbersDimensions());

  // A drawing whose table has a new name under 1001: it moves to a free
  // number, and the open drawing is renumbered only by the caller.
  CPenNameWidthNoKikai drawingTable;
  drawingTable.Clear();
  drawingTable.Insert(1001, "特注管", 10, 5, {});
  // The caller reads the drawings: here "other.jww" is one with that table
  // in its memo, and any other file is no drawing.
  auto readMemo = [&drawingTable](const std::string& path, std::string& memo, std::string& error) {
    if (path != "other.jww") {
      error = "no drawing";
      return false;
    }
    memo = drawingTable.ToText();
    return true;
  };
  ASSERT_TRUE(editor.ImportFile("other.jww", readMemo));
  EXPECT_EQ(edited.GetName(1001), "15A");
  EXPECT_EQ(edited.GetName(1018), "特注管");
  ASSERT_TRUE(editor.ImportMerge().RenumbersDimensions());
  EXPECT_EQ(editor.ImportMerge().placed.front().oldNo, 1001u);
  EXPECT_EQ(editor.ImportMerge().placed.front().newNo, 1018u);

  // A file that is no drawing: the table stays, and the box says why.
  const auto before = edited.Entries();
  EXPECT_FALSE(editor.ImportFile("bad.jww", readMemo));
  EXPECT_EQ(edited.Entries(), before);
  EXPECT_EQ(sink.messages.back().rfind(kErrorLine + "図面を読み込めませんでした。\n", 0), 0u);
}

}  // namespace
