// The attribute commands in the main window: from their menu items and the
// option pages' buttons, with the dialogs answered by the test, one undo
// step each, and the saved drawing reads back with the changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "document/AttributeCommands.h"
#include "document/DrawingLifecycle.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/ShellTestSupport.h"
#include "shell/protocol/MouseListener.h"
#include "support/RecordingSink.h"
#include "support/ScriptedAttributeDialogs.h"
#include "support/TestSupport.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/CToolDlgSunpou_d.h"
#include "toolbars/CToolDlgSunpou_d_fuzoku.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

// The fixture runs a real main frame whose prompts and dialogs are answered by scripted objects it
// owns. A test makes a frame, puts selected entities into its document, sets the attribute records
// or page fields, then fires a menu item or page button. It then checks the entities, the undo
// count and the reported messages, and reads the saved file back to see what was stored. The undo
// level is noted after the set-up, so the counts cover the commands alone. The frame holds
// pointers to the fixture's members and so must go before the fixture does.
class AttributeMenuTest : public ::testing::Test {
 protected:
  // Clearing on both sides of a test keeps stored settings from reaching the next one, even when
  // this one fails halfway.
  AttributeMenuTest() { shelltest::ClearSettings(); }
  ~AttributeMenuTest() override { shelltest::ClearSettings(); }

  // The scripted answers are installed before NewDocument runs, so a question asked on the way
  // goes to the script and not to a real dialog that would block the test.
  std::unique_ptr<CMainFrame> NewFrame() {
    auto frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    frame->SetFrameDialogs(&dialogs);
    frame->SetAttributeDialogs(&attributeDialogs);
    EXPECT_TRUE(frame->Lifecycle().NewDocument());
    frame->Document().GroupDrawScale.fill(1.0);
    return frame;
  }

  /// A selected pipe dimension on (0, 0)-(2000, 0) with line code 1001 and
  /// the text given, on the write layer.
  static CDataSunpou& AddDimension(CMainFrame& frame, const char* text) {
    auto dim = std::make_unique<CDataSunpou>();
    dim->ConstructFromLine(CDataSen(0, 0, 2000, 0), frame.Document(), frame.Records.PipeAttributes, 0);
    // Written after the construction from the record, so the line code is 1001 whatever the record
    // holds, and a later paste of 2002 is visible.
    dim->line.curveNumber = 1001;
    dim->text.text = text;
    dim->selected = 1;
    // The document takes ownership and `dim` is empty after the move, so callers must work through
    // the returned reference.
    return static_cast<CDataSunpou&>(*frame.Document().AddEntity(std::move(dim), 0, 0, 0));
  }

  static QAction* Item(CMainFrame& frame, const char* text) {
    return shelltest::FindMenuItem(frame.menuBar()->actions(), QString::fromUtf8(text));
  }

  // Tooltips repeat between pages: "全属性の貼り付け" is on both the duct page and the fitting page, so
  // the page has to be named. The whole tooltip must match. A missing page or button gives null,
  // which callers assert on.
  static QToolButton* PageButton(CMainFrame& frame, ToolPageId page, const char* tooltip) {
    PageWidget* widget = frame.ToolPagesWidget()->Page(page);
    if (!widget) return nullptr;
    for (QToolButton* button : widget->findChildren<QToolButton*>())
      if (button->toolTip() == QString::fromUtf8(tooltip)) return button;
    return nullptr;
  }

  /// A selected duct of 800×400 (line code 1,080,040,000) and kind
  /// 32003 on (0, 0)-(2000, 0), its text "2.0" 9 high: a paste gives the
  /// text the record's height.
  static CDataSunpou& AddDuct(CMainFrame& frame) {
    // A copy is changed, not the frame's own record, so a later paste from that record brings
    // values of its own.
    CSunpouZokusei record = frame.Records.DuctAttributes;
    // The code holds the sizes in tens: 1,000,000,000 + 80 × 1,000,000 + 40 × 1,000 =
    // 1,080,040,000 for 800×400. In the same way 500×300 gives 1,050,030,000.
    record.SenHabaGroupNo = 1080040000;
    record.Ten1HabaGroupNo = 32003;
    auto dim = std::make_unique<CDataSunpou>();
    dim->ConstructFromLine2(CDataSen(0, 0, 2000, 0), frame.Document(), record);
    dim->text.text = "2.0";
    dim->text.sizeY = 9.0;
    dim->selected = 1;
    return static_cast<CDataSunpou&>(*frame.Document().AddEntity(std::move(dim), 0, 0, 0));
  }

  // Looks the field up by its Qt object name, which must match exactly; null if the page or the
  // field is not there.
  static FlatCombo* Field(CMainFrame& frame, ToolPageId page, const char* name) {
    PageWidget* widget = frame.ToolPagesWidget()->Page(page);
    return widget ? widget->findChild<FlatCombo*>(QString::fromUtf8(name)) : nullptr;
  }
  /// Types into a field of a page as the user does; "" empties it.
  static void TypeInto(CMainFrame& frame, ToolPageId page, const char* name, const char* text) {
    FlatCombo* field = Field(frame, page, name);
    // A failed ASSERT leaves only this helper, which has to return void for it. The calling test
    // goes on with the failure recorded.
    ASSERT_NE(field, nullptr) << name;
    // With the old text selected, the first key replaces it. For "" there is no key to send, so
    // Backspace deletes the selection instead.
    field->lineEdit()->selectAll();
    if (*text)
      QTest::keyClicks(field->lineEdit(), QString::fromUtf8(text));
    else
      QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
  }
  /// Types into a field of a page as an input method commits its text,
  /// over what the field held.
  static void CommitInto(CMainFrame& frame, ToolPageId page, const char* name, const char* text) {
    FlatCombo* field = Field(frame, page, name);
    ASSERT_NE(field, nullptr) << name;
    field->lineEdit()->selectAll();
    QInputMethodEvent typing;
    typing.setCommitString(QString::fromUtf8(text));
    // sendEvent delivers before it returns, so the event may live on the stack and the field holds
    // the text when the helper ends.
    QApplication::sendEvent(field->lineEdit(), &typing);
  }
  /// Picks an item of a page's drop-down list as the user does.
  static void PickItem(CMainFrame& frame, ToolPageId page, const char* name, const char* item) {
    FlatCombo* field = Field(frame, page, name);
    ASSERT_NE(field, nullptr) << name;
    const int index = field->findText(QString::fromUtf8(item));
    // findText gives -1 for an unknown item, and passing that on would clear the choice instead of
    // failing.
    ASSERT_GE(index, 0) << item;
    field->setCurrentIndex(index);
    // Qt sends activated only when a user picks an item, not from setCurrentIndex, so the helper
    // emits it for handlers that listen to it.
    emit field->activated(index);
  }

  // The result is the fixture's one `saved` document. A second call reads into the same object, so
  // a reference from an earlier call then shows the newer drawing.
  CJwwDoc& SaveAndRead(CMainFrame& frame, const char* name) {
    // SaveAs gets its path from the scripted prompt, so the answer must be in place before the
    // call.
    prompts.saveAs = (dir / name).string();
    EXPECT_TRUE(frame.Lifecycle().SaveAs());
    std::string error;
    EXPECT_EQ(saved.ReadJwwFile(prompts.saveAs, &error), 1) << error;
    return saved;
  }

  // A wrong index or an entity of another type throws here, which GoogleTest reports as a failure,
  // instead of reading through a bad pointer.
  static const CDataSunpou& DimAt(const CJwwDoc& doc, std::size_t i) {
    return dynamic_cast<const CDataSunpou&>(*doc.entities.at(i));
  }

  // Messages and status lines pile up over a test, so tests that compare the whole list or its
  // size clear it just before the click.
  testsupport::RecordingSink sink;
  shelltest::ScriptedPrompts prompts;
  shelltest::ScriptedDialogs dialogs;
  testsupport::ScriptedAttributeDialogs attributeDialogs;
  testsupport::TempDir dir;
  CJwwDoc saved;
};

// Two commands in a row on one dimension: a full paste from the pipe record, then a colour change
// answered by the dialog. Only codes and colours may change; the text "12.5" has to survive both
// and the file.
TEST_F(AttributeMenuTest, PipePasteAndAttributeChangeReachTheSavedDrawing) {
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  AddDimension(*frame, "12.5");
  // Changed only after the dimension was built, so the paste has a code to bring that differs from
  // the entity's 1001.
  frame->Records.PipeAttributes.SenHabaGroupNo = 2002;
  doc.ResetHistory();
  const std::size_t levels = doc.History().UndoCount();

  QAction* paste = Item(*frame, "配管線分 全属性貼り付け (&P)");
  QAction* change = Item(*frame, "属性変更 (&X)");
  ASSERT_TRUE(paste && change);
  paste->trigger();
  EXPECT_EQ(DimAt(doc, 0).line.curveNumber, 2002u);
  EXPECT_EQ(DimAt(doc, 0).text.text, "12.5");
  // The user goes on picking pipe figures.
  ASSERT_NE(frame->View().CurrentCommand(), nullptr);
  EXPECT_EQ(frame->View().CurrentCommand()->CatalogueEntry()->kind, CommandKind::EditSelectSunpou);
  EXPECT_FALSE(doc.HasSelection());

  // The paste dropped the selection, and the attribute change works on selected entities, so the
  // flag is set again. Setting it directly adds no undo step.
  doc.entities[0]->selected = 1;
  AttributeChangeRequest request;
  request.changeColour = true;
  request.penColour = 6;
  attributeDialogs.change = request;
  change->trigger();
  // One step for the paste and one for the change.
  EXPECT_EQ(doc.History().UndoCount(), levels + 2);
  EXPECT_EQ(frame->WindowTitle(), "無題 - VESKAR*");

  const CJwwDoc& read = SaveAndRead(*frame, "pipe.jww");
  ASSERT_EQ(read.entities.size(), 1u);
  EXPECT_EQ(DimAt(read, 0).line.curveNumber, 2002u);
  EXPECT_EQ(DimAt(read, 0).line.penColour, 6);
  // The dialog's one colour goes to both the dimension's line and its text.
  EXPECT_EQ(DimAt(read, 0).text.penColour, 6);
  EXPECT_EQ(DimAt(read, 0).text.text, "12.5");
}

TEST_F(AttributeMenuTest, OptionPageButtonsRemeasureAndPasteOntoTheSelection) {
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  // Re-measuring reaches every dimension whether selected or not, but none
  // on a protected layer.
  AddDimension(*frame, "1").selected = 0;
  AddDimension(*frame, "1").selected = 0;
  CDataSunpou& guarded = AddDimension(*frame, "1");
  guarded.selected = 0;
  // The dimension and its parts each carry a layer, so all three move to layer 1, which the next
  // line protects in group 0.
  guarded.layer = guarded.line.layer = guarded.text.layer = 1;
  doc.LayerProtect[0][1] = 1;
  frame->ShowPipeTools();
  QToolButton* remeasure = PageButton(*frame, ToolPageId::Sunpou, "配管図形の値を更新");
  QToolButton* size = PageButton(*frame, ToolPageId::Sunpou, "サイズ属性の貼り付け");
  ASSERT_TRUE(remeasure && size);
  doc.ResetHistory();
  const std::size_t levels = doc.History().UndoCount();

  remeasure->click();
  EXPECT_EQ(DimAt(doc, 0).text.text, "2.0");
  EXPECT_EQ(DimAt(doc, 1).text.text, "2.0");
  EXPECT_EQ(DimAt(doc, 2).text.text, "1") << "protected";
  // The texts already read "2.0", so this click must not add a step: the count stays one above the
  // start after two clicks.
  remeasure->click();  // nothing left to change
  EXPECT_EQ(doc.History().UndoCount(), levels + 1);

  // Unlike re-measuring, the size paste needs a selection. Only the first dimension gets one, so
  // the second must keep line code 1001.
  doc.entities[0]->selected = 1;
  frame->Records.PipeAttributes.SenHabaGroupNo = 2002;
  const std::uint32_t textCode = DimAt(doc, 0).text.curveNumber;
  // Always differs from the text's present code, so the check after saving would show it if the
  // size paste copied this field as well.
  frame->Records.PipeAttributes.SenColorIndex = static_cast<std::uint16_t>(textCode + 1);
  size->click();
  EXPECT_EQ(doc.History().UndoCount(), levels + 2);

  const CJwwDoc& read = SaveAndRead(*frame, "remeasured.jww");
  ASSERT_EQ(read.entities.size(), 3u);
  EXPECT_EQ(DimAt(read, 0).text.text, "2.0");
  EXPECT_EQ(DimAt(read, 0).line.curveNumber, 2002u);
  EXPECT_EQ(DimAt(read, 0).text.curveNumber, textCode) << "the size paste keeps the text code";
  EXPECT_EQ(DimAt(read, 1).text.text, "2.0");
  EXPECT_EQ(DimAt(read, 1).line.curveNumber, 1001u);
  EXPECT_EQ(DimAt(read, 2).text.text, "1");
}

TEST_F(AttributeMenuTest, EditAndWiringPageButtonsNarrowAndPasteOntoTheSelection) {
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  CDataSunpou& dim = AddDimension(*frame, "2.0");
  dim.text.curveNumber = 0x12345678u;
  // A selected plain line stands beside the dimension, so narrowing to dimensions has something to
  // drop.
  auto line = std::make_unique<CDataSen>(0, 0, 10, 0);
  line->selected = 1;
  doc.AddEntity(std::move(line), 0, 0, 0);
  // The selected flags were written directly, so the views are updated before the button's state
  // is checked. A click on a disabled Qt button does nothing.
  frame->UpdateAllViews(ViewUpdate::ShowCached);

  QToolButton* narrow = PageButton(*frame, ToolPageId::Edit, "選択図形を属性で絞り込む");
  ASSERT_NE(narrow, nullptr);
  ASSERT_TRUE(narrow->isEnabled());
  KindSelection kinds;
  kinds.dimensions = true;
  attributeDialogs.kinds = kinds;
  narrow->click();
  EXPECT_EQ(doc.entities[0]->selected, 1);
  EXPECT_EQ(doc.entities[1]->selected, 0);

  frame->ShowWiringTools();
  QToolButton* circuit = PageButton(*frame, ToolPageId::SunpouHaisen, "回路属性の貼り付け");
  ASSERT_NE(circuit, nullptr);
  // Differs from the text code in every hex digit. The paste takes only the second and third:
  // 0x12345678 with BC from 0x5BC6789A becomes 0x1BC45678.
  frame->Records.WiringAttributes.MojiHabaGroupNo = 0x5BC6789Au;
  circuit->click();
  EXPECT_EQ(dim.text.curveNumber, 0x1BC45678u) << "only the circuit field";

  const CJwwDoc& read = SaveAndRead(*frame, "wiring.jww");
  ASSERT_EQ(read.entities.size(), 2u);
  EXPECT_EQ(DimAt(read, 0).text.curveNumber, 0x1BC45678u);
}

// One button tried three ways: without a width, with counts that cannot be read, and with a count
// of 1. The refusals must leave the text, the undo count and the modified flag alone.
TEST_F(AttributeMenuTest, FittingPageButtonPastesTheComposedFittingOrRefuses) {
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  AddDimension(*frame, "old");
  frame->ShowDuctFittingTools();
  QToolButton* all = PageButton(*frame, ToolPageId::SunpouDuctFitting, "全属性の貼り付け");
  ASSERT_NE(all, nullptr);
  CToolDlgSunpou_d_fuzoku& page = frame->Tools().Pages().Sunpou_d_fuzoku;
  doc.ResetHistory();
  // Adding the dimension was also an edit, so the flag is cleared to let IsModified speak for the
  // clicks alone.
  doc.SetModifiedFlag(false);
  const std::size_t levels = doc.History().UndoCount();

  page.Width.Type("");
  all->click();
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.back(), "寸法を指定してください！");
  EXPECT_EQ(DimAt(doc, 0).text.text, "old");
  EXPECT_EQ(doc.History().UndoCount(), levels);
  EXPECT_FALSE(doc.IsModified());

  page.Width.Type("500");
  page.Height.Type("300");
  page.Depth.Type("200");
  // A count that the text would not read as pastes nothing and says so in
  // the status bar, as the fitting command does.
  for (const char* typed : {"2*", "２＊", "表示"}) {
    SCOPED_TRACE(typed);
    CommitInto(*frame, ToolPageId::SunpouDuctFitting, "Count", typed);
    // Makes sure the field really kept the odd text; otherwise the refusal below would be tested
    // with some other count.
    ASSERT_EQ(page.Count.Text(), typed);
    sink.status.clear();
    all->click();
    ASSERT_EQ(sink.status.size(), 1u);
    // The message quotes the count as typed and then the composed text. Only its start and end are
    // compared, leaving out what stands between "[" and the sizes.
    EXPECT_TRUE(sink.status[0].starts_with(std::string("<<個の「") + typed + "」を[")) << sink.status[0];
    EXPECT_TRUE(sink.status[0].ends_with("500×300×200]に掛ける数として読めません>>")) << sink.status[0];
    EXPECT_EQ(DimAt(doc, 0).text.text, "old");
    EXPECT_EQ(doc.History().UndoCount(), levels);
    EXPECT_FALSE(doc.IsModified());
  }
  TypeInto(*frame, ToolPageId::SunpouDuctFitting, "Count", "1");
  all->click();
  EXPECT_EQ(doc.History().UndoCount(), levels + 1);
  const std::string text = DimAt(doc, 0).text.text;
  EXPECT_TRUE(text.starts_with("[") && text.ends_with("500×300×200]1")) << text;
  // Fitting codes start from 2,000,000,000, where duct codes start from 1,000,000,000: 500×300×200
  // makes 2,050,030,020.
  EXPECT_GT(DimAt(doc, 0).line.curveNumber, 2000000000u);
  EXPECT_EQ(frame->View().CurrentCommand()->CatalogueEntry()->kind, CommandKind::EditSelectSunpouDFuzoku);

  const CJwwDoc& read = SaveAndRead(*frame, "fitting.jww");
  EXPECT_EQ(DimAt(read, 0).text.text, text);
}

// This paste writes only the text's code, so neither an empty width nor a missing kind may stop
// it, and the line code stays 1001.
TEST_F(AttributeMenuTest, DuctPagesPasteTheDetailAndWorkFormWithoutASizeOrAKind) {
  struct Case {
    ToolPageId page;
    const char* width;
    const char* message;
  };
  const Case cases[] = {
      {ToolPageId::SunpouDuct, "", nullptr},
      // With a size but no kind the page says so, and pastes all the same.
      {ToolPageId::SunpouDuctFitting, "500", "寸法を指定してください！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.page));
    // A fresh frame for each case, so no page choice, record or undo step carries over.
    auto frame = NewFrame();
    CTORMELINDoc& doc = frame->Document();
    AddDimension(*frame, "2.0");
    const bool fitting = c.page == ToolPageId::SunpouDuctFitting;
    fitting ? frame->ShowDuctFittingTools() : frame->ShowDuctTools();
    CToolDialogbar& pages = frame->Tools().Pages();
    DuctPageBase& page = fitting ? static_cast<DuctPageBase&>(pages.Sunpou_d_fuzoku) : pages.Sunpou_d;
    // 250 is the code the paste must put on the text, checked after saving.
    page.SelectByCode(250, 0);
    page.Kind.Select(-1);
    page.Width.Type(c.width);
    QToolButton* detail = PageButton(*frame, c.page, "細目・作業形態属性の貼り付け");
    ASSERT_NE(detail, nullptr);
    doc.ResetHistory();
    const std::size_t levels = doc.History().UndoCount();
    sink.messages.clear();

    detail->click();
    EXPECT_EQ(sink.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(doc.History().UndoCount(), levels + 1);
    const CJwwDoc& read = SaveAndRead(*frame, "detail.jww");
    ASSERT_EQ(read.entities.size(), 1u);
    EXPECT_EQ(DimAt(read, 0).text.curveNumber, 250u);
    EXPECT_EQ(DimAt(read, 0).line.curveNumber, 1001u);
  }
}

// The duct starts as 800×400 of kind 32003 while the page's record gets 500×300 and, where chosen,
// kind 32001. Each row shows which of the two codes its button replaces.
TEST_F(AttributeMenuTest, DuctPastesGoOnWithTheRecordWhateverTheSizeOrKind) {
  struct Case {
    const char* width;  // typed into W after 500 × 300 of 亜鉛鉄板ﾀﾞｸﾄ
    bool kind;          // the kind stays chosen; else none is
    const char* button;
    bool said;  // "寸法を指定してください！"
    // The codes expected after the paste. 1,080,040,000 and 32003 are the duct's own, so seeing
    // them means that part was left alone.
    std::uint32_t lineCode;
    std::uint32_t kindCode;
  };
  const Case cases[] = {
      // No size: nothing is said and the record's last size and kind go in.
      {"", true, "全属性の貼り付け", false, 1050030000u, 32001u},
      {"", true, "ダクト種類の貼り付け", false, 1080040000u, 32001u},
      {"", true, "サイズ属性の貼り付け", false, 1050030000u, 32003u},
      // A size without a kind is said, and pasted; no kind is never pasted
      // as a kind.
      {"500", false, "サイズ属性の貼り付け", true, 1050030000u, 32003u},
      {"500", false, "全属性の貼り付け", true, 1050030000u, 32003u},
      {"500", false, "ダクト種類の貼り付け", true, 1080040000u, 32003u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " W=" + c.width + (c.kind ? " with kind" : " without kind"));
    auto frame = NewFrame();
    CTORMELINDoc& doc = frame->Document();
    AddDuct(*frame);
    frame->ShowDuctTools();
    const ToolPageId id = ToolPageId::SunpouDuct;
    PickItem(*frame, id, "Kind", "亜鉛鉄板ﾀﾞｸﾄ");
    TypeInto(*frame, id, "Width", "500");
    TypeInto(*frame, id, "Height", "300");
    // No kind: the kind list is empty without duct kinds in the pen-number
    // table.
    if (!c.kind) frame->Tools().Pages().Sunpou_d.Kind.Select(-1);
    // Comes after a complete 500×300 has been entered, so an empty width leaves that last size in
    // the record: the paste still gives 1,050,030,000.
    TypeInto(*frame, id, "Width", c.width);
    QToolButton* button = PageButton(*frame, id, c.button);
    ASSERT_NE(button, nullptr);
    doc.ResetHistory();
    const std::size_t levels = doc.History().UndoCount();
    sink.messages.clear();

    button->click();
    EXPECT_EQ(sink.messages, c.said ? std::vector<std::string>{"寸法を指定してください！"} : std::vector<std::string>{});
    // Holds even for the last row, where neither code changes: the text still takes the record's
    // height in place of 9.
    EXPECT_EQ(doc.History().UndoCount(), levels + 1);
    const CJwwDoc& read = SaveAndRead(*frame, "duct.jww");
    ASSERT_EQ(read.entities.size(), 1u);
    EXPECT_EQ(DimAt(read, 0).line.curveNumber, c.lineCode);
    EXPECT_EQ(DimAt(read, 0).points[0].curveNumber, c.kindCode);
    EXPECT_EQ(DimAt(read, 0).text.text, "2.0");
    EXPECT_EQ(DimAt(read, 0).text.sizeY, frame->Records.DuctAttributes.SunpouMojitaka1) << "pasted";
  }
}

// Unlike the duct page, the fitting page needs a name for these three pastes. Without one, both
// messages appear in this order and the fitting stays as it was, in memory and in the file.
TEST_F(AttributeMenuTest, FittingPastesOfANameSayTheNameIsMissingAndPasteNothing) {
  for (const char* tooltip : {"全属性の貼り付け", "サイズ属性の貼り付け", "ダクトボックスの種類"}) {
    SCOPED_TRACE(tooltip);
    auto frame = NewFrame();
    CTORMELINDoc& doc = frame->Document();
    CDataSunpou& fitting = AddDimension(*frame, "[ﾁｬﾝﾊﾞｰ500×300×200]1");
    fitting.line.curveNumber = 2050030020u;
    fitting.points[0].curveNumber = 36011;
    frame->ShowDuctFittingTools();
    // No kind; the page's sizes of 100 give a code.
    frame->Tools().Pages().Sunpou_d_fuzoku.Kind.Select(-1);
    QToolButton* button = PageButton(*frame, ToolPageId::SunpouDuctFitting, tooltip);
    ASSERT_NE(button, nullptr);
    doc.ResetHistory();
    doc.SetModifiedFlag(false);
    const std::size_t levels = doc.History().UndoCount();
    sink.messages.clear();

    button->click();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(sink.messages, (std::vector<std::string>{"寸法を指定してください！", "付属品名を指定してください！"}));
    EXPECT_EQ(doc.History().UndoCount(), levels);
    EXPECT_FALSE(doc.IsModified());
    const CJwwDoc& read = SaveAndRead(*frame, "fitting.jww");
    ASSERT_EQ(read.entities.size(), 1u);
    EXPECT_EQ(DimAt(read, 0).text.text, "[ﾁｬﾝﾊﾞｰ500×300×200]1");
    EXPECT_EQ(DimAt(read, 0).line.curveNumber, 2050030020u);
    EXPECT_EQ(DimAt(read, 0).points[0].curveNumber, 36011u);
  }
}

TEST_F(AttributeMenuTest, CodePensAndPenColoursRunFromTheirMenuItems) {
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  QAction* codePens = Item(*frame, "寸法文字色を線幅を元にリンク色に変更");
  QAction* penColours = Item(*frame, "線色の設定...");
  ASSERT_TRUE(codePens && penColours);
  // The menu items' enabled state is refreshed by hand, here with nothing selected and again once
  // a dimension is there. Triggering a disabled action does nothing.
  frame->UpdateCommandStates();
  EXPECT_FALSE(codePens->isEnabled()) << "nothing selected";

  // A line code the table lacks: nothing is converted, nothing reported,
  // and the selection stays.
  CDataSunpou& dim = AddDimension(*frame, "2.0");
  dim.line.curveNumber = 19998;
  ASSERT_EQ(frame->Records.PenNumberTable.Find(19998), nullptr);
  doc.ResetHistory();
  doc.SetModifiedFlag(false);
  frame->UpdateCommandStates();
  ASSERT_TRUE(codePens->isEnabled());
  codePens->trigger();
  EXPECT_TRUE(doc.HasSelection());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.History().CanUndo());
  // Searches the status lines for this one text, so other status output does not disturb the
  // check.
  EXPECT_EQ(std::find(sink.status.begin(), sink.status.end(), "0 個を変換しました.\n"), sink.status.end());

  // The entry for code 1001 carries line width 25 and text colour 77, the two values looked for on
  // the dimension afterwards.
  frame->Records.PenNumberTable.Insert(1001, "x", 25, 77, {});
  frame->Records.PenNumberTable.UpdateEntry(1001, "x", 25, 77, {});
  dim.line.curveNumber = 1001;
  codePens->trigger();
  EXPECT_NE(std::find(sink.status.begin(), sink.status.end(), "1 個を変換しました.\n"), sink.status.end());
  // A conversion that succeeds drops the selection, while the one above that found no entry kept
  // it.
  EXPECT_FALSE(doc.HasSelection());
  EXPECT_EQ(DimAt(doc, 0).line.penWidth, 25);

  penColours->trigger();
  EXPECT_EQ(attributeDialogs.penColourViews, 1);

  const CJwwDoc& read = SaveAndRead(*frame, "pens.jww");
  EXPECT_EQ(DimAt(read, 0).text.penColour, 77);
}

TEST_F(AttributeMenuTest, AttributeChangeMovesSelectedBlockInsertionsWithTheLines) {
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  auto definition = std::make_unique<CDataList>();
  definition->name = "valve";
  definition->members.push_back(std::make_unique<CDataSen>(0, 0, 5, 5));
  doc.blocks.push_back(std::move(definition));
  doc.AddEntity(std::make_unique<CDataSen>(0, 0, 10, 0), 0, 0, 0);
  doc.AddEntity(std::make_unique<CDataBlock>(), 0, 0, 0);
  doc.AddEntity(std::make_unique<CDataBlock>(), 0, 0, 0);  // not selected
  doc.entities[0]->selected = 1;
  doc.entities[1]->selected = 1;
  // Set after the entities were added to group 0, layer 0, so the request to move them to the
  // write layer has a visible effect: group 3, layer 5.
  doc.SetWriteLayer(3, 5);
  AttributeChangeRequest request;
  request.changeColour = true;
  request.penColour = 6;
  request.toWriteLayer = true;
  attributeDialogs.change = request;
  Item(*frame, "属性変更 (&X)")->trigger();

  const CJwwDoc& read = SaveAndRead(*frame, "blocks.jww");
  ASSERT_EQ(read.entities.size(), 3u);
  // The line and the first block insertion must change alike; the second insertion, left
  // unselected, shows that the change stops at the selection.
  for (std::size_t i : {0u, 1u}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read.entities[i]->layerGroup, 3);
    EXPECT_EQ(read.entities[i]->layer, 5);
    EXPECT_EQ(read.entities[i]->penColour, 6);
  }
  EXPECT_EQ(dynamic_cast<const CDataBlock&>(*read.entities[1]).blockNumber, 0u);
  EXPECT_EQ(read.entities[2]->layerGroup, 0) << "not selected";
  ASSERT_EQ(read.blocks.size(), 1u);
  // Moving an insertion must not reach into the shared definition, whose member line stays in
  // group 0.
  EXPECT_EQ(read.blocks[0]->members.at(0)->layerGroup, 0) << "the definition stays";
}

}  // namespace
