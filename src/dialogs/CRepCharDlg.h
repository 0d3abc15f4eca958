#pragma once
/// The replacement dialog ("文字単位(単語)の置換"): the search text
/// ("検索文字") and the replacement ("置換文字"), run with "実行".  The
/// caption names the command that opened it.

#include <QDialog>
#include <string>

class QLineEdit;

class CRepCharDlg : public QDialog {
 public:
  CRepCharDlg(QWidget* parent, std::string initialSearch, std::string initialReplacement, std::string caption);

  std::string searchText;
  std::string replacement;
  /// Replaces the dialog's own caption when not empty.
  std::string caption = "文字の変換";

  /// "実行": both edits become the fields.
  void accept() override;

  QLineEdit* SearchEdit() const { return search_; }
  QLineEdit* ReplacementEdit() const { return replace_; }

 protected:
  /// The search text gets the focus, its text selected, whenever the
  /// dialog is shown.
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* search_;
  QLineEdit* replace_;
};
