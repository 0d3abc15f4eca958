#pragma once
// Typing into the fields of a shown window as a user does, with the keys
// and an input method, and choosing from a list's drop-down list with the
// mouse: what Qt's fields complete or take as they are typed into.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

namespace testsupport {

/// Replaces the field's text with `text` as a user types it: the field
/// focused in its active window, Ctrl+A, then the keys of its ASCII
/// characters and what an input method commits for the others.
inline void TypeInto(QLineEdit* field, const QString& text) {
  ASSERT_NE(field, nullptr);
  // Keys reach a field only in the active window.
  QWidget* window = field->window();
  window->activateWindow();
  for (QDeadlineTimer wait(5000); QApplication::activeWindow() != window && !wait.hasExpired();)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_EQ(QApplication::activeWindow(), window);
  // A list's field takes the focus through its list.
  QWidget* focus = field->focusProxy() ? field->focusProxy() : field;
  focus->setFocus();
  ASSERT_TRUE(focus->hasFocus());
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
  for (qsizetype at = 0; at < text.size();) {
    const bool ascii = text[at].unicode() < 0x80;
    qsizetype end = at;
    while (end < text.size() && (text[end].unicode() < 0x80) == ascii) ++end;
    if (ascii) {
      QTest::keyClicks(field, text.mid(at, end - at));
    } else {
      QInputMethodEvent committed;
      committed.setCommitString(text.mid(at, end - at));
      QApplication::sendEvent(field, &committed);
    }
    at = end;
  }
}

/// Chooses the item with this text from the list's drop-down list with the
/// mouse.
inline void ChooseFromList(QComboBox& list, const QString& item) {
  const int index = list.findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  list.showPopup();
  QAbstractItemView* view = list.view();
  ASSERT_TRUE(view->isVisible());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
  ASSERT_FALSE(view->isVisible());
}

/// Turns the mouse wheel over the middle of the widget: `notches` away
/// from the user (positive) or towards the user (negative).
inline void TurnWheel(QWidget& widget, int notches) {
  const QPointF at = QRectF(widget.rect()).center();
  QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &wheel);
}

}  // namespace testsupport
