// Fields with a list of presets in the offscreen main window: the input
// boxes of the factors, the text size and the names, the print area's
// header and footer boxes and the option pages' lists keep exactly the keys
// typed into them; a preset goes into a field only when chosen from its
// list.  What they store is read back from the saved drawing and the
// settings files.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "ModalAnswers.h"
#include "dialogs/CInputBox.h"
#include "geometry/util/Messages.h"
#include "model/CDataMoji.h"
#include "model/CSunpouZokusei.h"
#include "shell/CMainFrame.h"
#include "shell/CStatusBar2.h"
#include "shell/FrameIds.h"
#include "shell/ViewSettings.h"
#include "support/TypingSupport.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/SunpouAttributeFiles.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

using shelltest::Press;
using shelltest::WhenModal;
using testsupport::ChooseFromList;
using testsupport::TurnWheel;
using testsupport::TypeInto;

class TypedPresetFieldsTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    ShowActive(1000, 700);
  }
  void ClickPane(int pane) {
    CStatusBar2& bar = frame->StatusBar();
    QTest::mouseClick(bar.PaneWidget(bar.PositionOf(pane)), Qt::LeftButton);
  }

  /// How a user steps through a list: keys and the wheel on the field, or
  /// in the list opened with F4 type-ahead, Up, or Enter alone, each then
  /// closing it with Enter.
  enum class Step { Down, Up, WheelTowards, WheelAway, OpenAndType, OpenUp, OpenEnter };
  static void StepThrough(QComboBox& field, Step step, const char* typed = nullptr) {
    QAbstractItemView* list = field.view();
    const auto open = [&] {
      QTest::keyClick(&field, Qt::Key_F4);
      ASSERT_TRUE(list->isVisible());
    };
    switch (step) {
      case Step::Down:
        QTest::keyClick(&field, Qt::Key_Down);
        break;
      case Step::Up:
        QTest::keyClick(&field, Qt::Key_Up);
        break;
      case Step::WheelTowards:
        TurnWheel(*field.lineEdit(), -1);
        break;
      case Step::WheelAway:
        TurnWheel(*field.lineEdit(), 1);
        break;
      case Step::OpenAndType:
        open();
        QTest::keyClicks(list, QString::fromUtf8(typed));
        break;
      case Step::OpenUp:
        open();
        QTest::keyClick(list, Qt::Key_Up);
        break;
      case Step::OpenEnter:
        open();
        break;
    }
    if (list->isVisible()) QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
  }
};

// The factor, text size and name boxes, confirmed with Enter: a number
// typed short of a preset is that number, 0 is told as out of range, a
// name typed short of a preset or in other letter case is that name; a
// preset chosen from the list is taken.
TEST_F(TypedPresetFieldsTest, TheInputBoxesTakeWhatWasTyped) {
  CSunpouZokusei& pipe = frame->Records.PipeAttributes;
  pipe.HyouBairitsu = 1.75;
  pipe.TachiagariBairitsu = 1.25;
  const auto menu = [this](const char* item) { return [this, item] { MenuItem(item)->trigger(); }; };
  const struct {
    const char* box;
    std::function<void()> open;
    const char* typed;  // nothing: chosen from the list
    const char* chosen;
    const char* told;
  } cases[] = {
      {"text size", menu("書込文字サイズ (&Y)"), "1.", nullptr, nullptr},
      {"text size", menu("書込文字サイズ (&Y)"), "1", nullptr, nullptr},
      {"table factor", menu("集計表の倍率 (&X)"), "0", nullptr, "倍率は 0.2～2.0 を設定してください"},
      {"riser factor", menu("立上線長さの倍率 (&Z)"), nullptr, "1.5", nullptr},
      {"group name", [this] { ClickPane(frame_id::kPaneGroup); }, "拾図", nullptr, nullptr},
      {"layer name", [this] { ClickPane(frame_id::kPaneLayer); }, "給水-屋内-sus", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + (c.typed ? c.typed : c.chosen));
    sink.messages.clear();
    std::string shown;
    bool stayedOpen = false;
    WhenModal([&](QDialog& dialog) {
      QComboBox* field = dynamic_cast<CInputBox&>(dialog).Combo();
      if (c.typed)
        TypeInto(field->lineEdit(), QString::fromUtf8(c.typed));
      else
        ChooseFromList(*field, QString::fromUtf8(c.chosen));
      shown = field->currentText().toStdString();
      QTest::keyClick(field->lineEdit(), Qt::Key_Return);
      stayedOpen = dialog.isVisible();
      if (stayedOpen) Press(dialog, QDialogButtonBox::Cancel);
    });
    c.open();
    EXPECT_EQ(shown, c.typed ? c.typed : c.chosen);
    EXPECT_EQ(stayedOpen, c.told != nullptr);
    EXPECT_EQ(sink.messages, c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
  }

  const auto saved = SaveAndRead("names.jww");
  EXPECT_EQ(saved->GroupName[0], "拾図");
  EXPECT_EQ(saved->LayerName[0][0], "給水-屋内-sus");
  ASSERT_TRUE(frame->close());
  CSunpouZokusei general, duct;
  ASSERT_EQ(LoadSunpouFile(general, SunpouFile::General), 1);
  ASSERT_EQ(LoadSunpouFile(duct, SunpouFile::Duct), 1);
  EXPECT_EQ(general.HyouBairitsu, 1.75);
  EXPECT_EQ(general.TachiagariBairitsu, 1.5);
  for (const CSunpouZokusei* record : {&general, &duct}) {
    EXPECT_EQ(record->Mojitaka, 1.0);
    EXPECT_EQ(record->SunpouMojitaka1, 1.0);
  }
}

// The factor and text size boxes step from the value they show, at a
// preset, between two or beyond the ends: with the arrow keys and the wheel
// on the field, and with type-ahead, the arrow keys and Enter in the open
// list; OK stores what the field then shows.
TEST_F(TypedPresetFieldsTest, TheInputBoxesStepFromTheValueShown) {
  CSunpouZokusei& pipe = frame->Records.PipeAttributes;
  const struct {
    const char* item;
    double* value;  // the value the box shows
    double start;
    Step step;
    const char* typed;  // type-ahead in the open list, then Enter
    const char* shown;
  } cases[] = {
      {"書込文字サイズ (&Y)", &pipe.SunpouMojitaka1, 2.5, Step::Down, nullptr, "3"},
      {"書込文字サイズ (&Y)", &pipe.SunpouMojitaka1, 3.5, Step::Down, nullptr, "4"},
      {"書込文字サイズ (&Y)", &pipe.SunpouMojitaka1, 3.5, Step::Up, nullptr, "3"},
      {"書込文字サイズ (&Y)", &pipe.SunpouMojitaka1, 3.5, Step::WheelTowards, nullptr, "4"},
      {"書込文字サイズ (&Y)", &pipe.SunpouMojitaka1, 3.5, Step::WheelAway, nullptr, "3"},
      {"書込文字サイズ (&Y)", &pipe.SunpouMojitaka1, 3.5, Step::OpenUp, nullptr, "3"},
      {"書込文字サイズ (&Y)", &pipe.SunpouMojitaka1, 3.5, Step::OpenEnter, nullptr, "3.5"},
      {"書込文字サイズ (&Y)", &pipe.SunpouMojitaka1, 1.2, Step::OpenAndType, "1", "1.5"},
      {"書込文字サイズ (&Y)", &pipe.SunpouMojitaka1, 1.2, Step::Up, nullptr, "1.2"},
      {"書込文字サイズ (&Y)", &pipe.SunpouMojitaka1, 10, Step::Down, nullptr, "10.0"},
      {"書込文字サイズ (&Y)", &pipe.SunpouMojitaka1, 10, Step::OpenAndType, "1", "1.5"},
      {"集計表の倍率 (&X)", &pipe.HyouBairitsu, 2.5, Step::Down, nullptr, "2.5"},
      {"集計表の倍率 (&X)", &pipe.HyouBairitsu, 2.5, Step::Up, nullptr, "2.0"},
      {"立上線長さの倍率 (&Z)", &pipe.TachiagariBairitsu, 0.1, Step::Down, nullptr, "0.2"},
      {"立上線長さの倍率 (&Z)", &pipe.TachiagariBairitsu, 1.2, Step::WheelTowards, nullptr, "1.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.start) + " " + std::to_string(static_cast<int>(c.step)));
    *c.value = c.start;
    std::string shown;
    WhenModal([&](QDialog& dialog) {
      QComboBox* field = dynamic_cast<CInputBox&>(dialog).Combo();
      StepThrough(*field, c.step, c.typed);
      shown = field->currentText().toStdString();
      Press(dialog, QDialogButtonBox::Ok);
    });
    MenuItem(c.item)->trigger();
    EXPECT_EQ(shown, c.shown);
    // The text shown as it was keeps the value; another is stored.
    EXPECT_EQ(*c.value, shown == FormatString("%.1f", c.start) ? c.start : std::stod(c.shown));
  }

  ASSERT_TRUE(frame->close());
  CSunpouZokusei general;
  ASSERT_EQ(LoadSunpouFile(general, SunpouFile::General), 1);
  EXPECT_EQ(general.SunpouMojitaka1, 1.5);
  EXPECT_EQ(general.HyouBairitsu, 2.0);
  EXPECT_EQ(general.TachiagariBairitsu, 1.3);
}

// The text page's and the count page's angle lists step from the angle
// typed, in the list's order (..., 150, 180, -30, -45, ...); the next text
// takes the angle stepped to.
TEST_F(TypedPresetFieldsTest, TheOptionPagesListsStepFromTheValueShown) {
  const struct {
    const char* item;
    const char* page;
    const char* typed;
    Step step;
    const char* shown;
  } cases[] = {
      {"個数 (&1)", "CToolDlgKosuu", "100", Step::Down, "120"},
      {"文字 (&T)", "CToolDlgMoji", "50", Step::WheelAway, "45"},
      {"文字 (&T)", "CToolDlgMoji", "200", Step::Up, "180"},
      {"文字 (&T)", "CToolDlgMoji", "-40", Step::Down, "-45"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.typed);
    MenuItem(c.item)->trigger();
    auto* field = frame->findChild<QWidget*>(QString::fromUtf8(c.page))->findChild<FlatCombo*>(QStringLiteral("Angle"));
    ASSERT_NE(field, nullptr);
    TypeInto(field->lineEdit(), QString::fromUtf8(c.typed));
    StepThrough(*field, c.step);
    EXPECT_EQ(field->currentText().toStdString(), c.shown);
    EXPECT_EQ(field->List().Text(), c.shown);
  }
  EXPECT_EQ(frame->Tools().Pages().Kosuu.TextAngle, 120.0);
  EXPECT_EQ(frame->Records.TextTemplate.angle, -45.0);

  TypeInto(frame->findChild<QWidget*>(QStringLiteral("CToolDlgMoji"))
               ->findChild<QComboBox*>(QStringLiteral("TextInput"))
               ->lineEdit(),
           QStringLiteral("配管"));
  QTest::mouseClick(&View(), Qt::LeftButton, {}, {300, 300});
  const auto saved = SaveAndRead("stepped-angle.jww");
  std::vector<double> angles;
  for (const auto& entity : saved->entities)
    if (auto* text = dynamic_cast<const CDataMoji*>(entity.get())) angles.push_back(text->angle);
  EXPECT_EQ(angles, std::vector<double>{-45.0});
}

// The print area's six header and footer boxes keep a text typed short of
// a field code, and the codes chosen from their lists.
TEST_F(TypedPresetFieldsTest, ThePrintAreasHeaderAndFooterBoxesTakeWhatWasTyped) {
  MenuItem("印刷(&P)...")->trigger();
  PageWidget* page = frame->ToolPagesWidget()->Page(ToolPageId::Print);
  ASSERT_TRUE(page->isVisible());
  QToolButton* headerFooter = nullptr;
  for (QToolButton* button : page->findChildren<QToolButton*>())
    if (button->text() == QStringLiteral("ヘッダ・フッタ")) headerFooter = button;
  ASSERT_NE(headerFooter, nullptr);

  const struct {
    const char* typed;  // nothing: chosen from the list
    const char* chosen;
  } cases[] = {
      {"&", nullptr}, {"&[ページ番号]/", nullptr}, {"&[日", nullptr}, {"第&[ページ番号]頁", nullptr},
      {nullptr, "&[ページ番号]/&[総ページ数]"}, {"", nullptr},
  };
  std::vector<std::string> shown;
  WhenModal([&](QDialog& dialog) {
    std::vector<QComboBox*> boxes;
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
      if (box->isEditable()) boxes.push_back(box);
    ASSERT_EQ(boxes.size(), std::size(cases));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (cases[i].typed)
        TypeInto(boxes[i]->lineEdit(), QString::fromUtf8(cases[i].typed));
      else
        ChooseFromList(*boxes[i], QString::fromUtf8(cases[i].chosen));
    }
    for (QComboBox* box : boxes) shown.push_back(box->currentText().toStdString());
    Press(dialog, QDialogButtonBox::Ok);
  });
  headerFooter->click();

  std::vector<std::string> expected;
  for (const auto& c : cases) expected.push_back(c.typed ? c.typed : c.chosen);
  EXPECT_EQ(shown, expected);
  ASSERT_TRUE(frame->close());
  frame.reset();
  ViewSettings settings;
  LoadViewSettings(settings);
  EXPECT_EQ(std::vector<std::string>(settings.HeaderFooterTexts.begin(), settings.HeaderFooterTexts.end()),
            expected);
}

// The option pages' lists show what is typed while it is typed, as the
// page takes it.
TEST_F(TypedPresetFieldsTest, TheOptionPagesListsShowWhatIsTyped) {
  const struct {
    ToolPageId page;
    const char* field;
    const char* typed;
    const ComboList& list;
  } cases[] = {
      {ToolPageId::SunpouDuct, "Width", "1", frame->Tools().Pages().Sunpou_d.Width},
      {ToolPageId::SunpouDuctFitting, "Depth", "12", frame->Tools().Pages().Sunpou_d_fuzoku.Depth},
      {ToolPageId::Kosuu, "Name", "Y", frame->Tools().Pages().Kosuu.Name},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    auto* field = frame->ToolPagesWidget()->Page(c.page)->findChild<FlatCombo*>(QString::fromUtf8(c.field));
    ASSERT_NE(field, nullptr);
    TypeInto(field->lineEdit(), QString::fromUtf8(c.typed));
    EXPECT_EQ(field->currentText().toStdString(), c.typed);
    EXPECT_EQ(c.list.Text(), c.typed);
    View().setFocus();
    EXPECT_EQ(field->currentText().toStdString(), c.typed);
    EXPECT_EQ(c.list.Text(), c.typed);
  }
}

}  // namespace
