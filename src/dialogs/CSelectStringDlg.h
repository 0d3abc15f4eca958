#pragma once
/// The conversion dialog ("変換文字種の選択"): the conversion ("変換方法",
/// ten modes) and the exception characters ("例外文字"), a check list of
/// the characters the mode offers and the lines of the exceptions file,
/// which is read each time the dialog is made.  A change of mode fills the
/// list again, unchecked.

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;

class CSelectStringDlg : public QDialog {
 public:
  /// `exceptionFile`: the exceptions file; a missing one gives no lines.
  CSelectStringDlg(QWidget* parent, const std::string& exceptionFile);

  /// The chosen conversion, 0 to 9.
  int mode = 0;
  /// After OK: the first character of every checked item, in list order.
  std::vector<std::string> exceptions;
  /// The lines of the exceptions file.
  std::vector<std::string> fileLines;

  /// OK: the checked items become `exceptions`.
  void accept() override;

  QComboBox* ModeCombo() const { return combo_; }
  QListWidget* ExceptionList() const { return list_; }
  QPushButton* SelectAllButton() const { return selectAll_; }
  QPushButton* ClearAllButton() const { return clearAll_; }

 private:
  void OnModeChange(int index);

  QComboBox* combo_;
  QListWidget* list_;
  QPushButton* selectAll_;
  QPushButton* clearAll_;
};
