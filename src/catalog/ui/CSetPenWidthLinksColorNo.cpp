/*
 * Edits a table of pen entries in a grid dialog, with a form dialog for one entry. The grid dialog
 * owns a copy, table_, which editor_ works on, so the caller's table is untouched and the result
 * is read from Edited() after OK. Adding, inserting and editing take values from editor_, run them
 * through the replaceable nameDialog, give the answer back and then call Refill. The selected row
 * is kept in editor_, so it outlives the model resets that Refill causes.
 */
#include "catalog/ui/CSetPenWidthLinksColorNo.h"

#include <QDialogButtonBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "catalog/ui/CSelectColorDlg.h"
#include "geometry/palette/TDPalette.h"

CCbxAddNameDlg::CCbxAddNameDlg(const PenNameValues& values,
                               const std::vector<std::pair<std::uint32_t, std::string>>& choices,
                               const TDPalette* palette, QWidget* parent)
    : QDialog(parent), values_(values), palette_(palette) {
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
  number->setReadOnly(true);
  name = field(1, "名称", QString::fromStdString(values.name), nullptr);
  width = field(2, "表示線幅", QString::number(values.width), "(1000以下)");
  colorNo = field(3, "表示線色番号", QString::number(values.colorNo), "(255以下)");
  colourButton = new QPushButton(this);
  colourButton->setFixedSize(24, 18);
  fields->addWidget(colourButton, 3, 3);
  layout->addLayout(fields);
  layout->addWidget(new QLabel(QStringLiteral("付属配管"), this));
  for (std::size_t i = 0; i < links.size(); ++i) {
    auto* combo = new QComboBox(this);
    // Starts at the first entry, so a link of 0, or one that choices lacks, shows that entry. If a
    // number occurs twice, the later entry is selected.
    int selected = 0;
    for (const auto& [n, text] : choices) {
      combo->addItem(QString::fromStdString(text), static_cast<qulonglong>(n));
      if (n != 0 && n == values.links[i]) selected = combo->count() - 1;
    }
    combo->setCurrentIndex(selected);
    links[i] = combo;
    layout->addWidget(combo);
  }
  // A link the lists do not offer stays until a list is changed; then all
  // four links are what the lists show.
  for (QComboBox* combo : links)
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
      // Reads all four lists, so it is connected only after links is filled; adding the first item
      // to a list already changes its index. An empty list has index -1 and gives 0.
      for (std::size_t i = 0; i < links.size(); ++i)
        values_.links[i] = links[i]->currentIndex() >= 0 ? static_cast<std::uint32_t>(links[i]->currentData().toULongLong()) : 0;
    });
  layout->addWidget(catalogui::OkCancelButtons(*this));
  connect(colourButton, &QPushButton::clicked, this, [this] { OnPickColor(); });
  pickColour = [this](QWidget* parent, int current) -> std::optional<int> {
    // Without a palette there is nothing to pick from, and the colour button then changes nothing.
    if (!palette_) return std::nullopt;
    CSelectColorDlg picker(*palette_, current, parent);
    if (picker.exec() != QDialog::Accepted) return std::nullopt;
    return picker.ColorNo;
  };
  ShowSwatch();
}

void CCbxAddNameDlg::ShowSwatch() {
  // Text that is no integer reads as 0 here, without a message; the range is checked in accept.
  const QColor colour = catalogui::PaletteColour(palette_, colorNo->text().toInt());
  colourButton->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
}

// Puts the pick in the text field rather than in values_, so accept checks it like a typed number.
// Nothing chosen leaves field and swatch as they are.
void CCbxAddNameDlg::OnPickColor() {
  if (const std::optional<int> chosen = pickColour(this, colorNo->text().toInt())) {
    colorNo->setText(QString::number(*chosen));
    ShowSwatch();
  }
}

// values_ changes only when both numbers pass. The pen number is not read from its locked field;
// it and the links come along in the copy of values_.
void CCbxAddNameDlg::accept() {
  PenNameValues read = values_;
  if (!catalogui::ReadRangedInt(*width, 1, 1000, read.width)) return;
  if (!catalogui::ReadRangedInt(*colorNo, 1, 255, read.colorNo)) return;
  read.name = name->text().toStdString();
  values_ = read;
  QDialog::accept();
}

// editor_ is built on the member table_, not on the caller's table. Members are initialised in the
// order of their declaration, so table_ has to stay above editor_ in the class.
CSetPenWidthLinksColorNo::CSetPenWidthLinksColorNo(const CPenNameWidthNoKikai& table, int mode,
                                                   const CPenNameWidthNoKikai& frameTable,
                                                   PenTableEditor::DrawingMemoReader readMemo,
                                                   const TDPalette* palette, QWidget* parent)
    : QDialog(parent), table_(table), editor_(table_, mode, frameTable), readMemo_(std::move(readMemo)) {
  setWindowTitle(QStringLiteral("寸法文字の追加と設定"));
  resize(400, 420);
  auto* layout = new QVBoxLayout(this);
  grid = new QTableView(this);
  grid->setObjectName(QStringLiteral("penGrid"));
  model_ = new catalogui::PenRowsModel(
      [this] { return editor_.RowCount(); },
      [this](int row) {
        const CWidthNo& entry = editor_.EntryOfRow(row);
        return catalogui::PenRow{static_cast<int>(editor_.NumberOfRow(row)), entry.Name, entry.Width, entry.ColorNo};
      },
      palette, this);
  grid->setModel(model_);
  // Cells stay read only here: no SetCellEditor call is made, and changes go through the name
  // dialog.
  catalogui::SetUpGrid(*grid, {50, 100, 75, 75, 37});
  layout->addWidget(grid);
  auto* row = new QHBoxLayout;
  addButton = new QPushButton(QStringLiteral("追加..."), this);
  insertButton = new QPushButton(QStringLiteral("挿入..."), this);
  importButton = new QPushButton(QStringLiteral("参照..."), this);
  row->addWidget(addButton);
  row->addWidget(insertButton);
  row->addWidget(importButton);
  row->addStretch();
  row->addWidget(catalogui::OkCancelButtons(*this));
  layout->addLayout(row);
  connect(addButton, &QPushButton::clicked, this, [this] { OnAdd(); });
  connect(insertButton, &QPushButton::clicked, this, [this] { OnInsert(); });
  connect(importButton, &QPushButton::clicked, this, [this] { OnImportPens(); });
  // Tells editor_ which row was clicked; Refill takes the row to select from there, not from the
  // grid.
  connect(grid, &QTableView::clicked, this, [this](const QModelIndex& index) { editor_.Select(index.row()); });
  connect(grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { EditRow(index.row()); });
  nameDialog = [this, palette](QWidget* parent, const PenNameValues& values) -> std::optional<PenNameValues> {
    CCbxAddNameDlg dialog(values, editor_.LinkChoices(), palette, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Values();
  };
}

// A reset drops the grid's selection, so it is set again from editor_. A negative row means none
// is selected, and the grid then stays without a selection.
void CSetPenWidthLinksColorNo::Refill() {
  model_->Reload();
  const int selected = editor_.Selected();
  if (selected >= 0) {
    grid->selectRow(selected);
    grid->scrollTo(model_->index(selected, 0));
  }
}

void CSetPenWidthLinksColorNo::OnAdd() {
  const std::optional<PenNameValues> values = nameDialog(this, editor_.ProposeAdd());
  if (!values) return;
  editor_.Add(*values);
  Refill();
}

// Shares Add with OnAdd; the difference lies in the proposal. The name dialog locks the number, so
// the proposed one reaches Add unchanged.
void CSetPenWidthLinksColorNo::OnInsert() {
  const std::optional<PenNameValues> proposal = editor_.ProposeInsert();
  if (!proposal) return;
  const std::optional<PenNameValues> values = nameDialog(this, *proposal);
  if (!values || !editor_.Add(*values)) return;
  Refill();
}

void CSetPenWidthLinksColorNo::EditRow(int row) {
  const std::optional<PenNameValues> current = editor_.ValuesOfRow(row);
  if (!current) return;
  const std::optional<PenNameValues> values = nameDialog(this, *current);
  if (!values || !editor_.Edit(row, *values)) return;
  Refill();
}

void CSetPenWidthLinksColorNo::OnImportPens() {
  const std::optional<std::string> path = questions.chooseFile(this, FileFilter("JWW Files (*.jww)", "*.jww"));
  if (!path) return;
  // The grid is refreshed only when the import reports success. The merge result stays in editor_,
  // where the caller reads it through ImportMerge().
  if (editor_.ImportFile(*path, readMemo_)) Refill();
}
