#pragma once
/// The program's message sink: status pane 0 of the main window's status
/// bar, modal message boxes that show their text as plain text (never as
/// markup), the event pump and a progress window over QProgressDialog.
/// Installed at start-up (`SetMessageSink`) for the whole run.
///
/// A message asked for while the view renders or paints (`IsPainting`) is
/// kept and shown once the paint has ended: the box's event loop would
/// otherwise paint the view again over its half-drawn picture.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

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
  /// Shows the messages kept during a paint, each text once.
  void ShowHeld();

  QPointer<CStatusBar2> bar_;
  QPointer<QWidget> parent_;
  bool quitRequested_ = false;
  std::vector<std::string> held_;
  /// The context of the timer that shows the held messages: it ends with
  /// the sink.
  QObject heldContext_;
};
