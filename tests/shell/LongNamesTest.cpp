// Group and layer names of a hundred thousand characters in a drawing: the
// main window keeps its size, every pane, menu, panel, list and bar shows
// the names cut with the rest in a tool tip, and the saved drawing keeps
// them whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDockWidget>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>
#include <string>

#include "geometry/util/TextHelpers.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"
#include "shell/CStatusBar2.h"
#include "shell/FrameIds.h"
#include "shell/FrameSummaryBars.h"
#include "shell/LayerPanelDialog.h"
#include "shell/MainWindowFixture.h"
#include "shell/ModalAnswers.h"
#include "shell/QtMessageSink.h"
#include "summary/ui/CAtaiShuukei1Dlgbar.h"
#include "summary/ui/SummaryGridView.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

using shelltest::Press;
using shelltest::WhenModal;

constexpr std::size_t kLong = 100000;

std::string Repeated(const char* unit, std::size_t count) {
  std::string text;
  text.reserve(count * std::char_traits<char>::length(unit));
  for (std::size_t i = 0; i < count; ++i) text += unit;
  return text;
}

class LongNamesTest : public shelltest::MainWindowTest {
 protected:
  LongNamesTest() : MainWindowTest("saved.jww") {}

  /// The text fits in a window on this screen: its width is bounded by the
  /// names' shown form, not by their length.
  static bool Cut(const QString& text) {
    return Cp932Length(text.toStdString()) <= 2 * static_cast<std::size_t>(kShownNameColumns) &&
           text.contains(QStringLiteral("…"));
  }
  int ScreenWidth() const { return frame->screen()->availableGeometry().width(); }

  /// Opens the sample with its write group and write layer renamed with
  /// 100,000 characters (single- and double-byte) and the next group with a
  /// name a little too long for a list.
  void OpenLongNames() {
    CTORMELINDoc source;
    ASSERT_EQ(source.ReadJwwFile((testsupport::SourceDir() / "samples" / "floor-plan.jww").string()), 1);
    g = source.WriteLayerGroup(), l = source.WriteLayer();
    source.GroupName[g] = groupName;
    source.LayerName[g][l] = layerName;
    source.GroupName[(g + 1) % 16] = nextName;
    const std::string path = (dir / "long-names.jww").string();
    ASSERT_EQ(source.WriteJwwFile(path), 1);
    ASSERT_TRUE(frame->OpenDrawing(path));
    // The window's layout follows its parts.
    shelltest::HandlePostedEvents();
  }

  const std::string groupName = Repeated("G", kLong), layerName = Repeated("配", kLong);
  const std::string nextName = "拾図01-" + Repeated("a", 40);
  std::size_t g = 0, l = 0;
};

TEST_F(LongNamesTest, NamesOfAHundredThousandCharactersAreShownCutAndSavedWhole) {
  ASSERT_NO_FATAL_FAILURE(OpenLongNames());

  // The window keeps its size and fits its screen; the view's picture is
  // the view's size.
  EXPECT_EQ(frame->size(), QSize(1200, 800));
  EXPECT_LE(frame->minimumSizeHint().width(), ScreenWidth());
  EXPECT_LE(View().width(), frame->width());
  EXPECT_EQ(View().CachedBitmap().size(), View().size());

  // The panes: the name cut, its beginning in the tool tip above the
  // pane's own.
  CStatusBar2& bar = frame->StatusBar();
  for (const auto& [pane, start] : {std::pair{frame_id::kPaneGroup, "G 0-GGG"}, std::pair{frame_id::kPaneLayer, "L "}}) {
    const int position = bar.PositionOf(pane);
    const std::string text = bar.PaneText(position);
    EXPECT_EQ(text.rfind(start, 0), 0u) << text;
    EXPECT_TRUE(Cut(QString::fromStdString(text))) << text;
    const std::string tip = bar.PaneTooltip(position);
    EXPECT_LE(std::count(tip.begin(), tip.end(), '\n'), 16 + 3) << "a tip of lines of 64 columns";
    EXPECT_NE(tip.find(pane == frame_id::kPaneGroup ? Repeated("G", 64) : Repeated("配", 32)), std::string::npos);
    EXPECT_NE(tip.find("左クリック"), std::string::npos) << "the pane's own tip stays";
  }

  // The group pane's name box gives back the untouched name whole.
  WhenModal([&](QDialog& box) {
    EXPECT_LE(box.width(), ScreenWidth());
    box.accept();
  });
  QTest::mouseClick(bar.PaneWidget(bar.PositionOf(frame_id::kPaneGroup)), Qt::LeftButton);
  EXPECT_TRUE(Doc().GroupName[g] == groupName) << Doc().GroupName[g].size();

  // The popups of the panes: a list the width of the shown names, a
  // short name's tip the whole name.
  for (const bool groups : {true, false}) {
    QMenu menu;
    groups ? frame->FillGroupListPopup(menu) : frame->FillLayerListPopup(menu);
    EXPECT_LE(menu.sizeHint().width(), ScreenWidth());
    QAction* write = menu.actions().at(static_cast<int>(groups ? g : l));
    EXPECT_TRUE(Cut(write->text())) << write->text().toStdString();
    EXPECT_FALSE(write->toolTip().isEmpty());
    if (groups) {
      EXPECT_EQ(menu.actions().at(static_cast<int>((g + 1) % 16))->toolTip().toStdString(), nextName);
    }
  }

  // The layer and group lists and the pen tree fit the screen.
  for (const int command : {32908, 32992, 124}) {
    SCOPED_TRACE(command);
    bool shown = false;
    WhenModal([&](QDialog& dialog) {
      shown = true;
      EXPECT_LE(dialog.width(), ScreenWidth());
      if (auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("layerList"))) {
        const int row = static_cast<int>(command == 32992 ? g : l);
        EXPECT_TRUE(Cut(list->item(row, 0)->text()));
        EXPECT_FALSE(list->item(row, 0)->toolTip().isEmpty());
      }
      if (auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("penTree"))) {
        QTreeWidgetItem* group = tree->topLevelItem(static_cast<int>(g));
        EXPECT_TRUE(Cut(group->text(0)));
        EXPECT_TRUE(Cut(group->child(static_cast<int>(l))->text(0)));
      }
      Press(dialog, QDialogButtonBox::Cancel);
    });
    ASSERT_TRUE(frame->RunFrameCommand(command));
    EXPECT_TRUE(shown);
  }

  // The group panel: the label cut, the name in the label's tool tip, and
  // whole after its name and scale dialog.
  WhenModal([&](QDialog& dialog) {
    auto* panel = dynamic_cast<CShowLayerDlg*>(&dialog);
    ASSERT_NE(panel, nullptr);
    const int k = static_cast<int>(g);
    EXPECT_TRUE(Cut(QString::fromStdString(panel->Model().Label(k))));
    const QPoint at = panel->LabelPoint(k);
    QHelpEvent help(QEvent::ToolTip, at, panel->mapToGlobal(at));
    QApplication::sendEvent(panel, &help);
    EXPECT_TRUE(QToolTip::text().startsWith(QString::fromStdString(Repeated("G", 64)))) << "the name in the tip";
    WhenModal([&](QDialog& scale) {
      EXPECT_LE(scale.width(), ScreenWidth());
      Press(scale, QDialogButtonBox::Ok);
    });
    QTest::mouseClick(panel, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_TRUE(Doc().GroupName[g] == groupName) << Doc().GroupName[g].size();
    QTest::keyClick(panel, Qt::Key_Escape);
  });
  ASSERT_TRUE(frame->RunFrameCommand(33324));

  // The length bar's corner names the layer and its group, in its width
  // and in its tip.
  frame->ShowPipeTools();
  CAtaiShuukei1Dlgbar& length = *frame->SummaryBars().Length();
  prompts.answer = PromptAnswer::Yes;
  QTest::mouseClick(length.Button(1710), Qt::LeftButton);
  auto* corner = length.CurrentGridView()->findChild<QAbstractButton*>();
  ASSERT_NE(corner, nullptr);
  EXPECT_LE(corner->toolTip().size(), 17 * 64);
  EXPECT_LE(frame->LengthBar->width(), ScreenWidth());
  EXPECT_LE(frame->minimumSizeHint().width(), ScreenWidth());
  EXPECT_LT(length.windowTitle().size(), 200);

  // The wiring page's lists, one of them holding a work form named at
  // length, fit the screen, drop-downs too.
  frame->Records.WorkForms.AddEntry(900, 0, groupName, 0, 0, {});
  frame->Tools().Pages().SunpouHaisen.ReloadLists();
  frame->ShowWiringTools();
  frame->ToolPagesWidget()->SyncAll();
  const auto lists = frame->ToolPagesWidget()->Page(ToolPageId::SunpouHaisen)->findChildren<FlatCombo*>();
  ASSERT_FALSE(lists.empty());
  for (FlatCombo* list : lists) {
    EXPECT_LE(list->width(), ScreenWidth());
    EXPECT_LE(list->view()->minimumWidth(), ScreenWidth());
  }
  EXPECT_LE(frame->minimumSizeHint().width(), ScreenWidth());

  // Saved and read back, the names are whole.
  CTORMELINDoc saved;
  ASSERT_NO_FATAL_FAILURE(SaveAndRead(saved));
  EXPECT_TRUE(saved.GroupName[g] == groupName) << saved.GroupName[g].size();
  EXPECT_TRUE(saved.LayerName[g][l] == layerName) << saved.LayerName[g][l].size();
  EXPECT_EQ(saved.GroupName[(g + 1) % 16], nextName);
}

TEST_F(LongNamesTest, TheBoxTellingOfAFailedSummarySaveFitsTheScreenAndHoldsTheWholePath) {
  ASSERT_NO_FATAL_FAILURE(OpenLongNames());
  // The program's own message boxes.
  QtMessageSink boxes;
  boxes.SetDialogParent(frame.get());
  MessageSink* recording = SetMessageSink(&boxes);

  // Collecting the length bar saves its summary in a file named after the
  // group and the layer, a name longer than any file system takes.
  frame->ShowPipeTools();
  prompts.answer = PromptAnswer::Yes;
  bool told = false;
  WhenModal([&](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    told = box != nullptr;
    if (!told) return dialog.reject();
    const auto fits = [&] {
      const QSize screen = box->screen()->availableGeometry().size();
      EXPECT_LE(box->width(), screen.width());
      EXPECT_LE(box->height(), screen.height());
      EXPECT_LE(box->minimumWidth(), screen.width());
      EXPECT_LE(box->minimumHeight(), screen.height());
    };
    fits();
    // The box shows where the file was to be, its name cut.
    const QString start = QString::fromStdString(dir.path().string() + "/" + Repeated("配", 10));
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Unable to save data\n")));
    EXPECT_TRUE(box->text().contains(start)) << box->text().left(100).toStdString();
    EXPECT_TRUE(box->text().contains(QStringLiteral("…")));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // Its details hold the whole path, and shown they keep the box on the
    // screen.
    const std::string details = box->detailedText().toStdString();
    EXPECT_NE(details.find(dir.path().string() + "/" + layerName), std::string::npos);
    EXPECT_NE(details.find(groupName), std::string::npos);
    for (QAbstractButton* button : box->buttons())
      if (box->buttonRole(button) == QMessageBox::ActionRole) button->click();
    shelltest::HandlePostedEvents();
    const auto* shownDetails = box->findChild<QTextEdit*>();
    EXPECT_TRUE(shownDetails && shownDetails->isVisible());
    fits();
    box->accept();
  });
  QTest::mouseClick(frame->SummaryBars().Length()->Button(1710), Qt::LeftButton);
  EXPECT_TRUE(told);
  SetMessageSink(recording);
}

}  // namespace
