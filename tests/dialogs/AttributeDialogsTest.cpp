// The attribute commands' dialogs, run offscreen: the attribute change
// dialog, the kind selection dialog and the pen colour view.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest/QTest>

#include "dialogs/QtAttributeDialogs.h"
#include "model/CJwfText.h"

namespace {

// These tests drive three attribute dialogs through their public widgets, by mouse clicks, emitted
// signals or direct ticks, and then read back what the caller gets. The change dialog works on a
// request owned by the caller: colour and line type land in it as soon as they are chosen, while
// the flags saying what to apply are checked after accept(). The kind dialog is asked for its
// selection directly, and the colour view is filled from parsed settings text.
TEST(AttributeDialogs, AttributeChangeBoxesColourAndLineType) {
  AttributeChangeRequest request;
  std::vector<int> asked;
  // The chooser callback captures this by reference, so resetting it later turns the same callback
  // into a cancelled chooser.
  std::optional<int> answer = 12;
  CChageAttrDlg dialog(request, [&](int colour) {
    asked.push_back(colour);
    return answer;
  });
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("属性変更"));
  EXPECT_EQ(dialog.colourText->text(), QStringLiteral("1"));
  EXPECT_EQ(dialog.lineTypes->count(), 9);

  // Every click on the colour box asks; a cancelled chooser keeps the colour.
  QTest::mouseClick(dialog.colourBox, Qt::LeftButton);
  answer.reset();
  QTest::mouseClick(dialog.colourBox, Qt::LeftButton);
  // The second call is handed 12, not 1, which shows that the first answer was stored before the
  // cancelled call.
  EXPECT_EQ(asked, (std::vector<int>{1, 12}));
  EXPECT_EQ(request.penColour, 12);
  EXPECT_EQ(dialog.colourText->text(), QStringLiteral("12"));
  // Two clicks leave the box unticked, so changeColour ends false below even though penColour
  // holds 12.
  EXPECT_FALSE(dialog.colourBox->isChecked());

  // Emitting the signal by hand stands in for a user's choice. The index counts from 0 and the pen
  // style from 1, so index 8 gives style 9.
  dialog.lineTypes->activated(8);  // 補助線
  EXPECT_EQ(request.penStyle, 9);

  // The write layer and write group boxes exclude each other, and a checked
  // one stays checked when clicked again.
  QTest::mouseClick(dialog.writeLayerBox, Qt::LeftButton);
  QTest::mouseClick(dialog.writeGroupBox, Qt::LeftButton);
  EXPECT_FALSE(dialog.writeLayerBox->isChecked());
  EXPECT_TRUE(dialog.writeGroupBox->isChecked());
  QTest::mouseClick(dialog.writeGroupBox, Qt::LeftButton);
  EXPECT_TRUE(dialog.writeGroupBox->isChecked()) << "a second click keeps it";
  EXPECT_FALSE(dialog.writeLayerBox->isChecked());

  dialog.lineTypeBox->setChecked(true);
  dialog.accept();
  EXPECT_FALSE(request.changeColour);
  EXPECT_TRUE(request.changeLineType);
  EXPECT_FALSE(request.toWriteLayer);
  EXPECT_TRUE(request.toWriteGroup);
}

TEST(AttributeDialogs, KindDialogOpensUntickedAndHandsBackTheKinds) {
  CSelectDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("図形種類の選択"));
  for (const char* label : {"線分", "円弧", "文字", "ソリッド", "寸法図形", "ブロック図形", "点", "グループ", "レイヤ",
                            "線色番号", "線種番号"}) {
    ASSERT_NE(dialog.Box(label), nullptr) << label;
    EXPECT_FALSE(dialog.Box(label)->isChecked()) << label;
  }
  dialog.Box("円弧")->setChecked(true);
  dialog.Box("レイヤ")->setChecked(true);
  dialog.Box("ブロック図形")->setChecked(true);
  const KindSelection kinds = dialog.Kinds();
  EXPECT_TRUE(kinds.arcs);
  EXPECT_TRUE(kinds.writeLayer);
  EXPECT_FALSE(kinds.lines || kinds.points || kinds.solids || kinds.dimensions || kinds.texts || kinds.writeGroup);
}

TEST(AttributeDialogs, PenColourViewListsThePenColourLines) {
  CJwfText jwf;
  // The first entry has spaces around its equals sign and the last has none; both must be read,
  // and OTHER must not add a row.
  jwf.ReadText("LCOLLOR_1 = 255 0 0\nOTHER=1\nLCOLLOR_2=0 128 0\n");
  CGridColorDlg dialog(jwf.PenColourLines());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("線色の設定"));
  ASSERT_EQ(dialog.grid->rowCount(), 2);
  EXPECT_EQ(dialog.grid->item(0, 0)->text(), QStringLiteral("LCOLLOR_1"));
  // Column 0 holds the name, so column 2 is the second number of "0 128 0".
  EXPECT_EQ(dialog.grid->item(1, 2)->text(), QStringLiteral("128"));
}

}  // namespace
