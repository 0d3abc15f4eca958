#pragma once
/// The name catalogue dialog "数量名称を選択": the tree of the name
/// catalogues and, for the chosen name, its size texts and units.  It
/// is modeless and kept: OK and Cancel only hide it.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "catalog/edit/NameCatalogue.h"

class CKouudata;
class QTreeWidget;
class QTreeWidgetItem;
class QTableWidget;

class CNameListTreeDlg : public QDialog {
 public:
  /// `roots` as `NameCatalogue::ReadTree` gives them; the list gets its
  /// columns only when `columns` (every catalogue was read).
  CNameListTreeDlg(std::vector<NameTreeNode> roots, bool columns, const CKouudata& equipment,
                   QWidget* parent = nullptr);

  /// OK with the chosen name and size text.
  std::function<void(const std::string& name, const std::string& sizeText)> onOk;
  void accept() override;
  void reject() override;

  std::string SelectedName;
  std::string SelectedSizeText;
  int SelectedRow = -1;

  QTreeWidget* tree = nullptr;
  QTableWidget* list = nullptr;

 private:
  void FillList();
  const CKouudata& equipment_;
};
