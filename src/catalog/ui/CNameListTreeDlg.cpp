/*
 * Builds a tree of names and, whenever the current name changes, lists the size texts and units
 * that the catalogue gives for it. The tree's signal sets SelectedName and calls FillList; the
 * list's signal sets SelectedRow and SelectedSizeText. accept hands the name and size text to
 * onOk, while reject clears only the name. The equipment data is held by reference and read at
 * each change of name, so it must outlive the dialog.
 */
#include "catalog/ui/CNameListTreeDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstddef>

#include "catalog/ui/CatalogDialogParts.h"

namespace {

/// Adds the nodes and everything below them under `parent`, in order,
/// with a list of its own in place of recursion.
void AddChildren(QTreeWidgetItem* parent, const std::vector<NameTreeNode>& nodes) {
  struct Pending {
    QTreeWidgetItem* parent;
    const std::vector<NameTreeNode>* nodes;
    std::size_t next;
  };
  // The last element is the level being filled. A node's children are pushed before its next
  // sibling is taken, so A(B, C), D is created as A, B, C, D.
  std::vector<Pending> pending{{parent, &nodes, 0}};
  while (!pending.empty()) {
    Pending& top = pending.back();
    if (top.next == top.nodes->size()) {
      pending.pop_back();
      continue;
    }
    const NameTreeNode& node = (*top.nodes)[top.next++];
    auto* item = new QTreeWidgetItem(top.parent, {QString::fromStdString(node.text)});
    // push_back may move the stack, so top must not be used after this line; node stays valid
    // because it lies in the caller's tree.
    if (!node.children.empty()) pending.push_back({item, &node.children, 0});
  }
}

}  // namespace

CNameListTreeDlg::CNameListTreeDlg(std::vector<NameTreeNode> roots, bool columns, const CKouudata& equipment,
                                   QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), equipment_(equipment) {
  setWindowTitle(QStringLiteral("数量名称を選択"));
  setModal(false);
  resize(810, 530);
  auto* layout = new QVBoxLayout(this);
  auto* panes = new QHBoxLayout;
  tree = new QTreeWidget(this);
  tree->setObjectName(QStringLiteral("nameTree"));
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(true);
  list = new QTableWidget(0, columns ? 3 : 0, this);
  list->setObjectName(QStringLiteral("sizeTextList"));
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->verticalHeader()->hide();
  if (columns) {
    list->setHorizontalHeaderLabels({QStringLiteral("適用"), QStringLiteral("単位"), QStringLiteral("備考")});
    list->setColumnWidth(0, 300);
    list->setColumnWidth(1, 50);
    list->setColumnWidth(2, 130);
  }
  // 194 and 342 are stretch factors, not pixels: the panes keep this ratio when the dialog is
  // resized.
  panes->addWidget(tree, 194);
  panes->addWidget(list, 342);
  layout->addLayout(panes);
  layout->addWidget(catalogui::OkCancelButtons(*this));
  for (const NameTreeNode& root : roots) {
    auto* item = new QTreeWidgetItem(tree, {QString::fromStdString(root.text)});
    AddChildren(item, root.children);
    item->setExpanded(true);
  }
  connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    SelectedName = item ? item->text(0).toStdString() : std::string();
    FillList();
  });
  // With no row selected this falls back to row 0, whose text is taken if the list has rows;
  // otherwise the size text becomes empty.
  connect(list, &QTableWidget::itemSelectionChanged, this, [this] {
    const QList<QTableWidgetItem*> selected = list->selectedItems();
    SelectedRow = selected.isEmpty() ? 0 : selected.front()->row();
    const QTableWidgetItem* cell = list->rowCount() > 0 ? list->item(SelectedRow, 0) : nullptr;
    SelectedSizeText = cell ? cell->text().toStdString() : std::string();
  });
  // Done after the connections, so that choosing the first root already sets SelectedName and
  // fills the list.
  if (tree->topLevelItemCount() > 0) tree->setCurrentItem(tree->topLevelItem(0));
}

void CNameListTreeDlg::FillList() {
  const std::vector<NameSizeRow> rows = NameCatalogue::SizeTextsOf(SelectedName, equipment_);
  // A blank name, also that of no current item, leaves the list as it was.
  if (SelectedName.find_first_not_of(" \t") == std::string::npos) return;
  list->setRowCount(0);
  // Without the three columns the list stays empty, whatever was found.
  if (list->columnCount() < 2) return;
  list->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const NameSizeRow& row = rows[static_cast<std::size_t>(r)];
    list->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.sizeText)));
    list->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(row.unit)));
    list->setItem(r, 2, new QTableWidgetItem(QString()));
  }
}

void CNameListTreeDlg::accept() {
  const QTreeWidgetItem* item = tree->currentItem();
  // The name is read again because reject clears it while the tree keeps its current item: after
  // Cancel, a reopened dialog can be confirmed without a new choice.
  SelectedName = item ? item->text(0).toStdString() : std::string();
  if (onOk) onOk(SelectedName, SelectedSizeText);
  QDialog::accept();
}

void CNameListTreeDlg::reject() {
  SelectedName.clear();
  QDialog::reject();
}
