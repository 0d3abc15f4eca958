// The count typed into the "＆" field of the pipe and wiring pages, as an
// estimator types it (with or without "×", in full width, with ＊): runs
// measured by right clicks on the ends of lines, risers and a pipe
// accessory, chosen from their menu items, read back from the drawing
// saved by Ctrl+S and totalled by the bars and their files.  The count
// follows the run after "×" and multiplies it; a "＆" that is no count
// builds nothing and says so in the status bar.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/DrawingLifecycle.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/FrameSummaryBars.h"
#include "shell/MainWindowFixture.h"
#include "shell/ModalAnswers.h"
#include "summary/SummaryGrid.h"
#include "summary/ui/CAtaiShuukei1Dlgbar.h"
#include "summary/ui/CAtaiShuukeiHaisenDlgbar.h"
#include "support/TestSupport.h"
#include "takeoff/ui/CAtaiInputDlg.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

class CountFieldMenuTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(ShowActive(1200, 800));
    CTORMELINDoc& doc = Doc();
    doc.GroupName[0] = "1F";
    doc.LayerName[0][0] = "配管";
    doc.GroupDrawScale[0] = 50;
    // Saved first: Ctrl+S saves here, and the bars' files go beside it.
    prompts.saveAs = (dir / "plan.jww").string();
    ASSERT_TRUE(frame->Lifecycle().SaveAs());
    // The lines' corner of the paper, about 6 pixels a millimetre.
    ASSERT_TRUE(View().Canvas().SetWorldWindow(0, 0, 130, 130));
  }

  /// A line from (10.1, y) to (90.1, y): 80 mm, a run of 4.0 m at 1/50.
  void AddLine(double y) { Doc().entities.push_back(std::make_unique<CDataSen>(10.1, y, 90.1, y)); }
  /// The run along that line by right clicks on its ends.
  void RunAlong(double y) {
    Click(Pixel({10.1, y}), Qt::RightButton);
    Click(Pixel({90.1, y}), Qt::RightButton);
  }
  /// A riser of `value` by two right clicks on the line's start.
  void RiserAt(double y, const std::string& value) {
    View().riserDialog = [value](const std::string&) { return std::optional<std::string>(value); };
    Click(Pixel({10.1, y}), Qt::RightButton);
    Click(Pixel({10.1, y}), Qt::RightButton);
  }
  /// `text` typed into the field `name` of an option page over what it
  /// held: by keys, or as an input method commits full-width characters.
  void TypeInto(ToolPageId page, const char* name, const QString& text) {
    auto* combo = frame->ToolPagesWidget()->Page(page)->findChild<FlatCombo*>(QString::fromUtf8(name));
    ASSERT_NE(combo, nullptr) << name;
    QLineEdit* edit = combo->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClicks(edit, QString(c));
      } else {
        QInputMethodEvent committed;
        committed.setCommitString(QString(c));
        QApplication::sendEvent(edit, &committed);
      }
    }
    ASSERT_EQ(edit->text(), text);
    ASSERT_NO_FATAL_FAILURE(ActivateView());
  }
  /// Ctrl+S, and the texts of the saved drawing's takeoff dimensions.
  std::vector<std::string> SavedTexts() {
    Key(Qt::Key_S, Qt::ControlModifier);
    CJwwDoc saved;
    std::string error;
    EXPECT_EQ(saved.ReadJwwFile((dir / "plan.jww").string(), &error), 1) << error;
    std::vector<std::string> texts;
    for (const CDataSunpou* dim : Entities<CDataSunpou>(saved)) texts.push_back(dim->text.text);
    return texts;
  }
  /// "集計+" of the length bar: the ".ss0" file it saves beside the drawing.
  std::string LengthTotalFile() {
    frame->ShowPipeTools();
    QTest::mouseClick(frame->SummaryBars().Length()->Button(1710), Qt::LeftButton);
    return Cp932ToUtf8(testsupport::ReadFileBytes(dir / "配管-1F.ss0"));
  }
  /// The status texts shown since the last call that speak of "＆".
  std::vector<std::string> CountRefusals() {
    std::vector<std::string> refusals;
    for (const std::string& text : sink.status)
      if (text.find("＆") != std::string::npos) refusals.push_back(text);
    sink.status.clear();
    return refusals;
  }
  std::string FileText(const char* name) { return Cp932ToUtf8(testsupport::ReadFileBytes(dir / name)); }
  /// The run from `a` to `b` by right clicks on those points.
  void RunBetween(GeoPoint2 a, GeoPoint2 b) {
    Click(Pixel(a), Qt::RightButton);
    Click(Pixel(b), Qt::RightButton);
  }
  /// Ctrl+S, and the saved drawing's takeoff dimensions.
  std::vector<CDataSunpou> SavedDimensions() {
    Key(Qt::Key_S, Qt::ControlModifier);
    CJwwDoc saved;
    std::string error;
    EXPECT_EQ(saved.ReadJwwFile((dir / "plan.jww").string(), &error), 1) << error;
    std::vector<CDataSunpou> dims;
    for (const CDataSunpou* dim : Entities<CDataSunpou>(saved)) dims.push_back(*dim);
    return dims;
  }
};

// 配管 始点・終点指示 with "2" typed into "＆" wrote 4.02, and 4.0＊２ for
// ＊２; a riser of 3.5 wrote 3.52.  Each now reads as its length times 2,
// in the saved texts and the length bar's total; a word, a × without its
// second factor, or a count the length bar would take away with its
// comments ([a]2[b], which wrote 4.0×[a]2[b] that the bar read as 4.0×
// and totalled 0) builds no run.
TEST_F(CountFieldMenuTest, APipeRunAndARiserCarryTheTypedCountAfterTheirLength) {
  for (double y : {20.2, 40.2, 60.2, 80.2}) AddLine(y);
  MenuItem("配管 始点・終点指示 (&1)")->trigger();
  ASSERT_NO_FATAL_FAILURE(ActivateView());
  TypeInto(ToolPageId::Sunpou, "Suffix", QStringLiteral("2"));
  RunAlong(20.2);
  TypeInto(ToolPageId::Sunpou, "Suffix", QStringLiteral("＊２"));
  RunAlong(40.2);
  for (const QString& none :
       {QStringLiteral("本"), QStringLiteral("２＊"), QStringLiteral("2*"), QStringLiteral("[a]2[b]")}) {
    TypeInto(ToolPageId::Sunpou, "Suffix", none);
    RunAlong(60.2);
    EXPECT_EQ(CountRefusals().size(), 1u) << none.toStdString();
  }
  TypeInto(ToolPageId::Sunpou, "Suffix", QStringLiteral("2"));
  RiserAt(80.2, "3.5");
  EXPECT_TRUE(CountRefusals().empty());

  EXPECT_EQ(SavedTexts(), (std::vector<std::string>{"4.0×2", "4.0×２", "3.5×2"}));
  const std::string ss0 = LengthTotalFile();
  EXPECT_TRUE(ss0.ends_with(",23.0,23.0\r\n")) << ss0;
}

// 配管 長さ属性付属品 指示 with "2" typed into "＆" wrote [GV-10A]12 and
// totalled 12.0; now [GV-10A]1×2, two valves.  A word, a × without its
// second factor, or a count ending in a comment, which the length bar
// takes away with the valve's name ([GV-10A]1×2[本] totalled 0), places
// neither the marker nor the dimension.
TEST_F(CountFieldMenuTest, APipeAccessoryCountsTheTypedCount) {
  MenuItem("配管 長さ属性付属品 指示(&4)")->trigger();
  ASSERT_NO_FATAL_FAILURE(ActivateView());
  CToolDlgSunpou& page = frame->Tools().Pages().Sunpou;
  ASSERT_GE(page.Size.FindExact("GV-10A"), 0);
  page.Size.Select(page.Size.FindExact("GV-10A"));
  page.OnSizeChanged();
  for (const QString& none : {QStringLiteral("a"), QStringLiteral("２＊"), QStringLiteral("2[本]")}) {
    TypeInto(ToolPageId::Sunpou, "Suffix", none);
    Click(Pixel({50, 50}));
    EXPECT_TRUE(Doc().entities.empty());
    EXPECT_EQ(CountRefusals().size(), 1u) << none.toStdString();
  }
  TypeInto(ToolPageId::Sunpou, "Suffix", QStringLiteral("2"));
  Click(Pixel({50, 50}));
  EXPECT_EQ(Doc().entities.size(), 2u);

  EXPECT_EQ(SavedTexts(), (std::vector<std::string>{"[GV-10A]1×2"}));
  const std::string ss0 = LengthTotalFile();
  EXPECT_TRUE(ss0.ends_with(",2.0,2.0\r\n")) << ss0;
}

// 配線 始点・終点指示 with "2" typed into "＆" wrote 4.02; now 4.0×2, and
// ＊２ and a riser the same: the wiring bar totals each twice, in its
// grid and its three files (its calculation in half-width digits, as the
// length bar writes it).  A count that is none builds no run and keeps
// the base-point number.
TEST_F(CountFieldMenuTest, AWiringRunCarriesTheTypedCountIntoTheBarAndItsFiles) {
  for (double y : {20.2, 40.2, 60.2, 80.2}) AddLine(y);
  MenuItem("配線 始点・終点指示 (&1)")->trigger();
  ASSERT_NO_FATAL_FAILURE(ActivateView());
  CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
  ASSERT_NO_FATAL_FAILURE(shelltest::ChooseWiringEntries(page));
  TypeInto(ToolPageId::SunpouHaisen, "Count", QStringLiteral("2"));
  RunAlong(20.2);
  TypeInto(ToolPageId::SunpouHaisen, "Count", QStringLiteral("＊２"));
  RunAlong(40.2);
  const int basePoint = page.BasePoint.Selected();
  for (const QString& none : {QStringLiteral("2+1"), QStringLiteral("２＊"), QStringLiteral("表示")}) {
    TypeInto(ToolPageId::SunpouHaisen, "Count", none);
    RunAlong(60.2);
    EXPECT_EQ(CountRefusals().size(), 1u) << none.toStdString();
    EXPECT_EQ(page.BasePoint.Selected(), basePoint);
  }
  TypeInto(ToolPageId::SunpouHaisen, "Count", QStringLiteral("×２"));
  RiserAt(80.2, "3.5");

  EXPECT_EQ(SavedTexts(), (std::vector<std::string>{"4.0×2", "4.0×２", "3.5×２"}));
  ASSERT_TRUE(frame->Actions().Trigger(1730));  // "配線線分 集計ツール (&T)"
  const SummaryGrid& subtotal = frame->SummaryBars().Wiring()->Summary().Grid(0);
  ASSERT_EQ(subtotal.RowCount(), 2);
  EXPECT_EQ(subtotal.Text(1, 7), "23");
  const std::string et2 = FileText("配管-1F.et2"), et3 = FileText("配管-1F.et3"), et4 = FileText("配管-1F.et4");
  EXPECT_NE(et2.find(",23,23\r\n"), std::string::npos) << et2;
  EXPECT_TRUE(et3.ends_with("\t4.0×2+4.0×2+3.5×2\t23\t23\t\r\n")) << et3;
  EXPECT_NE(et4.find("\t23\t"), std::string::npos) << et4;
}

// The wiring page's "＆" is read as the wiring bar reads a run's text, by
// itself as the length bar does, so that a count is taken exactly when the
// bar counts it: [a]2[b], which leaves 4.0× (0), is refused, where it was
// taken while the bar read the texts of a row joined; 2), which totals
// 4.0×2) as 8, is taken, where it was refused because the joined texts
// stopped at its ")".
TEST_F(CountFieldMenuTest, AWiringCountIsTakenExactlyWhenTheWiringBarCountsIt) {
  for (double y : {20.2, 40.2}) AddLine(y);
  MenuItem("配線 始点・終点指示 (&1)")->trigger();
  ASSERT_NO_FATAL_FAILURE(ActivateView());
  ASSERT_NO_FATAL_FAILURE(shelltest::ChooseWiringEntries(frame->Tools().Pages().SunpouHaisen));
  TypeInto(ToolPageId::SunpouHaisen, "Count", QStringLiteral("[a]2[b]"));
  RunAlong(20.2);
  EXPECT_EQ(CountRefusals(), std::vector<std::string>{"<<＆の「[a]2[b]」を4.0に掛ける数として読めません>>"});
  TypeInto(ToolPageId::SunpouHaisen, "Count", QStringLiteral("2)"));
  RunAlong(40.2);
  EXPECT_EQ(CountRefusals(), std::vector<std::string>{});

  EXPECT_EQ(SavedTexts(), (std::vector<std::string>{"4.0×2)"}));
  ASSERT_TRUE(frame->Actions().Trigger(1730));  // "配線線分 集計ツール (&T)"
  const SummaryGrid& subtotal = frame->SummaryBars().Wiring()->Summary().Grid(0);
  ASSERT_EQ(subtotal.RowCount(), 2);
  EXPECT_EQ(subtotal.Text(1, 7), "8");
  const std::string et2 = FileText("配管-1F.et2"), et3 = FileText("配管-1F.et3");
  EXPECT_NE(et2.find(",PF16,1,隠ぺい,8,8\r\n"), std::string::npos) << et2;
  EXPECT_TRUE(et3.ends_with("\t8\t8\t\r\n")) << et3;
}

// 値の入力 takes a riser's value only where the bar that totals the riser
// counts it as the dialog reads it, in every command that asks for one
// (two clicks on one point): [a]2[b] reads 2 and the bar counts 0,
// 1[a]+[b]2 reads 3 and counts 12, [PS]1.5[m] reads 1.5 and counts 0,
// [x]1[y]2 reads 12 and counts 2.  Each was written without a word; now OK
// tells it in the status bar and the dialog stays open for the value to be
// corrected.  [PS]1.5, which the bar counts 1.5 as read, is written.
TEST_F(CountFieldMenuTest, ARiserValueIsTakenOnlyWhereTheBarCountsItAsRead) {
  const char* const commands[] = {
      "配管 始点・終点指示 (&1)",
      "配管 始点・終点指示・文字配置指示 (&2)",
      "配管連続 始点・点指示(&3)",
      "ダクト 始点・終点指示 (&1)",
      "ダクト 始点・終点指示・文字配置指示 (&2)",
      "配線 始点・終点指示 (&1)",
      "配線 始点・終点指示・文字配置指示 (&2)",
  };
  const char* const refused[] = {"[a]2[b]", "1[a]+[b]2", "[PS]1.5[m]", "[x]1[y]2"};
  CToolDlgSunpou_d& duct = frame->Tools().Pages().Sunpou_d;
  duct.Kind.Select(duct.Kind.FindExact("亜鉛鉄板ﾀﾞｸﾄ"));
  duct.Width.Type("500");
  duct.Height.Type("300");
  ASSERT_NO_FATAL_FAILURE(shelltest::ChooseWiringEntries(frame->Tools().Pages().SunpouHaisen));
  double x = 20.0;
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    MenuItem(command)->trigger();
    ASSERT_NO_FATAL_FAILURE(ActivateView());
    int asked = 0;
    shelltest::WhenModal([&](QDialog& dialog) {
      ++asked;
      auto* riser = dynamic_cast<CAtaiInputDlg*>(&dialog);
      ASSERT_NE(riser, nullptr);
      QAbstractButton* ok = dialog.findChild<QDialogButtonBox*>()->buttons().first();
      for (const char* value : refused) {
        SCOPED_TRACE(value);
        riser->Edit()->setText(QString::fromUtf8(value));
        sink.status.clear();
        ok->click();
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(sink.status, std::vector<std::string>{std::string("<<値の入力の「") + value + "」を数値として読めません>>"});
      }
      riser->Edit()->setText(QStringLiteral("[PS]1.5"));
      ok->click();
      EXPECT_FALSE(dialog.isVisible());
    });
    Click(Pixel({x, 110}));
    Click(Pixel({x, 110}));
    EXPECT_EQ(asked, 1);
    x += 10.0;
  }

  // Back from the dialog, the window takes the keys again.
  ASSERT_NO_FATAL_FAILURE(ActivateView());
  std::vector<std::string> texts;
  for (const CDataSunpou& dim : SavedDimensions()) texts.push_back(dim.text.text);
  EXPECT_EQ(texts, std::vector<std::string>(std::size(commands), "[PS]1.5"));
  const std::string ss0 = LengthTotalFile();
  EXPECT_TRUE(ss0.ends_with(",4.5,4.5\r\n")) << ss0;
}

// 配線 and 配管 始点・終点指示・文字配置指示 start over at the start point
// after a "＆" refused at the end of a run, as their &1 commands do: the
// next run, by right clicks on the line's ends, measures 4.0 and a left
// click places its text.  The wiring command went on to the text step, so
// that the next run's first click was taken as the text point and the run
// went from the line's far end to the text click (3.2×1); the pipe command
// still waited for the end point, and the next run's first click, on the
// start again, asked for a riser.
TEST_F(CountFieldMenuTest, AFieldRefusedAtTheEndOfARunStartsTheTextCommandsOver) {
  Doc().entities.push_back(std::make_unique<CDataSen>(10.1, 20.2, 10.1, 100.2));
  const struct {
    const char* item;
    ToolPageId page;
    const char* field;
  } cases[] = {
      {"配線 始点・終点指示・文字配置指示 (&2)", ToolPageId::SunpouHaisen, "Count"},
      {"配管 始点・終点指示・文字配置指示 (&2)", ToolPageId::Sunpou, "Suffix"},
  };
  int risersAsked = 0;
  View().riserDialog = [&risersAsked](const std::string&) {
    ++risersAsked;
    return std::optional<std::string>();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    MenuItem(c.item)->trigger();
    ASSERT_NO_FATAL_FAILURE(ActivateView());
    if (c.page == ToolPageId::SunpouHaisen) {
      ASSERT_NO_FATAL_FAILURE(shelltest::ChooseWiringEntries(frame->Tools().Pages().SunpouHaisen));
    }
    TypeInto(c.page, c.field, QStringLiteral("2*"));
    RunBetween({10.1, 20.2}, {10.1, 100.2});
    EXPECT_EQ(CountRefusals(), std::vector<std::string>{"<<＆の「2*」を4.0に掛ける数として読めません>>"});
    TypeInto(c.page, c.field, QStringLiteral("1"));
    RunBetween({10.1, 20.2}, {10.1, 100.2});
    Click(Pixel({30, 40}));
  }
  EXPECT_EQ(risersAsked, 0);

  const std::vector<CDataSunpou> dims = SavedDimensions();
  ASSERT_EQ(dims.size(), 2u);
  for (const CDataSunpou& dim : dims) {
    EXPECT_EQ(dim.text.text, "4.0×1");
    EXPECT_DOUBLE_EQ(dim.line.startX, 10.1);
    EXPECT_DOUBLE_EQ(dim.line.startY, 20.2);
    EXPECT_DOUBLE_EQ(dim.line.endX, 10.1);
    EXPECT_DOUBLE_EQ(dim.line.endY, 100.2);
    const GeoPoint2 clicked = World(Pixel({30, 40}));
    EXPECT_NEAR(dim.text.corners[0].x, clicked.x, 1e-9);
    EXPECT_NEAR(dim.text.corners[0].y, clicked.y, 1e-9);
  }
}

}  // namespace
