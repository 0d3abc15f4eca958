// The layer dialogs from their menu items in the offscreen main window:
// the layer and group lists ("0～F ...", "G-0～F ..."), the pen tree, and
// the layer panel ("グループレイヤ表示 (&G)", "レイヤ表示 (&L)").  The test
// clicks as a user would; the saved drawing is read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QScreen>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "MainWindowFixture.h"
#include "ModalAnswers.h"
#include "dialogs/CInputBox.h"
#include "document/DrawingLifecycle.h"
#include "document/LayerPanel.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CommandActions.h"
#include "shell/LayerPanelDialog.h"
#include "shell/ShellTestSupport.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

using shelltest::Press;
using shelltest::WhenModal;

/// Types `text` into the input box that opens next and presses OK (or
/// Cancel when `ok` is false).
void AnswerInputBox(const char* text, bool ok = true) {
  WhenModal([text, ok](QDialog& dialog) {
    auto* box = dynamic_cast<CInputBox*>(&dialog);
    ASSERT_NE(box, nullptr);
    box->Combo()->setEditText(QString::fromUtf8(text));
    ok ? box->accept() : box->reject();
  });
}

std::unique_ptr<CDataSen> Line(int group, int layer, double x) {
  auto line = std::make_unique<CDataSen>(x, 0, x + 50, 30);
  line->layerGroup = static_cast<std::uint16_t>(group);
  line->layer = static_cast<std::uint16_t>(layer);
  return line;
}

class LayerDialogsMenuTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    Doc().AddEntity(Line(0, 1, 0), 0, 1, 0);
    Doc().AddEntity(Line(0, 1, 10), 0, 1, 0);
    Doc().AddEntity(Line(2, 0, -40), 2, 0, 0);
    StartFromThisDrawing();
  }
  QAction* Item(int id) {
    QAction* action = frame->Actions().Find(id);
    EXPECT_TRUE(action && action->isEnabled()) << id;
    return action;
  }
  /// Saves the drawing and reads the file back into `saved`.
  void SaveAndRead(CJwwDoc& saved) {
    prompts.saveAs = (dir / "layers.jww").string();
    ASSERT_TRUE(frame->Lifecycle().SaveAs());
    std::string error;
    ASSERT_EQ(saved.ReadJwwFile(prompts.saveAs, &error), 1) << error;
  }
};

TEST_F(LayerDialogsMenuTest, TheLayerListChangesTheDrawingOnlyOnOkInOneStep) {
  const LayerStateSnapshot before = Doc().SaveLayerState();
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("レイヤの設定"));
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("layerList"));
    EXPECT_EQ(list->item(1, 3)->text(), QStringLiteral("2"));
    emit list->cellClicked(1, 2);
    EXPECT_EQ(list->item(1, 2)->text(), QStringLiteral("変更可能"));
    emit list->cellClicked(3, 1);
    AnswerInputBox("給水-屋内-SUS");
    emit list->cellDoubleClicked(2, 0);
    EXPECT_EQ(list->item(2, 0)->text(), QStringLiteral("給水-屋内-SUS"));
    Press(dialog, QDialogButtonBox::Cancel);
  });
  Item(32908)->trigger();
  EXPECT_EQ(Doc().SaveLayerState(), before) << "Cancel changes nothing";
  EXPECT_FALSE(Doc().History().CanUndo());
  EXPECT_FALSE(Doc().IsModified());

  WhenModal([](QDialog& dialog) {
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("layerList"));
    emit list->cellClicked(1, 2);             // protection: 変更可能
    emit list->cellClicked(3, 1);             // state 2 → 0
    emit list->customContextMenuRequested(list->visualItemRect(list->item(5, 0)).center());
    EXPECT_EQ(list->item(5, 1)->text(), QStringLiteral("【書込】"));
    emit list->customContextMenuRequested(list->visualItemRect(list->item(1, 0)).center());
    EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("編集可能")) << "a protected layer is not made the write layer";
    AnswerInputBox("給水-屋内-SUS");
    emit list->cellDoubleClicked(2, 0);
    Press(dialog, QDialogButtonBox::Ok);
  });
  Item(32908)->trigger();
  EXPECT_EQ(Doc().History().UndoCount(), 2u) << "one step for the whole dialog";
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("グループレイヤの設定"));
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("layerList"));
    EXPECT_EQ(list->item(2, 3)->text(), QStringLiteral("1"));
    EXPECT_EQ(list->item(0, 3)->text(), QStringLiteral("2"));
    emit list->customContextMenuRequested(list->visualItemRect(list->item(4, 0)).center());
    Press(dialog, QDialogButtonBox::Ok);
  });
  Item(32992)->trigger();
  EXPECT_EQ(Doc().History().UndoCount(), 3u);

  CJwwDoc saved;
  SaveAndRead(saved);
  EXPECT_EQ(saved.LayerProtect[0][1], 1u);
  EXPECT_EQ(saved.LayerState[0][3], 0u);
  EXPECT_EQ(saved.LayerName[0][2], "給水-屋内-SUS");
  EXPECT_EQ(saved.GroupWriteLayer[0], 5u);
  EXPECT_EQ(saved.LayerState[0][5], 3u);
  EXPECT_EQ(saved.WriteGroup & 0x0F, 4u);
  EXPECT_EQ(saved.GroupState[4], 3u);
  EXPECT_EQ(saved.GroupState[0], 2u);
}

TEST_F(LayerDialogsMenuTest, ThePanePopupsOfferTheListsAndThePanels) {
  const auto enabled = [](QMenu& menu, int command) {
    for (QAction* action : menu.actions())
      if (action->data().isValid() && action->data().toInt() == command) return action->isEnabled();
    ADD_FAILURE() << command;
    return false;
  };
  QMenu groups;
  frame->FillGroupListPopup(groups);
  EXPECT_TRUE(enabled(groups, 32992));
  EXPECT_TRUE(enabled(groups, 33324));
  QMenu layers;
  frame->FillLayerListPopup(layers);
  EXPECT_TRUE(enabled(layers, 32908));
  EXPECT_TRUE(enabled(layers, 33326));
}

TEST_F(LayerDialogsMenuTest, ThePenTreeShowsGroupsLayersAndEachEntitysPens) {
  Doc().entities[1]->penColour = 6;
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("レイヤリスト"));
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("penTree"));
    ASSERT_EQ(tree->topLevelItemCount(), 16);
    QTreeWidgetItem* group0 = tree->topLevelItem(0);
    EXPECT_EQ(group0->text(4), QStringLiteral("2")) << "the group's total";
    ASSERT_EQ(group0->childCount(), 16);
    QTreeWidgetItem* layer1 = group0->child(1);
    EXPECT_EQ(layer1->text(4), QStringLiteral("2"));
    ASSERT_EQ(layer1->childCount(), 2);
    EXPECT_EQ(layer1->child(1)->text(2), QStringLiteral("6"));
    EXPECT_EQ(tree->topLevelItem(2)->text(4), QStringLiteral("1"));
    Press(dialog, QDialogButtonBox::Ok);
  });
  // No menu item sends 124; the frame runs it as a command.
  EXPECT_EQ(frame->Actions().Find(124), nullptr);
  ASSERT_TRUE(frame->RunFrameCommand(124));
  EXPECT_FALSE(Doc().History().CanUndo());
}

TEST_F(LayerDialogsMenuTest, ThePanelsClicksChangeTheLayersAndAreOneUndoStep) {
  Doc().GroupDrawScale[2] = 2.5;
  const std::size_t steps = Doc().History().UndoCount();
  int renderings = 0;
  WhenModal([&](QDialog& dialog) {
    auto* panel = dynamic_cast<CShowLayerDlg*>(&dialog);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->windowTitle().startsWith(QStringLiteral("[グループ] <R>書込 ")));
    // Group 2 holds a line: its thumbnail is not plain background.
    const QImage two = panel->Thumbnail(2);
    EXPECT_NE(two, panel->Thumbnail(3));
    // Ctrl+click protects group 3; a right click on it is then refused.
    QTest::mouseClick(panel, Qt::LeftButton, Qt::ControlModifier, panel->CellCentre(3));
    EXPECT_EQ(panel->Model().Protect(3), 1u);
    QTest::mouseClick(panel, Qt::RightButton, Qt::NoModifier, panel->CellCentre(3));
    EXPECT_EQ(Doc().WriteLayerGroup(), 0);
    // A plain click cycles group 6's state.
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, panel->CellCentre(6));
    EXPECT_EQ(Doc().GroupState[6], 0u);
    // The scale dialog of group 2 from its label: cancelled, then OK untouched.
    WhenModal([](QDialog& scale) {
      EXPECT_EQ(scale.windowTitle(), QStringLiteral("グループ名と縮尺"));
      Press(scale, QDialogButtonBox::Cancel);
    });
    QTest::mouseClick(panel, Qt::RightButton, Qt::NoModifier, panel->LabelPoint(2));
    WhenModal([](QDialog& scale) {
      QLineEdit* edits[2] = {};
      int n = 0;
      for (QLineEdit* edit : scale.findChildren<QLineEdit*>()) edits[n++ % 2] = edit;
      EXPECT_TRUE(edits[0]->text() == QStringLiteral("2.5") || edits[1]->text() == QStringLiteral("2.5"));
      Press(scale, QDialogButtonBox::Ok);
    });
    QTest::mouseClick(panel, Qt::RightButton, Qt::NoModifier, panel->LabelPoint(2));
    EXPECT_DOUBLE_EQ(Doc().GroupDrawScale[2], 2.5);
    // A drag moves group 2 with its line to place 5; the label renames.
    renderings = panel->Renderings();
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, panel->CellCentre(2));
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, panel->CellCentre(5));
    EXPECT_EQ(panel->Renderings(), renderings + 1);
    EXPECT_EQ(panel->Thumbnail(5), two);
    AnswerInputBox("拾図A-配置図");
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, panel->LabelPoint(5));
    // A right click makes group 7 the write group; Escape closes.
    QTest::mouseClick(panel, Qt::RightButton, Qt::NoModifier, panel->CellCentre(7));
    EXPECT_EQ(Doc().WriteLayerGroup(), 7);
    QTest::keyClick(panel, Qt::Key_Escape);
  });
  Item(33324)->trigger();
  EXPECT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages.front().find("プロテクトレイヤグループ [ 3 ]は、選択できません！"), std::string::npos);
  EXPECT_EQ(Doc().History().UndoCount(), steps + 1) << "one step for everything done in the panel";
  EXPECT_TRUE(Doc().IsModified());

  // The layer panel of group 7: a right click makes layer 4 the write
  // layer, and a plain click on it closes the panel.
  WhenModal([](QDialog& dialog) {
    auto* panel = dynamic_cast<CShowLayerDlg*>(&dialog);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->windowTitle().startsWith(QStringLiteral("[レイヤ] <R>書込 ")));
    QTest::mouseClick(panel, Qt::RightButton, Qt::NoModifier, panel->CellCentre(4));
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, panel->CellCentre(4));
    EXPECT_EQ(panel->result(), QDialog::Accepted);
  });
  Item(33326)->trigger();
  EXPECT_EQ(Doc().History().UndoCount(), steps + 2);
  // Opened and closed without a change: no step.
  WhenModal([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  Item(33326)->trigger();
  EXPECT_EQ(Doc().History().UndoCount(), steps + 2);

  CJwwDoc saved;
  SaveAndRead(saved);
  EXPECT_EQ(saved.GroupName[5], "拾図A-配置図");
  EXPECT_DOUBLE_EQ(saved.GroupDrawScale[5], 2.5);
  EXPECT_EQ(saved.GroupProtect[2], 1u) << "group 3 moved up one place";
  EXPECT_EQ(saved.GroupWriteLayer[7], 7u * 16 + 4);
  EXPECT_EQ(saved.WriteGroup & 0x0F, 7u);
  EXPECT_EQ(saved.GroupState[6], 0u) << "group 6 kept its place: 2 moved behind it";
  ASSERT_EQ(saved.entities.size(), 3u);
  EXPECT_EQ(saved.entities[2]->layerGroup, 5) << "the line moved with its group";

  ASSERT_TRUE(Doc().Undo());
  ASSERT_TRUE(Doc().Undo());
  EXPECT_EQ(Doc().entities[2]->layerGroup, 2);
  EXPECT_EQ(Doc().WriteLayerGroup(), 0);
}

TEST_F(LayerDialogsMenuTest, ThePanelFitsASmallScreenWithEveryCellInReach) {
  // The offscreen screen (800 × 800; 800 × 600 in the run on a small
  // screen) has less room than the panel's full 924 × 652: the panel keeps
  // to its available area, its cells smaller alike and only as far as the
  // room asks, and the last cell still answers its clicks.
  ShowActive(800, 600);
  static constexpr const char* kWideName = "給水給湯排水通気消火ガス空調換気";
  WhenModal([&](QDialog& dialog) {
    // Closed whatever the checks find.
    [&] {
      auto* panel = dynamic_cast<CShowLayerDlg*>(&dialog);
      ASSERT_NE(panel, nullptr);
      shelltest::ExpectPanelFitsTheScreen(*panel, kPanelCellSize);
      EXPECT_EQ(panel->size(), 4 * panel->Thumbnail(0).size());
      // A plain click hides group F; its label renames it.  The new name
      // is wider than the cell: the label is cut to it, the name whole in
      // its tip.
      QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, panel->CellCentre(15));
      EXPECT_EQ(Doc().GroupState[15], 0u);
      const QPoint label = panel->LabelPoint(15);
      AnswerInputBox(kWideName);
      QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, label);
      QHelpEvent help(QEvent::ToolTip, label, panel->mapToGlobal(label));
      QApplication::sendEvent(panel, &help);
      EXPECT_EQ(QToolTip::text().toStdString(), kWideName);
    }();
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  Item(33324)->trigger();
  CJwwDoc saved;
  SaveAndRead(saved);
  EXPECT_EQ(saved.GroupState[15], 0u);
  EXPECT_EQ(saved.GroupName[15], kWideName);
}

// "カスタム" of the scale menu opens the group name and scale dialog with
// its fields labelled "名称", "縮尺" and "1 /"; OK names the write group
// and sets its scale in the saved drawing.
TEST_F(LayerDialogsMenuTest, TheScaleMenusCustomItemNamesTheWriteGroupAndSetsItsScale) {
  QAction* custom = MenuItem("カスタム");
  ASSERT_NE(custom, nullptr);
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("グループ名と縮尺"));
    QStringList labels;
    QLineEdit* name = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      labels << label->text();
      if (label->text() == QStringLiteral("名称")) name = qobject_cast<QLineEdit*>(label->buddy());
    }
    EXPECT_TRUE(labels.contains(QStringLiteral("縮尺"))) << labels.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("1 /"))) << labels.join(QLatin1Char('|')).toStdString();
    if (!name) {
      ADD_FAILURE() << "no name field labelled 名称: " << labels.join(QLatin1Char('|')).toStdString();
      Press(dialog, QDialogButtonBox::Cancel);
      return;
    }
    name->setText(QStringLiteral("拾図B-屋上"));
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
      if (edit != name) edit->setText(QStringLiteral("30"));
    Press(dialog, QDialogButtonBox::Ok);
  });
  custom->trigger();

  CJwwDoc saved;
  SaveAndRead(saved);
  EXPECT_EQ(saved.GroupName[0], "拾図B-屋上");
  EXPECT_DOUBLE_EQ(saved.GroupDrawScale[0], 30.0);
}

// The scale typed into "カスタム" as an input method types it: full-width
// digits, and a minus typed with the minus key in kana mode ("ー"), which
// the scale check refuses as it refuses "－".
TEST_F(LayerDialogsMenuTest, TheCustomScaleIsReadAsAnInputMethodTypesIt) {
  const struct {
    const char* typed;
    double saved;  // 0: the scale stays as it was, and the check says so
  } cases[] = {{"１００", 100}, {"ー１００", 0}, {"－１００", 0}, {"１，０００", 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const double old = Doc().GroupDrawScale[0];
    sink.messages.clear();
    WhenModal([&](QDialog& dialog) {
      QWidget* name = nullptr;
      for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("名称")) name = label->buddy();
      for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (edit != name) edit->setText(QString::fromUtf8(c.typed));
      Press(dialog, QDialogButtonBox::Ok);
    });
    MenuItem("カスタム")->trigger();
    CJwwDoc saved;
    ASSERT_NO_FATAL_FAILURE(SaveAndRead(saved));
    EXPECT_DOUBLE_EQ(saved.GroupDrawScale[0], c.saved ? c.saved : old);
    EXPECT_EQ(sink.messages, c.saved ? std::vector<std::string>{}
                                     : std::vector<std::string>{"縮尺が不正です。元の縮尺に戻します"});
  }
}

// A scale that the drawing's numbers cannot carry is refused in both
// fields that set a group's scale, the panel's label and "カスタム", as 0
// is: with 図寸固定 the group's entities are scaled by old / new, which for
// 1e-320 is no number and for 1e-300 puts them past 1e303, where every
// distance measured from them is infinite; without it the scale's
// reciprocal is infinite.  The saved drawing keeps the scale and the
// coordinates; an ordinary decimal scale is still taken.
TEST_F(LayerDialogsMenuTest, AScaleTheDrawingsNumbersCannotCarryIsRefusedInEveryScaleField) {
  using Coordinates = std::vector<std::array<double, 4>>;
  const auto coordinates = [](const CJwwDoc& doc) {
    Coordinates out;
    for (const auto& e : doc.entities) {
      const auto& line = static_cast<const CDataSen&>(*e);
      out.push_back({line.startX, line.startY, line.endX, line.endY});
    }
    return out;
  };
  const auto answerScale = [](const char* typed, bool keepPaperSize) {
    WhenModal([typed, keepPaperSize](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), QStringLiteral("グループ名と縮尺"));
      QWidget* name = nullptr;
      for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("名称")) name = label->buddy();
      for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (edit != name) edit->setText(QString::fromUtf8(typed));
      for (QCheckBox* keep : dialog.findChildren<QCheckBox*>()) {
        EXPECT_TRUE(keep->isChecked()) << "図寸固定 starts ticked";
        keep->setChecked(keepPaperSize);
      }
      Press(dialog, QDialogButtonBox::Ok);
    });
  };
  const struct Field {
    const char* name;
    std::function<void(const char*, bool)> set;
  } fields[] = {
      {"the panel's label",
       [&](const char* typed, bool keep) {
         WhenModal([&](QDialog& dialog) {
           auto* panel = dynamic_cast<CShowLayerDlg*>(&dialog);
           if (panel) {
             answerScale(typed, keep);
             QTest::mouseClick(panel, Qt::RightButton, Qt::NoModifier, panel->LabelPoint(0));
           }
           QTest::keyClick(&dialog, Qt::Key_Escape);
         });
         Item(33324)->trigger();
       }},
      {"カスタム",
       [&](const char* typed, bool keep) {
         answerScale(typed, keep);
         MenuItem("カスタム")->trigger();
       }},
  };
  const struct Case {
    const char* typed;
    bool keepPaperSize;
    bool taken;
  } cases[] = {{"1e-320", true, false}, {"1e-300", true, false}, {"0", true, false},
               {"abc", true, false},    {"1e-320", false, false}, {"0.5", true, true}};
  const Coordinates original = coordinates(Doc());
  for (const Field& field : fields) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(field.name) + ": " + c.typed + (c.keepPaperSize ? " 図寸固定" : ""));
      // Each case starts from the lines as drawn at 1/50.
      for (std::size_t i = 0; i < original.size(); ++i) {
        auto& line = static_cast<CDataSen&>(*Doc().entities[i]);
        std::tie(line.startX, line.startY, line.endX, line.endY) =
            std::tuple(original[i][0], original[i][1], original[i][2], original[i][3]);
      }
      Doc().InvalidatePickIndex();
      Doc().GroupDrawScale[0] = 50;
      Coordinates expected = original;
      if (c.taken)
        for (std::size_t i = 0; i < 2; ++i)
          for (double& v : expected[i]) v *= 50 / 0.5;
      sink.messages.clear();
      field.set(c.typed, c.keepPaperSize);
      EXPECT_EQ(sink.messages, c.taken ? std::vector<std::string>{}
                                       : std::vector<std::string>{"縮尺が不正です。元の縮尺に戻します"});
      CJwwDoc saved;
      ASSERT_NO_FATAL_FAILURE(SaveAndRead(saved));
      EXPECT_EQ(saved.GroupDrawScale[0], c.taken ? 0.5 : 50);
      EXPECT_EQ(coordinates(saved), expected);
    }
  }
}

// A drawing read from a file keeps the scales it holds, whatever they are;
// a new drawing takes the last drawing's scales but 1 for one that the
// drawing's numbers cannot carry.
TEST_F(LayerDialogsMenuTest, ANewDrawingStartsAtOneForAReadScaleTooSmallToCarry) {
  Doc().GroupDrawScale[0] = 1e-320;
  Doc().GroupDrawScale[1] = 0.5;
  Doc().GroupDrawScale[2] = -3;
  prompts.saveAs = (dir / "small.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  MenuItem("新規作成 (&N)\tCtrl+N")->trigger();
  ASSERT_TRUE(frame->OpenDrawing(prompts.saveAs));
  EXPECT_EQ(Doc().GroupDrawScale[0], 1e-320);
  EXPECT_EQ(Doc().GroupDrawScale[2], -3);

  MenuItem("新規作成 (&N)\tCtrl+N")->trigger();
  CJwwDoc saved;
  SaveAndRead(saved);
  EXPECT_EQ(saved.GroupDrawScale[0], 1.0);
  EXPECT_EQ(saved.GroupDrawScale[1], 0.5);
  EXPECT_EQ(saved.GroupDrawScale[2], 1.0);
}

}  // namespace
