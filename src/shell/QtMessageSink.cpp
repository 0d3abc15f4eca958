/*
 * Shows status texts, messages and progress windows through Qt widgets. A message that arrives
 * during a paint waits in held_ until a zero timer passes it back through ShowMessage, which holds
 * it again if a paint is still running.
 */
#include "shell/QtMessageSink.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "catalog/ui/MessageBoxes.h"
#include "dialogs/CProgressDlg.h"
#include "shell/CStatusBar2.h"

namespace {

/// The caption of the program's message boxes.
constexpr const char* kCaption = "VESKAR";

}  // namespace

void QtMessageSink::SetStatusBar(CStatusBar2* bar) { bar_ = bar; }

void QtMessageSink::SetDialogParent(QWidget* parent) { parent_ = parent; }

void QtMessageSink::SetStatusText(const std::string& text) {
  if (bar_) bar_->SetPaneText(0, text);
}

void QtMessageSink::ShowMessage(const std::string& text) {
  if (IsPainting()) {
    if (std::find(held_.begin(), held_.end(), text) != held_.end()) return;
    held_.push_back(text);
    // Only the first held text starts the timer; later ones join the same batch.
    if (held_.size() == 1) QTimer::singleShot(0, &heldContext_, [this] { ShowHeld(); });
    return;
  }
  ExecMessageBox(parent_, QMessageBox::NoIcon, QString::fromUtf8(kCaption), QString::fromStdString(text),
                 QMessageBox::Ok);
}

void QtMessageSink::ShowHeld() {
  // held_ is emptied first because ShowMessage may add to it during the loop, and the next text
  // then starts a new timer.
  for (const std::string& text : std::exchange(held_, {})) ShowMessage(text);
}

bool QtMessageSink::DispatchPendingEvents() {
  QApplication::processEvents();
  // Read after the pump, so a quit requested by an event just handled counts.
  return !quitRequested_;
}

std::unique_ptr<ProgressWindow> QtMessageSink::OpenProgress(const std::string& caption, const std::string& text,
                                                            int* runFlag) {
  return std::make_unique<CProgressDlg>(runFlag, parent_, caption, text);
}
