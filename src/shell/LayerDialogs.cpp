// "レイヤの設定" and "グループレイヤの設定" (lists over a layer-state
// snapshot) and "レイヤリスト" (the pens used per group and layer).
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/CInputBox.h"
#include "dialogs/DialogParts.h"
#include "document/LayerLists.h"
#include "geometry/util/TextHelpers.h"
#include "model/CTORMELINDoc.h"
#include "shell/FrameDialogs.h"
#include "shell/LayerPanelDialog.h"
#include "shell/ViewDialogs.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

/// Number n (0 to F) in the colour of a state: grey hidden, blue shown
/// only, black editable, red write.
QIcon StateIcon(int n, std::uint32_t state) {
  // States index this table from 0 to 3. A value of 4 or more falls back to entry 0, so an
  // unexpected state shows grey and does not read past the end.
  static const QColor colours[] = {QColor(150, 150, 150), QColor(0, 0, 220), QColor(0, 0, 0), QColor(220, 0, 0)};
  QPixmap pixmap(16, 20);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setPen(colours[state < 4 ? state : 0]);
  // Base 16 in upper case, so item 11 shows as B, the way the drawing numbers its groups and
  // layers.
  painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(n, 16).toUpper());
  return QIcon(pixmap);
}

}  // namespace

// Runs the list on the model it is given. Each handler changes the model at once and then redraws
// the table. The return value tells OK from Cancel, and Cancel undoes nothing in the model, so the
// caller has to discard its snapshot, as CMainFrame::OnLayerSettings does.
bool QtFrameDialogs::EditLayerList(LayerListModel& model) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(model.Groups() ? QStringLiteral("グループレイヤの設定") : QStringLiteral("レイヤの設定"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QTableWidget(LayerListModel::kRows, 4, &dialog);
  list->setObjectName(QStringLiteral("layerList"));
  const std::array<std::string, 4> headings = model.Headings();
  list->setHorizontalHeaderLabels({Q(headings[0]), Q(headings[1]), Q(headings[2]), Q(headings[3])});
  list->verticalHeader()->hide();
  list->setSelectionMode(QAbstractItemView::NoSelection);
  // The table's own cell editor stays off because a double click on a name opens the input box
  // below. Text typed into a cell would not reach the model.
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without this policy Qt does not emit customContextMenuRequested, and the right click handled
  // below would be lost.
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  list->setColumnWidth(0, 200);
  for (int c = 1; c < 4; ++c) list->setColumnWidth(c, 100);
  // Rebuilds the whole table and not just the clicked row, so a change the model makes in another
  // row shows as well. setItem deletes the item it replaces, so repeated refreshes leave nothing
  // behind.
  const auto refresh = [&] {
    for (int row = 0; row < LayerListModel::kRows; ++row) {
      for (int column = 0; column < 4; ++column) {
        auto* item = new QTableWidgetItem(Q(model.Text(row, column)));
        if (column == LayerListModel::kCount) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (column == LayerListModel::kName) {
          item->setIcon(StateIcon(row, model.State(row)));
          item->setToolTip(Q(NameTip(model.Name(row))));
        }
        list->setItem(row, column, item);
      }
    }
  };
  refresh();
  layout->addWidget(list);
  layout->addWidget(dialogparts::OkCancelButtons(dialog, "OK"));
  // The handlers capture locals by reference. That holds because exec below keeps this function
  // running for as long as the dialog can send signals.
  QObject::connect(list, &QTableWidget::cellClicked, &dialog, [&](int row, int column) {
    if (model.Click(row, column)) refresh();
  });
  // The first click of a double click has already gone through cellClicked to model.Click, so this
  // handler adds the renaming on top of that.
  QObject::connect(list, &QTableWidget::cellDoubleClicked, &dialog, [&](int row, int column) {
    if (column != LayerListModel::kName) return;
    if (const auto name = CInputBox::Ask(&dialog, "入力", "レイヤ名を入力してください", {}, model.Name(row))) {
      model.SetName(row, *name);
      refresh();
    }
  });
  QObject::connect(list, &QWidget::customContextMenuRequested, &dialog, [&](const QPoint& at) {
    // For a scroll area Qt gives this point in viewport coordinates, which is what indexAt
    // expects. Below the last row the index is invalid and the click is ignored.
    const QModelIndex index = list->indexAt(at);
    if (index.isValid() && index.column() == LayerListModel::kName && model.MakeWrite(index.row())) refresh();
  });
  dialog.resize(560, 560);
  return dialog.exec() == QDialog::Accepted;
}

// Shows a snapshot tree of groups, their layers and one row per entity. The document is read once
// by BuildPenTree and nothing is written back, so OK and Cancel differ only in the result.
bool QtViewDialogs::ShowLayerPens(CTORMELINDoc& document) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringLiteral("レイヤリスト"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* tree = new QTreeWidget(&dialog);
  tree->setObjectName(QStringLiteral("penTree"));
  tree->setHeaderLabels({QStringLiteral("名前"), QStringLiteral("線種番号"), QStringLiteral("線色番号"),
                         QStringLiteral("線色幅"), QStringLiteral("Free")});
  const int widths[] = {180, 80, 80, 70, 70};
  for (int c = 0; c < 5; ++c) tree->setColumnWidth(c, widths[c]);
  const auto tree16 = BuildPenTree(document);
  for (int g = 0; g < 16; ++g) {
    const PenTreeGroup& group = tree16[static_cast<std::size_t>(g)];
    auto* groupItem = new QTreeWidgetItem(tree, {Q(ShownName(group.name))});
    groupItem->setToolTip(0, Q(NameTip(group.name)));
    // State 2 is passed as a constant, so the group number is black whatever state the group is
    // in.
    groupItem->setIcon(0, StateIcon(g, 2));
    groupItem->setText(4, QString::number(group.count));
    groupItem->setTextAlignment(4, Qt::AlignRight);
    for (const PenTreeLayer& layer : group.layers) {
      // One text shared by the layer and the rows of its entities.
      const QString name = Q(ShownName(layer.name));
      auto* layerItem = new QTreeWidgetItem(groupItem, {name});
      layerItem->setToolTip(0, Q(NameTip(layer.name)));
      layerItem->setIcon(0, StateIcon(g, 2));
      // A layer's total is the number of rows under it, while the group above shows the count that
      // BuildPenTree supplies.
      layerItem->setText(4, QString::number(layer.entities.size()));
      layerItem->setTextAlignment(4, Qt::AlignRight);
      // The rows are made without a parent and handed over together by addChildren, which spares
      // the tree one insertion per entity. Until then nothing owns them, so no early exit may be
      // put in between.
      QList<QTreeWidgetItem*> rows;
      rows.reserve(static_cast<qsizetype>(layer.entities.size()));
      for (const PenTreeEntity& pens : layer.entities) {
        auto* row = new QTreeWidgetItem({name, QString::number(pens.penStyle), QString::number(pens.penColour),
                                         QString::number(pens.penWidth)});
        row->setTextAlignment(2, Qt::AlignHCenter);
        row->setTextAlignment(3, Qt::AlignRight);
        rows.push_back(row);
      }
      layerItem->addChildren(rows);
    }
  }
  layout->addWidget(tree);
  layout->addWidget(dialogparts::OkCancelButtons(dialog, "OK"));
  dialog.resize(560, 600);
  return dialog.exec() == QDialog::Accepted;
}

bool QtViewDialogs::ShowLayerOverview(CTORMELINDoc& document, bool groups, const std::string& title) {
  CShowLayerDlg panel(title, groups, document, parent_);
  panel.exec();
  // The panel has no Cancel: Escape and the close box end it as the click
  // on the write item does, and the changes stay.
  return true;
}
