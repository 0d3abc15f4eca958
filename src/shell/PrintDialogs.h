#pragma once
/// The print dialogs and the printer set-up, behind one small interface:
/// the openers pass the dialog's values in (document/
/// PrintDialogModels.h) and read them after OK, so every print flow runs
/// in tests with scripted answers.

class CFileSelectDlg;
class CSetPrintAreaDlg;
class CSetPrnBefore;
class CSetPrntPenWidthDlg;
class QPrinter;
class QWidget;

class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  /// "印刷範囲": CSetPrintAreaDlg::kOk, kOriginChange or kCancel.
  virtual int EditPrintArea(CSetPrintAreaDlg& dialog) = 0;
  /// "印刷"; false on Cancel.
  virtual bool EditPrintOptions(CSetPrnBefore& dialog) = 0;
  /// "印刷時のペン"; false on Cancel.
  virtual bool EditPrintPens(CSetPrntPenWidthDlg& dialog) = 0;
  /// "印刷ファイル　リスト"; false on Cancel.
  virtual bool EditPrintFiles(CFileSelectDlg& dialog) = 0;
  /// The printer set-up (the printer, or a PDF file, and the paper); false
  /// when cancelled.
  virtual bool SetUpPrinter(QPrinter& printer) = 0;
};

/// The dialogs as Qt windows.
class QtPrintDialogs : public PrintDialogs {
 public:
  explicit QtPrintDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  int EditPrintArea(CSetPrintAreaDlg& dialog) override;
  bool EditPrintOptions(CSetPrnBefore& dialog) override;
  bool EditPrintPens(CSetPrntPenWidthDlg& dialog) override;
  bool EditPrintFiles(CFileSelectDlg& dialog) override;
  bool SetUpPrinter(QPrinter& printer) override;

 private:
  QWidget* parent_;
};
