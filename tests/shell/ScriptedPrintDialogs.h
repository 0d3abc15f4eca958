#pragma once
// The print dialogs answered from the test.

#include <QPrinter>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/PrintDialogModels.h"
#include "shell/PrintDialogs.h"

namespace shelltest {

/// Answers from the test; an unset answer is Cancel.
class ScriptedPrintDialogs : public PrintDialogs {
 public:
  std::function<int(CSetPrintAreaDlg&)> area;
  std::optional<int> outputForm;
  std::function<bool(CSetPrntPenWidthDlg&)> pens;
  std::optional<std::vector<std::string>> files;
  int areaShown = 0, optionsShown = 0, setups = 0;

  int EditPrintArea(CSetPrintAreaDlg& dialog) override {
    ++areaShown;
    return area ? area(dialog) : CSetPrintAreaDlg::kCancel;
  }
  bool EditPrintOptions(CSetPrnBefore& dialog) override {
    ++optionsShown;
    if (!outputForm) return false;
    dialog.OutputForm = *outputForm;
    return true;
  }
  bool EditPrintPens(CSetPrntPenWidthDlg& dialog) override { return pens && pens(dialog); }
  bool EditPrintFiles(CFileSelectDlg& dialog) override {
    if (!files) return false;
    dialog.Paths = *files;
    return true;
  }
  /// The output file name the printer set-up showed last.
  std::string shownOutputFile;
  bool SetUpPrinter(QPrinter& printer) override {
    ++setups;
    shownOutputFile = printer.outputFileName().toStdString();
    return true;
  }
};

}  // namespace shelltest
