// The option bar's widgets on the offscreen platform: each show method
// shows exactly its pages, the bar's height follows the display scale and
// its width,
// typing and Enter reach the pages, Escape hides nothing, and the anchor
// dialog refuses offsets that are no numbers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "support/FakeToolHost.h"
#include "support/RecordingSink.h"
#include "toolbars/ui/CMojiKitenDlg.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/PageDialogs.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

/// Answers the pages' dialogs with scripted values.
class ScriptedPageDialogs : public PageDialogs {
 public:
  // While this is empty, EditTextAnchor returns false and leaves the settings alone, as a
  // cancelled dialog would.
  std::optional<TextAnchorSettings> anchor;
  std::optional<std::string> text;
  // One counter for all the dialogs, so an expected 1 also shows that no second dialog of another
  // kind was asked.
  int asked = 0;
  bool EditTextAnchor(TextAnchorSettings& settings) override {
    ++asked;
    if (!anchor) return false;
    settings = *anchor;
    return true;
  }
  bool EditPenNumberTable(CPenNameWidthNoKikai&, int, CPenMergeResult&) override {
    ++asked;
    return false;
  }
  std::optional<std::array<std::uint16_t, 256>> circuits;
  bool SelectCircuits(int&, std::array<std::uint16_t, 256>& flags) override {
    ++asked;
    if (!circuits) return false;
    flags = *circuits;
    return true;
  }
  void ShowPenSettings() override { ++asked; }
  bool EditCables(CCableList&) override {
    ++asked;
    return false;
  }
  std::optional<std::string> InputText(const std::string&, const std::string&, const std::string&) override {
    ++asked;
    return text;
  }
};

PageMetrics Metrics(double factor = 1.0) {
  PageMetrics metrics;
  metrics.fx = metrics.fy = factor;
  metrics.paletteColor = [](int) { return QColor(Qt::white); };
  metrics.paletteCount = [] { return 878; };
  return metrics;
}

class ToolBarWidget : public ::testing::Test {
 protected:
  ToolBarWidget() : bar(tools, Metrics(), nullptr) {
    bar.SetDialogs(&dialogs);
    // A child of a hidden widget reports isVisible() as false, so without this Visible() would
    // find no page at all.
    bar.show();
  }
  /// The names of the page widgets that are visible.
  std::vector<std::string> Visible() const {
    std::vector<std::string> names;
    // The order of these ids is the order of the names returned, so an expected list must follow
    // it: Pen before Sen, Sikaku before SunpouMenseki.
    for (ToolPageId id : {ToolPageId::Edit, ToolPageId::Pen, ToolPageId::Moji, ToolPageId::Sunpou,
                          ToolPageId::SunpouDuct, ToolPageId::SunpouDuctFitting, ToolPageId::Print, ToolPageId::Brush,
                          ToolPageId::Sen, ToolPageId::Sikaku, ToolPageId::SunpouMenseki, ToolPageId::Enko,
                          ToolPageId::Kosuu, ToolPageId::Kosuu2, ToolPageId::SunpouHaisen})
      if (PageWidget* page = bar.Page(id); page && page->isVisible()) names.push_back(page->objectName().toStdString());
    return names;
  }
  /// Gives the bar a width and lets it take its height.
  void ResizeBar(int width) {
    bar.resize(width, bar.height());
    // Layout requests are posted events, and handling one may post another; several passes let the
    // height settle before a test reads it.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  // The index counts the page's FlatCombo children in the order findChildren gives them, so a
  // combo added to a page ahead of others shifts the numbers used here. The page must exist, as
  // the pointer is not checked.
  FlatCombo* Field(ToolPageId page, int index) const {
    return bar.Page(page)->findChildren<FlatCombo*>().at(index);
  }

  // The bar is built from `tools` and is given the address of `dialogs`. Members are destroyed in
  // reverse order, so both have to stand before `bar` to outlive it.
  FakeToolHost tools;
  ScriptedPageDialogs dialogs;
  ToolDialogbarWidget bar;
};

TEST_F(ToolBarWidget, EachShowMethodShowsExactlyItsPages) {
  struct Case {
    void (CToolDialogbar::*show)();
    std::vector<std::string> visible;
  };
  const Case cases[] = {
      {&CToolDialogbar::ShowPenAndEdit, {"CToolDlgEdit", "CToolDlgPen"}},
      {&CToolDialogbar::ShowMoji, {"CToolDlgMoji"}},
      {&CToolDialogbar::ShowPenAndSen, {"CToolDlgPen", "CToolDlgSen"}},
      {&CToolDialogbar::ShowPenAndSikaku, {"CToolDlgPen", "CToolDlgSikaku"}},
      {&CToolDialogbar::ShowSunpou, {"CToolDlgSunpou"}},
      {&CToolDialogbar::ShowSunpou_d, {"CToolDlgSunpou_d"}},
      {&CToolDialogbar::ShowSunpou_d_fuzoku, {"CToolDlgSunpou_d_fuzoku"}},
      {&CToolDialogbar::ShowSunpouHaisen, {"CToolDlgSunpouHaisen"}},
      {&CToolDialogbar::ShowKosuu, {"CToolDlgKosuu"}},
      {&CToolDialogbar::ShowKosuu2, {"CToolDlgKosuu2"}},
      {&CToolDialogbar::ShowPrint, {"CToolDlgPrint"}},
      {&CToolDialogbar::ShowBrush, {"CToolDlgBrush"}},
      {&CToolDialogbar::ShowBrushAndSen, {"CToolDlgBrush", "CToolDlgSen"}},
      {&CToolDialogbar::ShowBrushAndSikaku, {"CToolDlgBrush", "CToolDlgSikaku"}},
      {&CToolDialogbar::ShowFillTool, {}},
      {&CToolDialogbar::ShowSikakuAndMenseki, {"CToolDlgSikaku", "CToolDlgSunpouMenseki"}},
      {&CToolDialogbar::ShowBrushAndMenseki, {"CToolDlgBrush", "CToolDlgSunpouMenseki"}},
      {&CToolDialogbar::ShowPenAndEnko, {"CToolDlgPen", "CToolDlgEnko"}},
  };
  // The cases run one after another on the same bar, so each also checks that the pages of the
  // case before are hidden again. ShowFillTool with its empty list follows a case with two pages
  // for that reason.
  for (const Case& c : cases) {
    CToolDialogbar& pages = tools.pages;
    (pages.*(c.show))();
    EXPECT_EQ(Visible(), c.visible);
  }
  // A second page stands right of the first where there is room.
  ResizeBar(1280);
  tools.pages.ShowPenAndSen();
  EXPECT_EQ(bar.Page(ToolPageId::Sen)->x(), bar.Page(ToolPageId::Pen)->x() + bar.Page(ToolPageId::Pen)->width());
  EXPECT_EQ(bar.Page(ToolPageId::Pen)->pos(), QPoint(1, 1));
}

TEST_F(ToolBarWidget, TheBarsHeightFollowsTheDisplayScaleAndItsWidth) {
  // ShowFillTool shows no page, so the height measured is the bar's own: 28 at factor 1, and 28 *
  // 1.5 = 42 for the second bar.
  tools.pages.ShowFillTool();
  EXPECT_EQ(bar.height(), 28);
  // The second bar gets a host of its own, so that showing pages there leaves the bar of the
  // fixture as it is.
  FakeToolHost largeTools;
  ToolDialogbarWidget large(largeTools, Metrics(1.5), nullptr);
  largeTools.pages.ShowFillTool();
  EXPECT_EQ(large.height(), 42);

  // A narrow bar puts the duct page's groups into more rows, all inside.
  tools.pages.ShowSunpou_d();
  PageWidget* duct = bar.Page(ToolPageId::SunpouDuct);
  ResizeBar(1400);
  // The height at a generous width is the measure for the checks below, which keeps them free of
  // fixed pixel numbers.
  const int oneRow = bar.height();
  EXPECT_LT(bar.minimumSizeHint().width(), 500);
  ResizeBar(500);
  // The bound lies a little under two one-row heights and leaves the exact spacing open: with a
  // one-row height of 28, the bar would have to be higher than 46.
  EXPECT_GT(bar.height(), 2 * oneRow - 10);
  EXPECT_LE(duct->geometry().right(), 500);
  // Geometry is relative to the parent widget. Only direct children have the duct page as parent,
  // so only their right edges can be compared with its width.
  for (QWidget* control : duct->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_LE(control->geometry().right(), duct->width()) << control->metaObject()->className();
  // Widening again checks that the height also shrinks back and does not stay at the largest value
  // reached.
  ResizeBar(1400);
  EXPECT_EQ(bar.height(), oneRow);
}

TEST_F(ToolBarWidget, TypingAppliesAtOnceAndEnterAndEscapeDoWhatThePagesSay) {
  FlatCombo* width = Field(ToolPageId::Pen, 0);
  // With the old text selected, the first key replaces it; otherwise the typed characters would
  // join the width already shown.
  width->lineEdit()->selectAll();
  QTest::keyClicks(width->lineEdit(), "2*15");
  // The field takes a product, 2 * 15 = 30, and no Enter has been sent, so the typing alone must
  // have stored it.
  EXPECT_EQ(tools.records.PenTemplate().penWidth, 30);

  tools.pages.ShowMoji();
  FlatCombo* input = bar.Page(ToolPageId::Moji)->findChild<FlatCombo*>("TextInput");
  ASSERT_NE(input, nullptr);
  QTest::keyClicks(input->lineEdit(), "abc");
  EXPECT_EQ(tools.records.TextTemplate.text, "abc");
  QTest::keyClick(input->lineEdit(), Qt::Key_Return);
  // Enter puts the text in the page's list; the page object and the combo on screen must agree on
  // that one entry.
  EXPECT_EQ(tools.pages.Moji.Input.ItemText(0), "abc");
  EXPECT_EQ(input->count(), 1);
  EXPECT_EQ(tools.textEnters, 1);

  // Escape on the arc page leaves it shown.
  tools.pages.ShowPenAndEnko();
  FlatCombo* radius = Field(ToolPageId::Enko, 0);
  radius->lineEdit()->selectAll();  // the reset field shows "(無指定)"
  QTest::keyClicks(radius->lineEdit(), "550");
  QTest::keyClick(radius->lineEdit(), Qt::Key_Escape);
  // Escape goes to the page as well as to the field's editor, since either may have the focus when
  // the key is pressed.
  QTest::keyClick(bar.Page(ToolPageId::Enko), Qt::Key_Escape);
  EXPECT_TRUE(bar.Page(ToolPageId::Enko)->isVisible());
  // The value typed before Escape stays applied: the key neither hides the page nor takes the
  // radius back.
  EXPECT_EQ(tools.pages.Enko.Radius, 550);
  QTest::keyClick(radius->lineEdit(), Qt::Key_Return);
  // The count runs from the start of the test, so 1 means that Enter applied the arc and that
  // typing and Escape did not.
  EXPECT_EQ(tools.arcApplications, 1);
  EXPECT_EQ(radius->count(), 13);  // the typed radius joined the list
}

TEST_F(ToolBarWidget, TheDuctPagesTakeTypedSizesAndChosenKinds) {
  tools.pages.ShowSunpou_d();
  PageWidget* page = bar.Page(ToolPageId::SunpouDuct);
  ASSERT_TRUE(page->isVisible());
  auto* kind = page->findChild<FlatCombo*>("Kind");
  auto* width = page->findChild<FlatCombo*>("Width");
  auto* height = page->findChild<FlatCombo*>("Height");
  ASSERT_TRUE(kind && width && height);
  EXPECT_EQ(width->count(), 39);
  EXPECT_EQ(width->currentText(), QStringLiteral("100"));
  // Emitting the signal stands for the user choosing the second entry, without opening the list.
  kind->activated(1);  // ｽﾃﾝﾚｽﾀﾞｸﾄ
  width->lineEdit()->selectAll();
  QTest::keyClicks(width->lineEdit(), "500");
  height->lineEdit()->selectAll();
  QTest::keyClicks(height->lineEdit(), "300");
  // The kind, width and height are packed as decimal digits: 1 * 1000000000 + 500 * 100000 + 300 *
  // 100 = 1050030000. The cast makes the comparison an unsigned one.
  EXPECT_EQ(static_cast<std::uint32_t>(tools.records.DuctAttributes.SenHabaGroupNo), 1050030000u);
  EXPECT_EQ(tools.records.DuctAttributes.Ten1HabaGroupNo, 32002u);

  // The pipe page's size label follows the list mode.
  tools.pages.ShowSunpou();
  // The mode is set on the page object, not through a widget, so the label can only change if the
  // widget follows the page.
  tools.pages.Sunpou.SetListMode(1);
  bool named = false;
  for (QLabel* label : bar.Page(ToolPageId::Sunpou)->findChildren<QLabel*>())
    named = named || label->text() == QStringLiteral("名称");
  EXPECT_TRUE(named);
}

TEST_F(ToolBarWidget, TheWiringPagePacksChoicesAndTakesTheCircuitDialogsFlags) {
  tools.pages.ShowSunpouHaisen();
  PageWidget* page = bar.Page(ToolPageId::SunpouHaisen);
  auto* power = page->findChild<FlatCombo*>("Power");
  ASSERT_NE(power, nullptr);
  power->activated(3);
  // The choice sits in the top four bits: entry 3 is stored as 3 << 28, and the shift drops
  // whatever the lower 28 bits hold.
  EXPECT_EQ(tools.records.WiringAttributes.MojiHabaGroupNo >> 28, 3u);
  std::array<std::uint16_t, 256> flags{};
  // Index 10 is the circuit shown as 01 and index 11 the one shown as 02, as the tool tip checked
  // below tells.
  flags[10] = flags[11] = 1;
  // The answer has to be in place before the click, because click() runs the button's handler, and
  // with it the dialog, before it returns.
  dialogs.circuits = flags;
  QToolButton* several = nullptr;
  for (QToolButton* button : page->findChildren<QToolButton*>())
    if (button->text() == QStringLiteral("*")) several = button;
  ASSERT_NE(several, nullptr);
  several->click();
  // Two circuits do not fit the field as one choice, so it shows "*" and the tool tip lists them,
  // joined by "|".
  EXPECT_EQ(page->findChild<FlatCombo*>("Circuit")->currentText(), QStringLiteral("*"));
  EXPECT_EQ(several->toolTip(), QStringLiteral("01|02"));
}

TEST_F(ToolBarWidget, TheSelectionButtonAndThePrintCaptionsFollowThePages) {
  auto* select = bar.Page(ToolPageId::Edit)->findChild<QToolButton*>("SelectByAttribute");
  ASSERT_NE(select, nullptr);
  EXPECT_FALSE(select->isEnabled());
  tools.pages.Edit.SelectByAttributeEnabled = true;
  // The flag is a plain field of the page; Refresh carries it to the button.
  tools.pages.Edit.Refresh();
  EXPECT_TRUE(select->isEnabled());

  tools.pages.ShowPrint();
  tools.pages.Print.SetBatchFileCount(3);
  bool found = false;
  for (QToolButton* button : bar.Page(ToolPageId::Print)->findChildren<QToolButton*>())
    found = found || button->text() == QStringLiteral("一括印刷実行");
  EXPECT_TRUE(found);
  // Choosing the arbitrary scale asks for it.
  dialogs.text = "50";
  FlatCombo* scale = Field(ToolPageId::Print, 0);
  scale->activated(7);
  EXPECT_EQ(dialogs.asked, 1);
  // The answer is taken as a percentage: "50" becomes 50 / 100 = 0.5.
  EXPECT_DOUBLE_EQ(tools.document.PrintScale, 0.5);
}

TEST_F(ToolBarWidget, TheAnchorButtonAppliesTheDialogsChoice) {
  tools.pages.ShowMoji();
  QPushButton* anchor = nullptr;
  // The caption carries the current anchor in brackets and changes with it, so the button is found
  // by the start of its text.
  for (QPushButton* button : bar.Page(ToolPageId::Moji)->findChildren<QPushButton*>())
    if (button->text().startsWith(QStringLiteral("基点"))) anchor = button;
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->text(), QStringLiteral("基点(左下)"));
  TextAnchorSettings chosen;
  chosen.anchor = 7;
  dialogs.anchor = chosen;
  anchor->click();
  EXPECT_EQ(tools.records.TextAnchor, 7);
  EXPECT_EQ(anchor->text(), QStringLiteral("基点(中上)"));
}

// An offset is one number as an input method types it; a word, a unit, a
// separator or an expression is refused with the message, and the dialog
// stays open with the field as typed.  Every offset is shown in full,
// without an exponent, and reads back as itself: one too large or small
// for six digits, one of more digits than six, one of sixteen.
TEST(AnchorDialog, RefusesAnOffsetThatIsNoNumberAndStaysOpen) {
  // The sink is not handed to the dialogs, yet it receives their messages, so it must be alive
  // before any dialog can refuse an input.
  testsupport::RecordingSink sink;
  TextAnchorSettings settings;
  settings.anchor = 4;
  // The rows show the Y offsets and the columns the X offsets, each at its own index.
  settings.offsetY = {12345.678, 7411658581589.893, 3};
  settings.offsetX = {2e6, 0, 1.5e-7};
  CMojiKitenDlg dialog(settings, nullptr);
  EXPECT_TRUE(dialog.AnchorButtons[4]->isChecked());
  EXPECT_EQ(dialog.RowOffsets[0]->text(), QStringLiteral("12345.678"));
  EXPECT_EQ(dialog.RowOffsets[1]->text(), QStringLiteral("7411658581589.893"));
  EXPECT_EQ(dialog.RowOffsets[2]->text(), QStringLiteral("3"));
  EXPECT_EQ(dialog.ColumnOffsets[2]->text(), QStringLiteral("0.00000015"));
  // Chosen before the refused inputs, so that the last check shows the choice outliving them all.
  dialog.AnchorButtons[6]->click();
  dialog.show();
  // Some of these would pass a plain text-to-double conversion, such as "1e2", which reads as 100;
  // "1e400" is beyond what a double holds.
  for (const char* invalid : {"abc", "２＊", "　", "2abc", "2mm", "×2", "*2", "1,5", "(1+2)", "π", "1e400", "1e2",
                              "2+1"}) {
    SCOPED_TRACE(invalid);
    dialog.ColumnOffsets[1]->setText(QString::fromUtf8(invalid));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(sink.messages, std::vector<std::string>{"数値を入力してください。"});
    EXPECT_EQ(dialog.ColumnOffsets[1]->text(), QString::fromUtf8(invalid));
    // Emptied after each input, so that the next comparison expects exactly one message and not a
    // growing list.
    sink.messages.clear();
  }
  // As an input method types it: the minus key in kana mode and full-width
  // digits, and blanks around a number.
  const struct {
    const char* typed;
    double value;
  } numbers[] = {{"ー２．５", -2.5}, {"２", 2}, {" 1.5 ", 1.5}};
  for (const auto& n : numbers) {
    SCOPED_TRACE(n.typed);
    // An accepted dialog closes, so each number gets a fresh one that starts from the same
    // settings.
    CMojiKitenDlg typed(settings, nullptr);
    typed.show();
    typed.ColumnOffsets[1]->setText(QString::fromUtf8(n.typed));
    typed.UseOffsets->setChecked(true);
    typed.accept();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(typed.isVisible());
    EXPECT_EQ(typed.result(), QDialog::Accepted);
    EXPECT_EQ(typed.Settings().offsetX[1], n.value);
    // Exact comparison on purpose: the offsets nobody edited must come back from their fields
    // unchanged, 1.5e-7 shown as 0.00000015 included.
    EXPECT_EQ(typed.Settings().offsetX[0], 2e6);
    EXPECT_EQ(typed.Settings().offsetX[2], 1.5e-7);
    EXPECT_EQ(typed.Settings().offsetY, settings.offsetY);
    EXPECT_EQ(typed.Settings().useOffsets, 1);
  }
  // The dialog that refused every input above still accepts a valid one.
  dialog.ColumnOffsets[1]->setText(QStringLiteral("ー２．５"));
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Settings().anchor, 6);
}

}  // namespace
