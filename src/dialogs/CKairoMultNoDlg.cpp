/*
 * Holds four dialogs: a picker for several circuits, a table of rows to reuse, a tree of equipment
 * and a table of sub-items by place. In the picker the buttons hold no state of their own: a click
 * goes to `choice_`, and `Show` then sets the buttons from it. The reuse table gets its rows from
 * one callback and hands the clicked row to another. The last two are built once, in their
 * constructors, from the data passed in.
 */
#include "dialogs/CKairoMultNoDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalog/Kouudata.h"
#include "catalog/PenNameColorNoKikai.h"
#include "dialogs/DialogParts.h"

namespace {

// Checkable, so that the button can stay pressed to show a state. Callers may widen it afterwards,
// as is done for the clear button.
QPushButton* PushLike(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setCheckable(true);
  button->setFixedWidth(40);
  return button;
}

}  // namespace

CKairoMultNoDlg::CKairoMultNoDlg(int prefix, const std::array<std::uint16_t, 256>& flags, QWidget* parent)
    : QDialog(parent), choice_(flags, prefix) {
  setWindowTitle(QStringLiteral("複数回路の選択"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  for (int i = 0; i < 9; ++i) {
    letters[static_cast<std::size_t>(i)] = PushLike(QString(QChar('A' + i)), this);
    top->addWidget(letters[static_cast<std::size_t>(i)]);
    // The handlers use `clicked`, not `toggled`: the `setChecked` calls in `Show` emit only the
    // latter, so a refresh does not run them again.
    connect(letters[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i](bool on) {
      choice_.SetLetter(i, on);
      Show();
    });
  }
  layout->addLayout(top);
  auto* series = new QHBoxLayout;
  // Captions by prefix number, the first one blank. The loop runs to `CircuitChoice::kPrefixes`,
  // so that count must not exceed the five captions here.
  const char* const kPrefixes[] = {"", "L", "C", "E", "G"};
  for (int p = 0; p < CircuitChoice::kPrefixes; ++p) {
    prefixes[static_cast<std::size_t>(p)] = PushLike(QString::fromUtf8(kPrefixes[p]), this);
    series->addWidget(prefixes[static_cast<std::size_t>(p)]);
    // Takes no pressed state: a click on a prefix already pressed pops the button up, and `Show`
    // sets it again from `choice_.Prefix()`.
    connect(prefixes[static_cast<std::size_t>(p)], &QPushButton::clicked, this, [this, p] {
      choice_.SetPrefix(p);
      Show();
    });
  }
  series->addStretch();
  layout->addLayout(series);
  auto* grid = new QGridLayout;
  for (int k = 0; k < CircuitChoice::kNumberButtons; ++k) {
    // Created without a caption; `Show` sets it from `choice_`.
    numbers[static_cast<std::size_t>(k)] = PushLike(QString(), this);
    // Ten buttons to a row: button 23 goes to row 2, column 3.
    grid->addWidget(numbers[static_cast<std::size_t>(k)], k / 10, k % 10);
    connect(numbers[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k](bool on) {
      choice_.SetNumber(k, on);
      Show();
    });
  }
  layout->addLayout(grid);
  auto* bottom = new QHBoxLayout;
  for (int p = 0; p < 5; ++p) {
    // The caption counts from 1 and the index from 0, so "P1" calls `SetP` with 0.
    ps[static_cast<std::size_t>(p)] = PushLike(QStringLiteral("P%1").arg(p + 1), this);
    bottom->addWidget(ps[static_cast<std::size_t>(p)]);
    connect(ps[static_cast<std::size_t>(p)], &QPushButton::clicked, this, [this, p](bool on) {
      choice_.SetP(p, on);
      Show();
    });
  }
  clear = PushLike(QStringLiteral("クリア"), this);
  clear->setFixedWidth(60);
  bottom->addWidget(clear);
  connect(clear, &QPushButton::clicked, this, [this] {
    choice_.Clear();
    Show();
  });
  layout->addLayout(bottom);
  layout->addWidget(new QLabel(QStringLiteral("単独選択の場合はクリアボタンを押すことで一度すべてが解除できます。"), this));
  layout->addWidget(dialogparts::OkCancelButtons(*this, "OK"));
  // Gives the new buttons their captions and states before the dialog is first seen.
  Show();
}

// Sets every button from `choice_`, not just the one clicked, so whatever a click changes in the
// choice shows up. It also overrides the state that Qt has already flipped on the clicked button.
void CKairoMultNoDlg::Show() {
  for (int p = 0; p < CircuitChoice::kPrefixes; ++p)
    prefixes[static_cast<std::size_t>(p)]->setChecked(p == choice_.Prefix());
  for (int k = 0; k < CircuitChoice::kNumberButtons; ++k) {
    QPushButton* b = numbers[static_cast<std::size_t>(k)];
    b->setText(QString::fromStdString(choice_.NumberCaption(k)));
    b->setChecked(choice_.NumberPressed(k));
    b->setEnabled(choice_.NumberEnabled(k));
  }
  for (int i = 0; i < 9; ++i) letters[static_cast<std::size_t>(i)]->setChecked(choice_.LetterPressed(i));
  for (int p = 0; p < 5; ++p) ps[static_cast<std::size_t>(p)]->setChecked(choice_.PPressed(p));
  clear->setChecked(choice_.ClearPressed());
}

// The table starts with no rows; `Refresh` fills it, from the update button or from a caller.
CGridSelectDig::CGridSelectDig(Rows rows, std::function<void(const ReuseRow&, int)> onPick, QWidget* parent)
    : QDialog(parent), rowsOf_(std::move(rows)) {
  setWindowTitle(QStringLiteral("電源・回路・配線・配管・作業形態の再利用を選択"));
  resize(900, 400);
  auto* layout = new QVBoxLayout(this);
  grid = new QTableWidget(0, 7, this);
  grid->setObjectName(QStringLiteral("reuseGrid"));
  grid->setHorizontalHeaderLabels({QString(), QStringLiteral("電源等"), QStringLiteral("回路"), QStringLiteral("配線"),
                                   QStringLiteral("保護(管)"), QStringLiteral("細目"),
                                   QStringLiteral("配線 (配管)細目")});
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  int column = 0;
  // One width per column, in the order of the seven headings.
  for (int width : {30, 140, 60, 180, 100, 140, 260}) grid->setColumnWidth(column++, width);
  layout->addWidget(grid);
  auto* buttons = new QHBoxLayout;
  updateButton = new QPushButton(QStringLiteral("データのアップデート"), this);
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  buttons->addWidget(updateButton);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(updateButton, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(grid, &QTableWidget::cellClicked, this, [this, onPick = std::move(onPick)](int row, int column) {
    // `column` is passed on as clicked, so 0 is the running number and column n shows `texts[n -
    // 1]`. The row is checked against `rows_`, and an unset callback is skipped.
    if (row >= 0 && row < static_cast<int>(rows_.size()) && onPick) onPick(rows_[static_cast<std::size_t>(row)], column);
  });
}

// Replaces the kept rows with fresh ones and rewrites the table from them; without a source the
// table is emptied. Table row r must stay `rows_[r]`, since a click looks its row up by that
// index, so the table must not be sorted on its own.
void CGridSelectDig::Refresh() {
  rows_ = rowsOf_ ? rowsOf_() : std::vector<ReuseRow>{};
  grid->setRowCount(static_cast<int>(rows_.size()));
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    grid->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    for (int c = 0; c < 6; ++c)
      grid->setItem(r, c + 1, new QTableWidgetItem(QString::fromStdString(rows_[static_cast<std::size_t>(r)].texts[static_cast<std::size_t>(c)])));
  }
}

// Builds a tree with one node per run of records of the same name and their specs below it.
CHaikanHaisenDlg::CHaikanHaisenDlg(const CKouudata& equipment, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("数量・長さ文字"));
  auto* layout = new QVBoxLayout(this);
  tree = new QTreeWidget(this);
  tree->setHeaderHidden(true);
  auto* root = new QTreeWidgetItem(tree, {QStringLiteral("機械")});
  QTreeWidgetItem* nameItem = nullptr;
  std::string previous;
  bool started = false;
  for (const CStringTable1331& record : equipment.Records()) {
    // Records before the first named one are skipped. Later nameless ones are kept: names "", "A",
    // "" give a node "A" and then one with an empty caption.
    started = started || !record.Name.empty();
    if (!started) continue;
    // Compares with the previous record only, so the names A, A, B, A give three nodes: A with two
    // specs, B, and A again.
    if (!nameItem || record.Name != previous) {
      nameItem = new QTreeWidgetItem(root, {QString::fromStdString(record.Name)});
      previous = record.Name;
    }
    new QTreeWidgetItem(nameItem, {QString::fromStdString(record.Spec)});
  }
  root->setExpanded(true);
  layout->addWidget(tree);
  auto* buttons = new QHBoxLayout;
  // "読込" and "保存" have no effect.
  buttons->addWidget(new QPushButton(QStringLiteral("読込"), this));
  buttons->addWidget(new QPushButton(QStringLiteral("保存"), this));
  buttons->addStretch();
  buttons->addWidget(dialogparts::OkCancelButtons(*this, "OK"));
  layout->addLayout(buttons);
}

// Lays out the heads of a table: places across the top, items down column 0, which exists from the
// start.
CGridDlgHyou::CGridDlgHyou(const CPenNameColorNoKikai& subItems, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("一覧表示"));
  resize(800, 500);
  auto* layout = new QVBoxLayout(this);
  grid = new QTableWidget(0, 1, this);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
  grid->setColumnWidth(0, 180);
  grid->horizontalHeader()->setDefaultSectionSize(65);
  grid->verticalHeader()->hide();
  grid->setWordWrap(true);
  QString lastColumn;
  std::vector<QString> rowHeads;
  for (const CSaimokuItem& item : subItems.Rows()) {
    const QString column = QString::fromStdString(item.PlaceCode + item.PlaceName);
    // A new column starts when the place differs from the one before: P, P, Q, P give three
    // columns. Rows that share a place must therefore be adjacent to share a column.
    if (column != lastColumn) {
      grid->insertColumn(grid->columnCount());
      grid->setHorizontalHeaderItem(grid->columnCount() - 1, new QTableWidgetItem(column));
      grid->setColumnWidth(grid->columnCount() - 1, 65);
      lastColumn = column;
    }
    const QString head = QString::fromStdString(item.ItemCode + item.ItemName);
    // Unlike the columns, the heads are searched among all earlier ones, so an item gets a single
    // row wherever it recurs. X, Y, X give two rows, in order of first appearance.
    if (std::find(rowHeads.begin(), rowHeads.end(), head) == rowHeads.end()) {
      rowHeads.push_back(head);
      grid->insertRow(grid->rowCount());
      grid->setItem(grid->rowCount() - 1, 0, new QTableWidgetItem(head));
      grid->setRowHeight(grid->rowCount() - 1, 50);
    }
  }
  layout->addWidget(grid);
  layout->addWidget(dialogparts::OkCancelButtons(*this, "OK"));
}
