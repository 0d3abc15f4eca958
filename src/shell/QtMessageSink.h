#pragma once
/// The program's message sink: status pane 0 of the main window's status
/// bar, modal message boxes that show their text as plain text (never as
/// markup), the event pump and a progress window over QProgressDialog.
/// Installed at start-up (`SetMessageSink`) for the whole run.

#include <QPointer>
#include <QWidget>

#include "geometry/util/Messages.h"

class CStatusBar2;
class QWidget;

class QtMessageSink : public MessageSink {
 public:
  QtMessageSink() = default;

  /// The status bar whose pane 0 shows the status texts; null for none.
  void SetStatusBar(CStatusBar2* bar);
  /// The window that owns the message boxes; null for none.
  void SetDialogParent(QWidget* parent);
  /// From now on the event pump reports a quit request (the main window
  /// has closed).
  void RequestQuit() { quitRequested_ = true; }

  bool HasStatusPane() const override { return !bar_.isNull(); }
  void SetStatusText(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  bool DispatchPendingEvents() override;
  std::unique_ptr<ProgressWindow> OpenProgress(const std::string& caption, const std::string& text,
                                               int* runFlag) override;

 private:
  QPointer<CStatusBar2> bar_;
  QPointer<QWidget> parent_;
  bool quitRequested_ = false;
};
