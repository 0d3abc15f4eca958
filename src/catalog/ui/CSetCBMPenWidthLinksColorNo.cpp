/*
 * Runs two modal dialogs: a grid of cable rows and a form for one row's values. The grid dialog
 * keeps no rows of its own; its model asks editor_ for them through lambdas, so changes made by a
 * button or the form show only after Reload. Adding and editing take values from editor_, pass
 * them through the replaceable nameDialog and hand the result back to editor_, which may refuse
 * it. The form stores component choices as they change and reads the text fields on OK.
 */
#include "catalog/ui/CSetCBMPenWidthLinksColorNo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "catalog/ui/WholeTextEditors.h"

namespace {

constexpr const char* kImportQuestion =
    "現在のデータを残しながら追加しますか。\nただし、同じ登録番号があるとその番号は追加されません\n"
    "すべて入れ替える場合は、いいえを選択してください";

}  // namespace

CCbxHaisenAddNameDlg::CCbxHaisenAddNameDlg(const CableNameValues& values, std::vector<CableComponentChoice> choices,
                                           QWidget* parent)
    : QDialog(parent), values_(values) {
  setWindowTitle(QStringLiteral("名称の追加"));
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QGridLayout;
  auto field = [&](int row, const char* label, const QString& text, const char* note) {
    fields->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
    auto* edit = new QLineEdit(text, this);
    fields->addWidget(edit, row, 1);
    if (note) fields->addWidget(new QLabel(QString::fromUtf8(note), this), row, 2);
    return edit;
  };
  number = field(0, "番号", QString::number(values.number), nullptr);
  number->setReadOnly(values.numberFixed);
  name = field(1, "名称", QString::fromStdString(values.name), nullptr);
  lineWidth = field(2, "表示線幅", QString::number(values.lineWidth), "(1000以下)");
  colorNo = field(3, "表示線色番号", QString::number(values.colorNo), "(255以下)");
  layout->addLayout(fields);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("内容"), this), 0, 0);
  for (int i = 0; i < CableNameValues::kComponents; ++i) {
    auto* combo = new QComboBox(this);
    combo->setMinimumWidth(160);
    // -1 leaves the list blank. It covers a component of 0 and a number that choices lacks; among
    // duplicates the first match wins.
    int selected = -1;
    for (const CableComponentChoice& c : choices) {
      combo->addItem(QString::fromStdString(c.name), static_cast<int>(c.number));
      if (selected < 0 && values.components[static_cast<std::size_t>(i)] != 0 &&
          c.number == values.components[static_cast<std::size_t>(i)])
        selected = combo->count() - 1;
    }
    // Needed even for -1: adding the first item to an empty QComboBox makes it current, which
    // would show a component the cable does not have. The signal is connected afterwards, so this
    // set-up does not reach OnComponentChanged.
    combo->setCurrentIndex(selected);
    components[static_cast<std::size_t>(i)] = combo;
    // Fills columns of five from top to bottom, right of the label: i = 7 lands in row 2, column
    // 2.
    grid->addWidget(combo, i % 5, 1 + i / 5);
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { OnComponentChanged(); });
  }
  layout->addLayout(grid);
  layout->addWidget(catalogui::OkCancelButtons(*this));
}

// Copies the choices of all lists, whichever one changed. A blank list is skipped, so a component
// number that choices does not offer survives instead of turning into 0.
void CCbxHaisenAddNameDlg::OnComponentChanged() {
  for (std::size_t i = 0; i < components.size(); ++i)
    if (components[i]->currentIndex() >= 0)
      values_.components[i] = static_cast<std::uint16_t>(components[i]->currentData().toInt());
}

// Works on a copy and assigns it to values_ only after the three numbers pass, so a refused field
// leaves values_ as it was and the dialog open. The copy also carries the components that
// OnComponentChanged stored.
void CCbxHaisenAddNameDlg::accept() {
  CableNameValues read = values_;
  if (!catalogui::ReadRangedInt(*number, 1, CableNameRanges::kMaxNumber, read.number)) return;
  if (!catalogui::ReadRangedInt(*lineWidth, 1, CableNameRanges::kMaxLineWidth, read.lineWidth)) return;
  if (!catalogui::ReadRangedInt(*colorNo, 1, CableNameRanges::kMaxColorNo, read.colorNo)) return;
  read.name = name->text().toStdString();
  values_ = read;
  QDialog::accept();
}

CSetCBMPenWidthLinksColorNo::CSetCBMPenWidthLinksColorNo(CMaterialList& edited, const CMaterialList& frameCables,
                                                         const CMaterialList* conduits, const TDPalette* palette,
                                                         QWidget* parent)
    : QDialog(parent), editor_(edited, frameCables, conduits) {
  setWindowTitle(QStringLiteral("配線寸法文字の追加と設定"));
  resize(480, 400);
  auto* layout = new QVBoxLayout(this);
  grid = new QTableView(this);
  grid->setObjectName(QStringLiteral("cableGrid"));
  model_ = new catalogui::PenRowsModel(
      [this] { return editor_.RowCount(); },
      [this](int row) {
        const CIndexString& entry = editor_.Row(row);
        return catalogui::PenRow{entry.number, entry.name, entry.lineWidth, entry.colorNo};
      },
      palette, this);
  grid->setModel(model_);
  catalogui::SetUpGrid(*grid, {60, 150, 80, 80, 48});
  // Name, width and colour number are edited in place too; a double click
  // opens the name dialog.
  model_->SetCellEditor([this](int row, int column, const QString& text) {
    // PenRowsModel lets only columns 1 to 3 be edited, so the last branch means column 3.
    const CableEditor::Cell cell = column == 1   ? CableEditor::Cell::Name
                                   : column == 2 ? CableEditor::Cell::LineWidth
                                                 : CableEditor::Cell::ColorNo;
    return editor_.SetCell(row, cell, text.toStdString());
  });
  // Must follow SetUpGrid, which switches edit triggers off. DoubleClicked is left out because
  // that gesture runs EditRow.
  grid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  grid->setItemDelegate(new catalogui::WholeTextDelegate(grid));
  layout->addWidget(grid);
  auto* row = new QHBoxLayout;
  addButton = new QPushButton(QStringLiteral("追加..."), this);
  importButton = new QPushButton(QStringLiteral("参照..."), this);
  row->addWidget(addButton);
  row->addWidget(importButton);
  row->addStretch();
  row->addWidget(catalogui::OkCancelButtons(*this));
  layout->addLayout(row);
  connect(addButton, &QPushButton::clicked, this, [this] { OnAdd(); });
  connect(importButton, &QPushButton::clicked, this, [this] { OnImport(); });
  connect(grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { EditRow(index.row()); });
  nameDialog = [](QWidget* parent, const CableNameValues& values,
                  const std::vector<CableComponentChoice>& choices) -> std::optional<CableNameValues> {
    CCbxHaisenAddNameDlg dialog(values, choices, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Values();
  };
}

// Scrolls to the last row, where OnAdd expects a new cable. An empty table has no row to scroll
// to, hence the count check.
void CSetCBMPenWidthLinksColorNo::Refill() {
  model_->Reload();
  if (editor_.RowCount() > 0) grid->scrollTo(model_->index(editor_.RowCount() - 1, 4));
}

// Leaves the grid alone when there is no proposal, the dialog is cancelled or the editor refuses
// the values. The row is selected after Refill because a model reset clears the selection.
void CSetCBMPenWidthLinksColorNo::OnAdd() {
  const std::optional<CableNameValues> proposal = editor_.ProposeAdd();
  if (!proposal) return;
  const std::optional<CableNameValues> values = nameDialog(this, *proposal, editor_.ComponentChoices());
  if (!values || !editor_.Add(*values)) return;
  Refill();
  grid->selectRow(editor_.RowCount() - 1);
}

void CSetCBMPenWidthLinksColorNo::EditRow(int row) {
  const std::optional<CableNameValues> current = editor_.ValuesOfRow(row);
  if (!current) return;
  const std::optional<CableNameValues> values = nameDialog(this, *current, editor_.ComponentChoices());
  if (!values || !editor_.Edit(row, *values)) return;
  // Not Refill, which would scroll away from the edited row to the end.
  model_->Reload();
  grid->selectRow(row);
}

void CSetCBMPenWidthLinksColorNo::OnImport() {
  const std::optional<std::string> path = questions.chooseFile(this, FileFilter("配線属性ファイル (*.es1)", "*.es1"));
  if (!path) return;
  // Asked after the file is chosen, so cancelling there changes nothing. No reaches Import as
  // false, the case the question describes as replacing everything.
  const bool append = questions.askYesNo(this, QString::fromUtf8(kImportQuestion));
  if (editor_.Import(*path, append)) Refill();
}
