// The wiring catalogue editor's rules on a copy of the built-in cables:
// proposals, refusals, edits and imports.
#include <gtest/gtest.h>

#include "catalog/CableList.h"
#include "catalog/PipeList.h"
#include "catalog/edit/CableEditor.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

const std::string kError = "エラーが発生しました。\n";

class CableEditorTest : public ::testing::Test {
 protected:
  CCableList frame;
  CPipeList conduits;
  CMaterialList edited{frame};
  CableEditor editor{edited, frame, &conduits};
  testsupport::RecordingSink sink;
};

TEST_F(CableEditorTest, AddProposesTheNextFreeNumberAndTakesOnlyCataloguedComponents) {
  ASSERT_EQ(editor.RowCount(), 850);
  EXPECT_EQ(editor.Row(0).number, 20100);
  EXPECT_EQ(editor.Row(0).name, "-");
  EXPECT_EQ(editor.Row(0).lineWidth, 15);
  EXPECT_EQ(editor.Row(0).colorNo, 120);

  std::optional<CableNameValues> values = editor.ProposeAdd();
  ASSERT_TRUE(values);
  EXPECT_EQ(values->number, 30627);
  EXPECT_EQ(values->name, "未設定");
  EXPECT_EQ(values->lineWidth, 15);
  EXPECT_EQ(values->colorNo, 200);
  EXPECT_FALSE(values->numberFixed);

  // "IE1.6mm" (20102) twice, and a number no catalogue entry has.
  values->components = {20102, 0, 20102, 12345};
  ASSERT_TRUE(editor.Add(*values));
  ASSERT_EQ(editor.RowCount(), 851);
  const CIndexString& added = editor.Row(850);
  EXPECT_EQ(added.number, 30627);
  EXPECT_EQ(added.groupCode, 3);
  EXPECT_EQ(added.links, (std::vector<std::uint16_t>{20102, 20102}));
  EXPECT_EQ(frame.GetCount(), 850u) << "the frame's catalogue changes only when the caller applies the copy";
  EXPECT_TRUE(sink.messages.empty());
}

// A catalogue whose highest cable sits just below numbers of the conduits
// or places (an older or hand-edited wiring file): "追加" proposes the
// first number after it that no cable, conduit or place has, and the add
// takes the proposal without a word.
TEST_F(CableEditorTest, AddProposesANumberNoConduitOrPlaceHasAndTakesIt) {
  const struct {
    const char* name;
    std::uint16_t highest;
    int proposed;
  } cases[] = {{"below the conduits", 10099, 10112},
               {"below the places", 9999, 10011},
               {"inside the conduits' block of 10300", 10299, 10428},
               {"between two conduit blocks", 10112, 10113}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CMaterialList older;
    older.AddEntry(101, 1, "IE1.2mm", 123, 15, {});
    older.AddEntry(c.highest, 3, "古い線", 200, 15, {});
    CableEditor add(older, frame, &conduits);
    const std::optional<CableNameValues> values = add.ProposeAdd();
    ASSERT_TRUE(values);
    EXPECT_EQ(values->number, c.proposed);
    EXPECT_TRUE(add.Add(*values));
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.back();
    ASSERT_EQ(add.RowCount(), 3);
    EXPECT_EQ(add.Row(2).number, c.proposed);
    sink.messages.clear();
  }
}

TEST_F(CableEditorTest, RefusalsLeaveTheCopyAsItWas) {
  struct Case {
    const char* name;
    int number;
    const char* text;
    const char* message;
  };
  // A conduit's or a place's number would name two materials in the grand
  // total and its file.
  for (const Case& c : {Case{"duplicate", 20100, "x", "番号の重複で登録できません 20100"},
                        Case{"a conduit's number", 10100, "x", "番号の重複で登録できません 10100"},
                        Case{"a place's number", 10004, "x", "番号の重複で登録できません 10004"},
                        Case{"empty name", 40000, "", "名前が空白は登録できません"}}) {
    SCOPED_TRACE(c.name);
    CableNameValues values;
    values.number = c.number;
    values.name = c.text;
    EXPECT_FALSE(editor.Add(values));
    EXPECT_EQ(editor.RowCount(), 850);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back(), kError + c.message);
  }
  CableNameValues edit = *editor.ValuesOfRow(3);
  edit.name.clear();
  EXPECT_FALSE(editor.Edit(3, edit));
  EXPECT_EQ(sink.messages.back(), kError + "名前が空白は登録できません");
  EXPECT_EQ(edited.Entries(), frame.Entries());

  // A catalogue whose highest number is above 32000 takes no more entries.
  CMaterialList high;
  high.AddEntry(32001, 3, "x", 200, 15, {});
  CableEditor full(high, frame);
  EXPECT_FALSE(full.ProposeAdd());
  EXPECT_EQ(sink.messages.back(), kError + "32001 は登録できここません");
}

TEST_F(CableEditorTest, EditingARowChangesThatEntryWhateverNumberTheDialogShows) {
  // A composite run: its links are the dialog's components.
  int row = 0;
  while (editor.Row(row).links.empty()) ++row;
  const CIndexString before = editor.Row(row);
  CableNameValues values = *editor.ValuesOfRow(row);
  EXPECT_TRUE(values.numberFixed);
  EXPECT_EQ(values.components[0], before.links[0]);
  values.name = "新しい名前";
  values.lineWidth = 30;
  values.colorNo = 7;
  values.number = editor.Row(0).number;  // another entry's number
  ASSERT_TRUE(editor.Edit(row, values));
  const CIndexString& after = editor.Row(row);
  EXPECT_EQ(after.number, before.number);
  EXPECT_EQ(after.name, "新しい名前");
  EXPECT_EQ(after.lineWidth, 30);
  EXPECT_EQ(after.colorNo, 7);
  EXPECT_EQ(after.groupCode, 3);
  EXPECT_EQ(after.links, before.links);
  EXPECT_EQ(editor.Row(0), frame.GetAt(0)) << "the entry whose number the dialog showed is untouched";
}

TEST_F(CableEditorTest, ImportAppendsNewNumbersOrReplacesAndABadFileKeepsTheList) {
  testsupport::TempDir dir;
  CMaterialList file;
  file.AddEntry(20100, 3, "同じ番号", 1, 1, {});
  file.AddEntry(40001, 3, "新しい", 1, 1, {});
  const std::string path = (dir / "other.es1").string();
  ASSERT_TRUE(file.SaveToFile(path));

  ASSERT_TRUE(editor.Import(path, true));  // Yes: appended
  ASSERT_EQ(editor.RowCount(), 851);
  EXPECT_EQ(editor.Row(0).name, "-");
  EXPECT_EQ(editor.Row(850).name, "新しい");

  ASSERT_TRUE(editor.Import(path, false));  // No: replaced
  ASSERT_EQ(editor.RowCount(), 2);
  EXPECT_EQ(editor.Row(0).name, "同じ番号");

  // A damaged file: the list stays and the box says why.
  std::string bytes = testsupport::ReadFileBytes(path);
  bytes.resize(bytes.size() - 5);
  testsupport::WriteFileBytes(dir / "bad.es1", bytes);
  for (bool append : {true, false}) {
    EXPECT_FALSE(editor.Import((dir / "bad.es1").string(), append));
    EXPECT_EQ(editor.RowCount(), 2);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_NE(sink.messages.back().find("配線属性ファイルを読み込めませんでした。\n"), std::string::npos);
    EXPECT_GT(sink.messages.back().size(), std::string("配線属性ファイルを読み込めませんでした。\n").size() + kError.size());
  }
}

TEST_F(CableEditorTest, ComponentListsOfferTheFramesPlainCablesOnly) {
  const std::vector<CableComponentChoice> choices = editor.ComponentChoices();
  ASSERT_FALSE(choices.empty());
  EXPECT_EQ(choices[0].number, 0);
  EXPECT_EQ(choices.size(), 1u + 850u - 297u);
  for (const CableComponentChoice& c : choices) {
    if (c.number == 0) continue;
    EXPECT_TRUE(frame.FindByNo(c.number)->links.empty()) << c.number;
  }
}

}  // namespace
