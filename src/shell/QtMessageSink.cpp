#include "shell/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <algorithm>

#include "shell/CStatusBar2.h"

namespace {

/// The caption of the program's message boxes.
constexpr const char* kCaption = "VESKAR";

class QtProgressWindow : public ProgressWindow {
 public:
  QtProgressWindow(QWidget* parent, const std::string& caption, const std::string& text, int* runFlag)
      : dialog_(new QProgressDialog(parent)) {
    dialog_->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog_->setWindowTitle(QString::fromStdString(caption));
    dialog_->setLabelText(QString::fromStdString(text));
    dialog_->setRange(0, 100);
    dialog_->setValue(0);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // The caller pumps events while it works; the rest of the program must
    // not take input meanwhile.
    dialog_->setWindowModality(Qt::ApplicationModal);
    if (runFlag) QObject::connect(dialog_, &QProgressDialog::canceled, [runFlag] { *runFlag = 0; });
    dialog_->show();
  }
  ~QtProgressWindow() override { delete dialog_; }
  QtProgressWindow(const QtProgressWindow&) = delete;
  QtProgressWindow& operator=(const QtProgressWindow&) = delete;

  void SetText(const std::string& text) override { dialog_->setLabelText(QString::fromStdString(text)); }
  void SetPosition(int percent) override { dialog_->setValue(std::clamp(percent, 0, 100)); }

 private:
  QProgressDialog* dialog_;
};

}  // namespace

void QtMessageSink::SetStatusBar(CStatusBar2* bar) { bar_ = bar; }

void QtMessageSink::SetDialogParent(QWidget* parent) { parent_ = parent; }

void QtMessageSink::SetStatusText(const std::string& text) {
  if (bar_) bar_->SetPaneText(0, text);
}

void QtMessageSink::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kCaption), QString::fromStdString(text), QMessageBox::Ok,
                  parent_);
  // The text is data: a path or a file's contents must not be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtMessageSink::DispatchPendingEvents() {
  QApplication::processEvents();
  return !quitRequested_;
}

std::unique_ptr<ProgressWindow> QtMessageSink::OpenProgress(const std::string& caption, const std::string& text,
                                                            int* runFlag) {
  return std::make_unique<QtProgressWindow>(parent_, caption, text, runFlag);
}
