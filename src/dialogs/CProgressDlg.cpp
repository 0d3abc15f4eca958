/*
 * Runs a cancellable progress window beside a long loop. The constructor shows the window and
 * disables the main one; the button, closing the window and the destructor all end in
 * `CloseWindow`, which undoes this once. `window_` doubles as the open flag: when it is null the
 * setters do nothing and the position reads -1. The loop learns of a cancel through its flag,
 * which must stay valid while the window is open.
 */
#include "dialogs/CProgressDlg.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

CProgressDlg::CProgressDlg(int* runFlag, QWidget* mainWindow, const std::string& caption, const std::string& text)
    : runFlag_(runFlag), mainWindow_(mainWindow) {
  // A window of its own: disabling the main window must not disable it.
  auto* window = new QDialog(nullptr, Qt::Dialog);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->setWindowTitle(QString::fromStdString(caption.empty() ? "処理中" : caption));
  text_ = new QLabel(QString::fromStdString(text.empty() ? "Click Cancel to cancel the operation" : text), window);
  bar_ = new QProgressBar(window);
  bar_->setRange(0, 100);
  bar_->setValue(0);
  auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), window);
  QObject::connect(cancel, &QPushButton::clicked, [this] { Cancel(); });
  // Closing the window is Cancel too.
  QObject::connect(window, &QDialog::rejected, [this] { Cancel(); });
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(text_);
  layout->addWidget(bar_);
  layout->addWidget(cancel, 0, Qt::AlignHCenter);
  window_ = window;
  if (mainWindow_) mainWindow_->setEnabled(false);
  window->show();
}

CProgressDlg::~CProgressDlg() { CloseWindow(false); }

void CProgressDlg::SetText(const std::string& text) {
  if (window_) text_->setText(QString::fromStdString(text));
}

void CProgressDlg::SetPosition(int percent) {
  // QProgressBar ignores a value outside its range, so 120 is brought to 100 and -5 to 0.
  if (window_) bar_->setValue(std::clamp(percent, 0, 100));
}

int CProgressDlg::Position() const { return window_ ? bar_->value() : -1; }

void CProgressDlg::Cancel() {
  if (runFlag_) *runFlag_ = 0;
  CloseWindow(true);
}

void CProgressDlg::CloseWindow(bool fromWindow) {
  if (!window_) return;
  if (mainWindow_) mainWindow_->setEnabled(true);
  QDialog* window = window_;
  // Nulled before the window is touched, so that a nested call returns at the check above.
  window_ = nullptr;
  window->disconnect();
  window->hide();
  // From the window's own button the click is still on the stack.
  if (fromWindow) {
    window->deleteLater();
  } else {
    delete window;
  }
}
