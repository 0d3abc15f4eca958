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
#include <limits>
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

/// A recording sink that shows messages in a real modal box, as the
/// program's sink shows them: the box's event loop paints, fires timers and
/// delivers posted events before the message returns, as it does while a
/// user reads the box.  The box closes after `kOpenRounds` rounds of its
/// loop, each ending when the events posted before it (paints too, which
/// are posted with a low priority) have been handled: the same for a busy
/// machine as for an idle one.
class BoxedMessageSink : public testsupport::RecordingSink {
 public:
  /// The property that marks the boxes; a dialog answerer leaves them to
  /// their closing.
  static constexpr const char* kMarker = "takeoffBoxedMessage";
  /// How many rounds a box stays open: enough for the paints that wait
  /// and what they ask for in turn.
  static constexpr int kOpenRounds = 3;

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
    RoundCloser closer(box);
    box.exec();
  }

 private:
  /// Accepts the box at the end of its last round: an event posted with
  /// the lowest priority comes after every event posted before it.
  class RoundCloser : public QObject {
   public:
    explicit RoundCloser(QDialog& box) : box_(box) { PostRound(); }
    bool event(QEvent* e) override {
      if (e->type() != QEvent::User) return QObject::event(e);
      if (++rounds_ < kOpenRounds) PostRound();
      else box_.accept();
      return true;
    }

   private:
    void PostRound() {
      QCoreApplication::postEvent(this, new QEvent(QEvent::User), std::numeric_limits<int>::min());
    }
    QDialog& box_;
    int rounds_ = 0;
  };
};

}  // namespace shelltest
