#pragma once
// Answering the modal dialogs that a menu item opens in the offscreen main
// window: the test schedules its answer, then triggers the item.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace shelltest {

/// Runs `answer` on the modal dialog that opens next (nested dialogs: call
/// it again inside the answer before the step that opens them).
inline void WhenModal(std::function<void(QDialog&)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
}

/// The dialog's check box with this text.
inline QCheckBox* CheckBox(QDialog& dialog, const char* text) {
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
    if (box->text() == QString::fromUtf8(text)) return box;
  ADD_FAILURE() << text;
  return nullptr;
}

/// Clicks OK or Cancel of the dialog's button box.
inline void Press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
  dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

}  // namespace shelltest
