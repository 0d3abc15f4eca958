#pragma once
// Answering the modal dialogs that a menu item opens in the offscreen main
// window: the test schedules its answer, then triggers the item.  Messages
// shown in real boxes that a timer closes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "support/RecordingSink.h"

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

/// A recording sink that shows messages in a real modal box closed by a
/// timer, as the program's sink shows them: the box's event loop paints,
/// fires timers and delivers posted events before the message returns, as
/// it does while a user reads the box.
class BoxedMessageSink : public testsupport::RecordingSink {
 public:
  /// The property that marks the boxes; a dialog answerer leaves them to
  /// their timer.
  static constexpr const char* kMarker = "takeoffBoxedMessage";
  /// How long a box stays open: long enough for the paints that wait.
  static constexpr int kOpenMs = 20;

  /// Whether a message opens a box (every one when unset); the others are
  /// only recorded.
  std::function<bool(const std::string&)> opensBox;
  /// The boxes opened.
  int boxes = 0;

  void ShowMessage(const std::string& text) override {
    RecordingSink::ShowMessage(text);
    if (opensBox && !opensBox(text)) return;
    ++boxes;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("VESKAR"), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setProperty(kMarker, true);
    QTimer::singleShot(kOpenMs, &box, &QDialog::accept);
    box.exec();
  }
};

}  // namespace shelltest
