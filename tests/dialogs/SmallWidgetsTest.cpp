// The colour button, the font combo and the flat edit, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QImage>
#include <QTest>

#include "dialogs/CColorButton.h"
#include "dialogs/CEnumFontCombo.h"
#include "dialogs/CFlatEdit.h"

namespace {

// Three small widgets are tested by state and by pixels: a widget is rendered into an image and
// single points are compared with the colours it reports or was given. Mouse, enter and leave
// events are sent straight to the widget, so their effect can be read on the next line without
// running an event loop. The font combo is fed faces by hand first and then from the system.
QImage Grab(QWidget& widget) { return widget.grab().toImage(); }

TEST(SmallWidgets, ColourButtonFillsItsFaceAndShiftsItWhilePressed) {
  CColorButton button;
  // Until a colour is set, the button reports the palette's button colour.
  EXPECT_EQ(button.Color(), button.palette().color(QPalette::Button));
  button.resize(40, 24);
  button.SetColor(QColor(200, 30, 40));
  QImage image = Grab(button);
  const QRect up = button.SwatchRect();
  ASSERT_FALSE(up.isEmpty());
  // No caption: the swatch alone fills the face.
  EXPECT_EQ(image.pixelColor(up.center()), QColor(200, 30, 40));
  EXPECT_EQ(image.pixelColor(up.topLeft() + QPoint(1, 1)), QColor(200, 30, 40));

  // Sets the pressed look directly, without a mouse event or a click.
  button.setDown(true);
  image = Grab(button);
  EXPECT_EQ(button.SwatchRect(), up.translated(1, 1));
  // QRect::bottomRight() is the last pixel inside the rectangle, so this proves that the shifted
  // swatch is painted right to its edge.
  EXPECT_EQ(image.pixelColor(button.SwatchRect().bottomRight()), QColor(200, 30, 40));
}

TEST(SmallWidgets, FontComboListsScalableFacesAndFindsTheFontOfTheShownName) {
  CEnumFontCombo combo;
  QFont serif(QStringLiteral("Raster Face"));
  QFont gothic(QStringLiteral("ＭＳ ゴシック"));
  gothic.setPointSize(13);
  // The second argument says whether the face is scalable. A face that is not is left out, but the
  // return value is still 1, as for the listed ones.
  EXPECT_EQ(combo.EnumFontProc(serif, false), 1);
  EXPECT_EQ(combo.EnumFontProc(gothic, true), 1);
  EXPECT_EQ(combo.EnumFontProc(QFont(QStringLiteral("Vector B")), true), 1);
  ASSERT_EQ(combo.count(), 2);
  // The skipped face takes no index, so the first listed one is item 0.
  EXPECT_EQ(combo.itemText(0), QStringLiteral("ＭＳ ゴシック"));

  QFont out(QStringLiteral("kept"));
  combo.setCurrentIndex(0);
  ASSERT_TRUE(combo.GetSelectedLogFont(out));
  EXPECT_EQ(out.pointSize(), 13);
  // Changes the shown text without choosing an item, so the lookup has to go by the text and not
  // by the last index.
  combo.setEditText(QStringLiteral("Raster Face"));
  EXPECT_FALSE(combo.GetSelectedLogFont(out)) << "a face that is not listed";
  EXPECT_EQ(out.pointSize(), 13) << "the owner's font is left alone";

  // The system's faces: only the scalable ones.
  CEnumFontCombo system;
  system.EnumerateSystemFonts();
  for (int i = 0; i < system.count(); ++i) EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(system.itemText(i)));
}

TEST(SmallWidgets, FlatEditIsSunkenOnlyWhileThePointerIsOverIt) {
  CFlatEdit edit;
  edit.resize(120, 30);
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  // The outline just outside the inner one: face when normal, shadow when hot.
  const QPoint sunken(4 - 1, 15);
  // The real pointer may happen to be over the new window, so a leave event first puts the edit
  // into its normal state.
  QEvent away(QEvent::Leave);
  QApplication::sendEvent(&edit, &away);
  EXPECT_EQ(Grab(edit).pixelColor(sunken).rgb(), edit.FaceColor().rgb());

  QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), edit.mapToGlobal(QPointF(10, 10)));
  QApplication::sendEvent(&edit, &enter);
  EXPECT_TRUE(edit.IsHot());
  EXPECT_EQ(Grab(edit).pixelColor(sunken).rgb(), edit.ShadowColor().rgb());

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&edit, &leave);
  EXPECT_FALSE(edit.IsHot());
  EXPECT_EQ(Grab(edit).pixelColor(sunken).rgb(), edit.FaceColor().rgb());

  QTest::mousePress(&edit, Qt::LeftButton, {}, {20, 15});
  EXPECT_TRUE(edit.IsPressed());
  QTest::mouseRelease(&edit, Qt::LeftButton, {}, {20, 15});
  EXPECT_FALSE(edit.IsPressed());
}

}  // namespace
