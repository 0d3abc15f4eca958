#pragma once
/// "一括処理で複製されたファイル群の削除": the folders of copies that batch
/// commands left behind, each once in a sorted list with a check box; OK
/// ("削除") deletes every ticked folder with its contents and names those
/// that could not be deleted.  Cancel deletes nothing.

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

class CDelFolderDlg : public QDialog {
 public:
  explicit CDelFolderDlg(const std::vector<std::string>& folders, QWidget* parent = nullptr);

  QListWidget* List;
  /// The ticked folders that could not be deleted at the last OK.
  std::vector<std::string> Failed;

  void accept() override;
};
