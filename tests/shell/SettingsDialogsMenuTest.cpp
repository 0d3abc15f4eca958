// The settings dialogs from their menu items in the offscreen main window:
// the view's "目盛 (&M)...", "作図属性の設定 (&E)" and "初期設定 (&S)...", the
// drawing's "文字種類 (&T)..." and the takeoff records' factors and text
// size.  The test answers each window as a user would; Cancel keeps every
// value.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "ModalAnswers.h"
#include "dialogs/CInputBox.h"
#include "document/DrawingLifecycle.h"
#include "document/GridSettings.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/ShellTestSupport.h"
#include "support/RecordingSink.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/SunpouAttributeFiles.h"

namespace {

using shelltest::CheckBox;
using shelltest::Press;
using shelltest::WhenModal;

// Each test gets its own frame with a new document and empty settings. A test first hands
// WhenModal the answers for a window and then triggers the menu command. The window is answered
// while trigger() is still running, so the assertions after it see the values already applied or
// dropped.
class SettingsDialogsMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared before the frame is built, so nothing stored by an earlier test can reach its
    // starting values.
    shelltest::ClearSettings();
    frame = std::make_unique<CMainFrame>();
    // Set before NewDocument(), so a question raised there goes to the test's prompts and not to a
    // real window.
    frame->SetDocumentPrompts(&prompts);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    // Brings the commands in line with the new document; Item() and MenuItem() expect the action
    // to be enabled.
    frame->UpdateCommandStates();
  }
  void TearDown() override {
    // The frame goes first, so settings written while it is destroyed are cleared too.
    frame.reset();
    shelltest::ClearSettings();
  }
  QAction* Item(int id) {
    QAction* action = frame->Actions().Find(id);
    EXPECT_TRUE(action && action->isEnabled()) << id;
    return action;
  }
  /// The menu item with this text.
  QAction* MenuItem(const char* text) {
    // The search starts from the menu bar's top-level actions. The text has to match the item's
    // label as written, with its mnemonic and dots.
    QAction* action = shelltest::FindMenuItem(frame->menuBar()->actions(), QString::fromUtf8(text));
    EXPECT_TRUE(action && action->isEnabled()) << text;
    return action;
  }
  TDPrnCanvas2d& Canvas() { return frame->View().Canvas(); }

  // The sink and the prompts are declared before the frame, so they are destroyed after it; the
  // frame holds a pointer to the prompts.
  testsupport::RecordingSink sink;
  shelltest::ScriptedPrompts prompts;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(SettingsDialogsMenuTest, TheGridDialogRefusesASpacingOfZeroAndTakesTen) {
  // 7 is neither the refused 0 nor the accepted 10, so a grid that was kept can be told from one
  // that was changed.
  Canvas().gridPitchX = Canvas().gridPitchY = 7;
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("目盛 設定"));
    dialog.findChild<QLineEdit*>(QStringLiteral("gridSpacing"))->setText(QStringLiteral("0"));
    Press(dialog, QDialogButtonBox::Cancel);
  });
  Item(32774)->trigger();
  EXPECT_DOUBLE_EQ(Canvas().gridPitchX, 7) << "Cancel keeps the grid";

  // Noted inside the answer, between the two presses of OK, because the window is closed by the
  // time trigger() returns. The count of exactly one message also shows that Cancel on a spacing
  // of 0 in the first window reported nothing.
  bool refusedAndOpen = false;
  WhenModal([&](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("gridSpacing"))->text(), QStringLiteral("7, 7"));
    auto* spacing = dialog.findChild<QLineEdit*>(QStringLiteral("gridSpacing"));
    spacing->setText(QStringLiteral("0"));
    Press(dialog, QDialogButtonBox::Ok);
    refusedAndOpen = dialog.isVisible() && sink.messages.size() == 1 && sink.messages.back() == kGridSpacingRefused;
    // A single number sets both directions: "10" gives a pitch of 10 in x and in y, while the base
    // "5, 2" gives each axis its own value.
    spacing->setText(QStringLiteral("10"));
    dialog.findChild<QLineEdit*>(QStringLiteral("gridBase"))->setText(QStringLiteral("5, 2"));
    CheckBox(dialog, "目盛線を表示する")->setChecked(true);
    Press(dialog, QDialogButtonBox::Ok);
  });
  Item(32774)->trigger();
  EXPECT_TRUE(refusedAndOpen);
  EXPECT_DOUBLE_EQ(Canvas().gridPitchX, 10);
  EXPECT_DOUBLE_EQ(Canvas().gridPitchY, 10);
  EXPECT_DOUBLE_EQ(Canvas().gridOriginX, 5);
  EXPECT_DOUBLE_EQ(Canvas().gridOriginY, 2);
  EXPECT_TRUE(Canvas().gridShown);
  // The check mark of the menu item follows gridShown once the command states are updated.
  frame->UpdateCommandStates();
  EXPECT_TRUE(frame->Actions().Find(32774)->isChecked());
}

// The grid's spacing and base point typed as an input method types them:
// "，" and "．．" separate the two values as "," and ".." do, and "ー" is
// the minus key in kana mode.
TEST_F(SettingsDialogsMenuTest, TheGridDialogSplitsValuesAtFullWidthSeparators) {
  const struct {
    const char* spacing;
    const char* base;
    double pitchX, pitchY, originX, originY;
  } cases[] = {
      {"１０，１０", "５，２", 10, 10, 5, 2},
      {"２０．．３０", "４２８０．．-12.7", 20, 30, 4280, -12.7},
      {"1..2", "ー１０，ー２０", 1, 2, -10, -20},
  };
  // The cases share one frame, and no case repeats the pitches or the base of the one before. A
  // case that was refused would leave the earlier numbers and fail below.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spacing);
    WhenModal([&](QDialog& dialog) {
      dialog.findChild<QLineEdit*>(QStringLiteral("gridSpacing"))->setText(QString::fromUtf8(c.spacing));
      dialog.findChild<QLineEdit*>(QStringLiteral("gridBase"))->setText(QString::fromUtf8(c.base));
      Press(dialog, QDialogButtonBox::Ok);
      // A window still open here would keep trigger() from returning, so it is cancelled and the
      // expectations below report the failure.
      if (dialog.isVisible()) Press(dialog, QDialogButtonBox::Cancel);  // refused
    });
    Item(32774)->trigger();
    // The message is streamed only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
    EXPECT_DOUBLE_EQ(Canvas().gridPitchX, c.pitchX);
    EXPECT_DOUBLE_EQ(Canvas().gridPitchY, c.pitchY);
    EXPECT_DOUBLE_EQ(Canvas().gridOriginX, c.originX);
    EXPECT_DOUBLE_EQ(Canvas().gridOriginY, c.originY);
  }
}

TEST_F(SettingsDialogsMenuTest, DrawingAttributesShowTheSliderTextAndCancelKeepsTheModes) {
  CTORMELINView& view = frame->View();
  // The slider and the check box are both changed before Cancel, so the values checked afterwards
  // show that the window writes nothing to the view or the canvas until OK.
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("作図属性の設定"));
    dialog.findChild<QSlider*>(QStringLiteral("sizePercent"))->setValue(50);
    CheckBox(dialog, "書き込み線色で貼り付ける (&C)")->setChecked(true);
    Press(dialog, QDialogButtonBox::Cancel);
  });
  Item(33107)->trigger();
  EXPECT_EQ(view.PasteWithWriteColor, 0);
  EXPECT_DOUBLE_EQ(Canvas().metafileSizePercent, 100);

  WhenModal([](QDialog& dialog) {
    auto* slider = dialog.findChild<QSlider*>(QStringLiteral("lineWidthPercent"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lineWidthPercentText"))->text(), QStringLiteral("100 %"));
    // The label is read straight after the move, before OK, so it has to follow the slider while
    // the window is open.
    slider->setSliderPosition(50);  // the thumb moved to 50
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lineWidthPercentText"))->text(), QStringLiteral("50 %"));
    EXPECT_TRUE(CheckBox(dialog, "書き込みグループに貼り付ける (&G)")->isChecked());
    EXPECT_FALSE(CheckBox(dialog, "書き込み線種で貼り付ける (&S)")->isChecked());
    CheckBox(dialog, "書き込み線種で貼り付ける (&S)")->setChecked(true);
    CheckBox(dialog, "カラーでOSのクリップボードにコピーする (&M)")->setChecked(true);
    Press(dialog, QDialogButtonBox::Ok);
  });
  Item(33107)->trigger();
  EXPECT_DOUBLE_EQ(Canvas().metafileLineWidthPercent, 50);
  EXPECT_EQ(view.PasteWithWriteLineType, 1);
  EXPECT_EQ(view.ColorOutput, 1);
  // This box was ticked when the window opened and was not touched, so OK must write the same
  // value back.
  EXPECT_EQ(view.PasteToWriteGroup, 1);
}

TEST_F(SettingsDialogsMenuTest, BasicSettingsShowAReversedWheelTickedAndCancelKeepsIt) {
  CTORMELINView& view = frame->View();
  // The two boxes are stored differently. The wheel is -1 when ticked and 1 when clear; the search
  // order is -1 when ticked and 0 when clear.
  view.MouseWheelDelta = -1;
  view.BackFindShapes = 0;
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("基本設定"));
    EXPECT_TRUE(CheckBox(dialog, "マウスホイールの回転方向を逆転する")->isChecked());
    EXPECT_FALSE(CheckBox(dialog, "図形リストを逆順に検索する")->isChecked());
    CheckBox(dialog, "マウスホイールの回転方向を逆転する")->setChecked(false);
    Press(dialog, QDialogButtonBox::Cancel);
  });
  Item(33491)->trigger();
  EXPECT_EQ(view.MouseWheelDelta, -1);

  WhenModal([](QDialog& dialog) {
    CheckBox(dialog, "マウスホイールの回転方向を逆転する")->setChecked(false);
    CheckBox(dialog, "図形リストを逆順に検索する")->setChecked(true);
    Press(dialog, QDialogButtonBox::Ok);
  });
  Item(33491)->trigger();
  EXPECT_EQ(view.MouseWheelDelta, 1);
  EXPECT_EQ(view.BackFindShapes, -1);
}

// The factor and text size boxes show their value to one decimal; OK on the
// text as shown keeps the exact value, in the records and in their files,
// and the text sizes of the three records stay each their own.
TEST_F(SettingsDialogsMenuTest, TheFactorBoxesKeepAnUntouchedValueExactly) {
  MainFrameRecords& r = frame->Records;
  // Quarters are exact in binary, so the comparisons below can be exact. Had the shown text been
  // written back, 1.75 would have become 1.8 and 1.25 would have become 1.2.
  r.PipeAttributes.HyouBairitsu = 1.75;
  r.PipeAttributes.TachiagariBairitsu = 1.25;
  CSunpouZokusei* const records[] = {&r.PipeAttributes, &r.DuctAttributes, &r.WiringAttributes};
  for (int i = 0; i < 3; ++i) {
    // The offset gives each record its own sizes, for example a Mojihaba of 2.25, 3.25 and 4.25,
    // so a size copied from one record to another is noticed.
    records[i]->Mojihaba = 2.25 + i;
    records[i]->Mojitaka = 4.75 + i;
    records[i]->SunpouMojihaba1 = 1.25 + i;
    records[i]->SunpouMojitaka1 = 1.75 + i;
  }
  std::vector<std::string> shown;
  for (const char* item : {"集計表の倍率 (&X)", "書込文字サイズ (&Y)", "立上線長さの倍率 (&Z)"}) {
    WhenModal([&](QDialog& dialog) {
      shown.push_back(dynamic_cast<CInputBox&>(dialog).Combo()->currentText().toStdString());
      Press(dialog, QDialogButtonBox::Ok);
    });
    MenuItem(item)->trigger();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"1.8", "1.8", "1.2"}));
  EXPECT_TRUE(sink.messages.empty());
  // The window is closed before the files are read, so what is saved on closing is in them. The
  // frame object lives on until TearDown(), which keeps the record pointers valid.
  ASSERT_TRUE(frame->close());

  // In the same order as the records above, since one index is used for both.
  const SunpouFile files[] = {SunpouFile::General, SunpouFile::Duct, SunpouFile::Wiring};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(SunpouFileName(files[i]));
    CSunpouZokusei saved;
    ASSERT_EQ(LoadSunpouFile(saved, files[i]), 1);
    for (const CSunpouZokusei* record : {records[i], &saved}) {
      EXPECT_EQ(record->Mojihaba, 2.25 + i);
      EXPECT_EQ(record->Mojitaka, 4.75 + i);
      EXPECT_EQ(record->SunpouMojihaba1, 1.25 + i);
      EXPECT_EQ(record->SunpouMojitaka1, 1.75 + i);
      // The two factors were set in the first record only.
      if (i == 0) {
        EXPECT_EQ(record->HyouBairitsu, 1.75);
        EXPECT_EQ(record->TachiagariBairitsu, 1.25);
      }
    }
  }
}

// A value outside a box's range, or no number, is told with the box's range
// and the box stays open for another value; Cancel still keeps the value.
TEST_F(SettingsDialogsMenuTest, TheFactorBoxesTellARefusedValueAndStayOpen) {
  CSunpouZokusei& pipe = frame->Records.PipeAttributes;
  pipe.HyouBairitsu = pipe.TachiagariBairitsu = pipe.SunpouMojitaka1 = 1.75;
  // Each case lists texts to be refused and then one to be taken. "2+0.5" is evaluated to 2.5, and
  // "2" is accepted while "2.01" is not, so the upper limit itself is allowed. The text size is
  // checked in the duct record, though the factors belong to the pipe record.
  const struct {
    const char* item;
    const char* range;
    std::vector<const char*> refused;
    const char* taken;
    double* value;
    double takenValue;
  } cases[] = {
      {"集計表の倍率 (&X)", "倍率は 0.2～2.0 を設定してください", {"5", "0", "abc"}, "0.5", &pipe.HyouBairitsu,
       0.5},
      {"書込文字サイズ (&Y)", "サイズは 1～10 を設定してください", {"11", "0", "abc"}, "2+0.5",
       &frame->Records.DuctAttributes.Mojitaka, 2.5},
      {"立上線長さの倍率 (&Z)", "倍率は 0.2～2.0 を設定してください", {"5", "0", "abc", "2.01"}, "2",
       &pipe.TachiagariBairitsu, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // Cleared for each case, because the messages are compared as a whole: one range text for each
    // refused value and none for the one taken.
    sink.messages.clear();
    std::vector<bool> openAfterRefusal;
    WhenModal([&](QDialog& dialog) {
      QComboBox* field = dynamic_cast<CInputBox&>(dialog).Combo();
      for (const char* text : c.refused) {
        field->setEditText(QString::fromUtf8(text));
        Press(dialog, QDialogButtonBox::Ok);
        openAfterRefusal.push_back(dialog.isVisible());
      }
      field->setEditText(QString::fromUtf8(c.taken));
      Press(dialog, QDialogButtonBox::Ok);
    });
    MenuItem(c.item)->trigger();
    EXPECT_EQ(openAfterRefusal, std::vector<bool>(c.refused.size(), true));
    EXPECT_EQ(sink.messages, std::vector<std::string>(c.refused.size(), c.range));
    EXPECT_EQ(*c.value, c.takenValue);
  }

  // The first case left this factor at 0.5. 0.1 is below the lower limit of 0.2, so OK leaves the
  // box open, and Cancel then closes it with 0.5 kept.
  WhenModal([](QDialog& dialog) {
    dynamic_cast<CInputBox&>(dialog).Combo()->setEditText(QStringLiteral("0.1"));
    Press(dialog, QDialogButtonBox::Ok);
    Press(dialog, QDialogButtonBox::Cancel);
  });
  MenuItem("集計表の倍率 (&X)")->trigger();
  EXPECT_EQ(pipe.HyouBairitsu, 0.5);
}

// "文字種の設定" shows the sizes to one decimal; OK keeps the drawing's exact
// size in every cell left as shown, and takes an edited one.
TEST_F(SettingsDialogsMenuTest, TheTextKindsDialogKeepsTheSizesOfUntouchedCellsExactly) {
  CTORMELINDoc& doc = frame->Document();
  doc.TextWidth = 1.75;
  doc.TextHeight = 1.25;
  doc.TextSpacing = 0.25;
  doc.TextKindWidth[3] = 2.25;
  doc.TextKindHeight[3] = 3.75;
  doc.TextKindSpacing[3] = 0.05;
  doc.TextKind = static_cast<std::uint32_t>(frame->Records.TextKindNumber);  // the kind the dialog shows current
  // The fields were written directly, so the history and the flag are reset here. From now on
  // IsModified() tells only what the dialog did.
  doc.ResetHistory();
  doc.SetModifiedFlag(false);
  // All kinds are compared, not only kind 3, so a size rounded in another row is found as well.
  const auto widths = doc.TextKindWidth;
  const auto heights = doc.TextKindHeight;
  const auto spacings = doc.TextKindSpacing;
  WhenModal([](QDialog& dialog) { Press(dialog, QDialogButtonBox::Ok); });
  MenuItem("文字種類 (&T)...")->trigger();
  // OK without an edit must not count as a change to the drawing.
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.TextWidth, 1.75);
  EXPECT_EQ(doc.TextHeight, 1.25);
  EXPECT_EQ(doc.TextSpacing, 0.25);
  EXPECT_EQ(doc.TextKindWidth, widths);
  EXPECT_EQ(doc.TextKindHeight, heights);
  EXPECT_EQ(doc.TextKindSpacing, spacings);

  WhenModal([](QDialog& dialog) {
    // Row 3 is index 3 of the size arrays and column 1 is the width. Only that width may change:
    // the height and spacing of the same row stay exact, and so does the drawing's current
    // TextWidth.
    dialog.findChild<QTableWidget*>(QStringLiteral("textKinds"))->item(3, 1)->setText(QStringLiteral("2.5"));
    Press(dialog, QDialogButtonBox::Ok);
  });
  MenuItem("文字種類 (&T)...")->trigger();
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.TextKindWidth[3], 2.5);
  EXPECT_EQ(doc.TextKindHeight[3], 3.75);
  EXPECT_EQ(doc.TextKindSpacing[3], 0.05);
  EXPECT_EQ(doc.TextWidth, 1.75);
}

}  // namespace
