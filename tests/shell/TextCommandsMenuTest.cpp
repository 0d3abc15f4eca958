// The text commands on the offscreen main window: Japanese committed by an
// input method into the input box is written whole, edited, moved from the
// menu item and given a leader from the tool button; the saved drawing
// holds all of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <functional>

#include "MainWindowFixture.h"
#include "commands/TextCommandSupport.h"
#include "dialogs/CInputBox.h"
#include "document/DrawingLifecycle.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/CommandActivation.h"
#include "shell/ModalAnswers.h"
#include "shell/ShellTestSupport.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "support/TypingSupport.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ComboList.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

class TextCommandsMenuTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    ShowActive(1000, 700);
  }

  /// The middle of a text's box on the screen.
  QPoint Middle(const CDataMoji& text) {
    const auto c = textcommand::TextCorners(text);
    return Pixel({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
  }
  /// At the next input box: what an input method commits (after showing
  /// `preedit` while composing), then OK.  Records where the box opened.
  void TypeWithInputMethod(const QString& preedit, const QString& commit) {
    QTimer::singleShot(0, [this, preedit, commit] {
      auto* box = dynamic_cast<CInputBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      boxAt = box->pos();
      QLineEdit* field = box->Combo()->lineEdit();
      QInputMethodEvent composing(preedit, {});
      QApplication::sendEvent(field, &composing);
      QInputMethodEvent committed;
      committed.setCommitString(commit);
      QApplication::sendEvent(field, &committed);
      box->accept();
    });
  }
  std::vector<const CDataMoji*> Texts(const CJwwDoc& doc) {
    std::vector<const CDataMoji*> out;
    for (const auto& e : doc.entities)
      if (auto* t = dynamic_cast<const CDataMoji*>(e.get())) out.push_back(t);
    return out;
  }
  std::vector<const CDataSen*> Lines(const CJwwDoc& doc) {
    std::vector<const CDataSen*> out;
    for (const auto& e : doc.entities)
      if (auto* l = dynamic_cast<const CDataSen*>(e.get())) out.push_back(l);
    return out;
  }

  QPoint boxAt;
};

TEST_F(TextCommandsMenuTest, JapaneseCommittedByAnInputMethodIsWrittenWhole) {
  // Texts large enough to be picked on the whole paper's view.
  CDataMoji& style = frame->Records.TextTemplate;
  style.angle = 0.0;
  style.sizeX = style.sizeY = 50.0;
  ASSERT_TRUE(View().RunViewCommand(33351));
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::AddText);
  EXPECT_TRUE(frame->ToolPagesWidget()->Page(ToolPageId::Moji)->isVisible());
  // The window lays out the text page's bar before the user clicks.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

  TypeWithInputMethod(QStringLiteral("はいかん"), QStringLiteral("配管ダクト"));
  Click({300, 300});
  ASSERT_EQ(Texts(Doc()).size(), 1u);
  const CDataMoji& written = *Texts(Doc())[0];
  EXPECT_EQ(written.text, "配管ダクト");
  EXPECT_DOUBLE_EQ(written.startX, World({300, 300}).x);
  EXPECT_DOUBLE_EQ(written.startY, World({300, 300}).y);
  EXPECT_EQ(boxAt, View().mapToGlobal(QPoint(300, 300))) << "the input box opens at the pointer";

  // Characters no drawing file holds are refused by name.
  TypeWithInputMethod(QString(), QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80"));
  Click({500, 300});
  EXPECT_EQ(Texts(Doc()).size(), 1u);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].find("\xC3\xA9\xF0\x9F\x98\x80"), std::string::npos);

  // Edited by its command number: the new string in the old middle.
  ASSERT_TRUE(View().RunViewCommand(126));
  const double middleX = (written.startX + written.endX) / 2;
  TypeWithInputMethod(QString(), QStringLiteral("配管ダクト２"));
  Click(Middle(written));
  ASSERT_EQ(Texts(Doc()).size(), 1u);
  const CDataMoji& edited = *Texts(Doc())[0];
  EXPECT_EQ(edited.text, "配管ダクト２");
  EXPECT_NEAR((edited.startX + edited.endX) / 2, middleX, 1e-9);

  // Moved from the menu item "文字 (&T)".
  QAction* moveItem = shelltest::FindMenuItem(frame->menuBar()->actions(), QStringLiteral("文字 (&T)"));
  ASSERT_NE(moveItem, nullptr);
  moveItem->trigger();
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::MoveText);
  Click(Middle(edited));
  Click({400, 500});
  const CDataMoji& moved = *Texts(Doc())[0];
  EXPECT_DOUBLE_EQ(moved.startX, World({400, 500}).x);
  EXPECT_DOUBLE_EQ(moved.startY, World({400, 500}).y);

  // A leader from the tool button: bottom centre to the new place, and the
  // underline.
  QWidget* leaderButton = frame->DrawingToolBar->widgetForAction(frame->Actions().Find(33344));
  ASSERT_NE(leaderButton, nullptr);
  QTest::mouseClick(leaderButton, Qt::LeftButton);
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::AddHikidashiSen);
  const auto before = textcommand::TextCorners(moved);
  const GeoPoint2 anchor{(before[0].x + before[3].x) / 2, (before[0].y + before[3].y) / 2};
  Click(Middle(moved));
  Click({600, 200});
  ASSERT_EQ(Lines(Doc()).size(), 2u);

  // S in the text tool starts the pipe takeoff.
  moveItem->trigger();
  QTest::keyClick(&View(), Qt::Key_S);
  EXPECT_EQ(View().Activation().CurrentKind(), CommandKind::AddSunpou);

  const auto savedFile = SaveAndRead("texts.jww");
  const CJwwDoc& saved = *savedFile;
  ASSERT_EQ(Texts(saved).size(), 1u);
  EXPECT_EQ(Texts(saved)[0]->text, "配管ダクト２");
  EXPECT_DOUBLE_EQ(Texts(saved)[0]->startX, World({600, 200}).x);
  EXPECT_DOUBLE_EQ(Texts(saved)[0]->startY, World({600, 200}).y);
  const auto lines = Lines(saved);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0]->startX, anchor.x);
  EXPECT_DOUBLE_EQ(lines[0]->startY, anchor.y);
  EXPECT_DOUBLE_EQ(lines[0]->endX, World({600, 200}).x);
}

TEST_F(TextCommandsMenuTest, OnFreshSettingsTextsAreWrittenHorizontallyAndCountsAtTheCountPagesSixty) {
  // Texts typed with the text tool before and after counts placed with the
  // count tool, each chosen from its menu item.
  const auto typeAndPlace = [&](const char* text, QPoint at) {
    MenuItem("文字 (&T)")->trigger();
    ASSERT_EQ(View().Activation().CurrentKind(), CommandKind::MoveText);
    auto* input = frame->findChild<QWidget*>(QStringLiteral("CToolDlgMoji"))
                      ->findChild<QComboBox*>(QStringLiteral("TextInput"));
    ASSERT_TRUE(input && input->lineEdit());
    input->lineEdit()->selectAll();
    QInputMethodEvent typing;
    typing.setCommitString(QString::fromUtf8(text));
    QApplication::sendEvent(input->lineEdit(), &typing);
    Click(at);
  };
  ASSERT_NO_FATAL_FAILURE(typeAndPlace("配管", {300, 300}));
  MenuItem("個数 (&1)")->trigger();
  auto* angle = frame->findChild<QWidget*>(QStringLiteral("CToolDlgKosuu"))
                    ->findChild<QComboBox*>(QStringLiteral("Angle"));
  ASSERT_NE(angle, nullptr);
  EXPECT_EQ(angle->currentText(), QStringLiteral("60"));
  Click({500, 300});
  ASSERT_NO_FATAL_FAILURE(typeAndPlace("衛生", {300, 500}));

  const auto saved = SaveAndRead("angles.jww");
  std::vector<std::pair<std::string, double>> angles;
  for (const CDataMoji* text : Texts(*saved)) angles.emplace_back(text->text, text->angle);
  ASSERT_EQ(angles.size(), 3u);
  EXPECT_EQ(angles[0], (std::pair<std::string, double>{"配管", 0.0}));
  EXPECT_EQ(angles[1].second, 60.0) << angles[1].first;
  EXPECT_EQ(angles[2], (std::pair<std::string, double>{"衛生", 0.0}));
}

// An angle typed with the minus key of an input method turns the texts the
// other way: "ー" in kana mode, "－" in full-width mode, and the minus and
// hyphen signs; the text page's and the count page's angles alike.
TEST_F(TextCommandsMenuTest, AnglesTypedWithAnInputMethodsMinusTurnTheTextsTheOtherWay) {
  QWidget* textPage = frame->findChild<QWidget*>(QStringLiteral("CToolDlgMoji"));
  QWidget* countPage = frame->findChild<QWidget*>(QStringLiteral("CToolDlgKosuu"));
  ASSERT_TRUE(textPage && countPage);
  QComboBox* textAngle = nullptr;
  for (auto* combo : textPage->findChildren<QComboBox*>())
    if (combo->objectName() != QStringLiteral("TextInput")) textAngle = combo;
  frame->Tools().Pages().Kosuu.Name.Type("照明");
  frame->Tools().Pages().Kosuu.Spec.Type("");
  const char* const minus[] = {"ー３０", "－３０", "−３０", "‐３０"};
  int y = 150;
  for (const char* angle : minus) {
    SCOPED_TRACE(angle);
    MenuItem("文字 (&T)")->trigger();
    ASSERT_NO_FATAL_FAILURE(CommitInto(textAngle, angle));
    ASSERT_NO_FATAL_FAILURE(CommitInto(textPage->findChild<QComboBox*>(QStringLiteral("TextInput")), angle));
    Click({300, y});
    MenuItem("個数 (&1)")->trigger();
    ASSERT_NO_FATAL_FAILURE(CommitInto(countPage->findChild<QComboBox*>(QStringLiteral("Angle")), angle));
    Click({600, y});
    y += 100;
  }

  const auto saved = SaveAndRead("minus-angles.jww");
  std::vector<std::pair<std::string, double>> angles;
  for (const CDataMoji* text : Texts(*saved)) angles.emplace_back(text->text, text->angle);
  ASSERT_EQ(angles.size(), 2 * std::size(minus));
  for (std::size_t i = 0; i < angles.size(); ++i) {
    EXPECT_EQ(angles[i].first, i % 2 ? "照明－－1" : minus[i / 2]);
    EXPECT_NEAR(std::fmod(angles[i].second + 360.0, 360.0), 330.0, 1e-9) << angles[i].first;
  }
}

// The angles typed into the text page and the count page and entered or
// left: a number is taken as typed (the saved texts hold 60, not
// 59.99999999999989) and Enter adds it to the list; a text that is no
// number is told and leaves the angle, the field and the list as they were.
TEST_F(TextCommandsMenuTest, TypedAnglesAreTakenAsTypedAndOnlyNumbersJoinTheList) {
  const std::string refused = "角度は数値で指定してください。";
  struct Case {
    const char* typed;
    bool entered;  // else left for the view
    const char* shown;
  };
  // Each case writes a text, or a count, at the angle then in force.
  const auto run = [&](const char* item, const char* page, const char* writing, const Case& c, int y) {
    SCOPED_TRACE(std::string(page) + " " + c.typed);
    MenuItem(item)->trigger();
    QWidget* widget = frame->findChild<QWidget*>(QString::fromUtf8(page));
    ASSERT_NE(widget, nullptr);
    auto* angle = widget->findChild<QComboBox*>(QStringLiteral("Angle"));
    ASSERT_NE(angle, nullptr);
    if (writing)
      testsupport::TypeInto(widget->findChild<QComboBox*>(QStringLiteral("TextInput"))->lineEdit(),
                            QString::fromUtf8(writing));
    sink.messages.clear();
    testsupport::TypeInto(angle->lineEdit(), QString::fromUtf8(c.typed));
    if (c.entered) QTest::keyClick(angle->lineEdit(), Qt::Key_Return);
    View().setFocus();
    EXPECT_EQ(angle->currentText().toStdString(), c.shown);
    EXPECT_EQ(sink.messages, c.shown == std::string(c.typed) ? std::vector<std::string>{}
                                                              : std::vector<std::string>{refused});
    Click({300, y});
  };
  const Case textCases[] = {
      {"60", true, "60"},   {"6", true, "6"},
      {"-3", true, "-3"},   {"abc", true, "-3"},
      {"ー１２．５", true, "ー１２．５"}, {"xyz", false, "-12.5"},
  };
  int y = 100;
  for (const Case& c : textCases) {
    ASSERT_NO_FATAL_FAILURE(run("文字 (&T)", "CToolDlgMoji", c.typed, c, y));
    y += 40;
  }
  frame->Tools().Pages().Kosuu.Name.Type("照明");
  frame->Tools().Pages().Kosuu.Spec.Type("");
  const Case countCases[] = {{"abc", true, "60"}, {"7.5", true, "7.5"}, {"xyz", false, "7.5"}};
  for (const Case& c : countCases) {
    ASSERT_NO_FATAL_FAILURE(run("個数 (&1)", "CToolDlgKosuu", nullptr, c, y));
    y += 40;
  }

  const auto listed = [](const ComboList& list) {
    std::vector<std::string> texts;
    for (const ComboItem& item : list.Items()) texts.push_back(item.text);
    return texts;
  };
  std::vector<std::string> presets = {"(無指定)", "45", "60", "90", "120", "150", "180", "-30", "-45", "-60", "-90"};
  std::vector<std::string> textList = presets;
  textList.insert(textList.end(), {"6", "-3", "ー１２．５"});
  EXPECT_EQ(listed(frame->Tools().Pages().Moji.Angle), textList);
  presets.push_back("7.5");
  EXPECT_EQ(listed(frame->Tools().Pages().Kosuu.Angle), presets);

  const auto saved = SaveAndRead("typed-angles.jww");
  std::vector<double> angles;
  for (const CDataMoji* text : Texts(*saved)) angles.push_back(text->angle);
  EXPECT_EQ(angles, (std::vector<double>{60, 6, -3, -3, -12.5, -12.5, 60, 7.5, 7.5}));
}

// In real message boxes, whose event loop takes the focus from the field:
// a text that is no number typed into the text page's or the count page's
// angle is refused in one box, entered or left, and the field and the
// angle written stay as they were.
TEST_F(TextCommandsMenuTest, AnAngleThatIsNoNumberIsRefusedInOneBox) {
  shelltest::BoxedMessageSink boxes;
  frame->Tools().Pages().Kosuu.Name.Type("照明");
  frame->Tools().Pages().Kosuu.Spec.Type("");
  const struct {
    const char* item;
    const char* page;
  } pages[] = {{"文字 (&T)", "CToolDlgMoji"}, {"個数 (&1)", "CToolDlgKosuu"}};
  int y = 100;
  for (const auto& page : pages) {
    MenuItem(page.item)->trigger();
    QWidget* widget = frame->findChild<QWidget*>(QString::fromUtf8(page.page));
    ASSERT_NE(widget, nullptr);
    auto* angle = widget->findChild<QComboBox*>(QStringLiteral("Angle"));
    ASSERT_NE(angle, nullptr);
    auto* input = widget->findChild<QComboBox*>(QStringLiteral("TextInput"));
    testsupport::TypeInto(angle->lineEdit(), QStringLiteral("30"));
    QTest::keyClick(angle->lineEdit(), Qt::Key_Return);
    for (const bool entered : {true, false}) {
      SCOPED_TRACE(std::string(page.page) + (entered ? " entered" : " left"));
      if (input) testsupport::TypeInto(input->lineEdit(), QStringLiteral("配管"));
      boxes.boxes = 0;
      boxes.messages.clear();
      testsupport::TypeInto(angle->lineEdit(), QStringLiteral("abc"));
      if (entered) QTest::keyClick(angle->lineEdit(), Qt::Key_Return);
      View().setFocus();
      shelltest::HandlePostedEvents();
      EXPECT_EQ(boxes.messages, std::vector<std::string>{"角度は数値で指定してください。"});
      EXPECT_EQ(boxes.boxes, 1);
      EXPECT_EQ(angle->currentText(), QStringLiteral("30"));
      Click({300, y});
      y += 60;
    }
  }

  const auto saved = SaveAndRead("refused-angles.jww");
  std::vector<double> angles;
  for (const CDataMoji* text : Texts(*saved)) angles.push_back(text->angle);
  EXPECT_EQ(angles, (std::vector<double>{30, 30, 30, 30}));
}

TEST_F(TextCommandsMenuTest, RetypingPassesOverTextsOfProtectedLayers) {
  // Two texts on one spot; the first in the list lies on a protected layer.
  const GeoPoint2 at = World({300, 300});
  const double size = std::fabs(World({0, 0}).y - World({0, 30}).y);
  for (const int layer : {1, 2}) {
    auto text = std::make_unique<CDataMoji>(layer == 1 ? "保護" : "配管", 0, at.x, at.y, size, size, 0.0, 0.0, 0.0);
    text->layer = static_cast<std::uint16_t>(layer);
    Doc().AddEntity(std::move(text), 0, 0, 0);
  }
  Doc().LayerProtect[0][1] = 1;
  ASSERT_TRUE(View().RunViewCommand(126));
  TypeWithInputMethod(QString(), QStringLiteral("給水"));
  Click(Middle(*Texts(Doc())[1]));

  const auto savedFile = SaveAndRead("retyped.jww");
  const CJwwDoc& saved = *savedFile;
  ASSERT_EQ(Texts(saved).size(), 2u);
  EXPECT_EQ(Texts(saved)[0]->text, "保護");
  EXPECT_EQ(Texts(saved)[1]->text, "給水");
}

}  // namespace
