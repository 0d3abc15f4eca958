#pragma once
/// The progress window of long loops: a caption ("処理中" when none is
/// given), a text ("Click Cancel to cancel the operation" when none), a bar
/// of 0 to 100 and "キャンセル".  While it exists the main window is
/// disabled; Cancel sets the caller's run flag to 0, enables the main
/// window and closes the progress window.  The caller sets its flag to 1,
/// pumps the waiting events after each step (`DispatchPendingMessages`) and
/// stops when the flag is 0.
///
///   int run = 1;
///   CProgressDlg progress(&run, mainWindow, "頂点の検索", "");
///   for (...; run == 1; ...) { work(); progress.SetPosition(p); DispatchPendingMessages(); }

#include <QPointer>
#include <QWidget>
#include <string>

#include "geometry/util/Messages.h"

class QDialog;
class QLabel;
class QProgressBar;

class CProgressDlg : public ProgressWindow {
 public:
  /// Empty texts take the defaults.
  CProgressDlg(int* runFlag, QWidget* mainWindow, const std::string& caption, const std::string& text);
  ~CProgressDlg() override;
  CProgressDlg(const CProgressDlg&) = delete;
  CProgressDlg& operator=(const CProgressDlg&) = delete;

  void SetText(const std::string& text) override;
  void SetPosition(int percent) override;
  /// The Cancel button.
  void Cancel();

  /// The window; null after Cancel.
  QDialog* Window() const { return window_; }
  int Position() const;

 private:
  void CloseWindow(bool fromWindow);

  int* runFlag_;
  QPointer<QWidget> mainWindow_;
  QPointer<QDialog> window_;
  QLabel* text_ = nullptr;
  QProgressBar* bar_ = nullptr;
};
