/*
 * Shows palette colours in grids and lets the user choose an entry or change the rows of a palette
 * file. One table model serves both the picker and the editor, reading either a palette or the
 * editor's rows through a pointer. The editor works on its own copy of the rows: menu commands and
 * double clicks change that copy and then reload the model, and the caller fetches it through
 * Rows(). The picker and the pen colour pop-up report their result in ColorNo, which starts as the
 * number passed in. The last dialog only lays out an empty grid.
 */
#include "catalog/ui/CSelectColorDlg.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "catalog/ui/CatalogDialogParts.h"
#include "catalog/ui/WholeTextEditors.h"
#include "geometry/canvas/ColorRef.h"
#include "geometry/palette/TDPalette.h"

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

/// A list whose rows share its height: each row is as high as the list
/// divided by the number of rows, so that every row is in sight and the
/// cells fill the list.
class RowsFillingGrid : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  /// The height of the highest row shown whole in the list's font.
  int ReadableRowHeight() const {
    // Needs the cells to be filled already, since it asks for the size hint of each row; a list
    // without rows gives 0.
    int height = 0;
    for (int row = 0; row < rowCount(); ++row) height = std::max(height, sizeHintForRow(row));
    return height;
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QTableWidget::resizeEvent(event);
    // Without rows the division below would be by zero.
    if (rowCount() == 0) return;
    // Whole pixels only: 205 px for 10 rows gives 20 px each and leaves 5 px free at the bottom.
    const int height = viewport()->height() / rowCount();
    for (int row = 0; row < rowCount(); ++row) setRowHeight(row, height);
  }
};

}  // namespace

// Exactly one of the two pointers is set by each constructor, and the other methods choose the
// source by testing palette_. The model keeps no copy, so the source must outlive its use.
PaletteGridModel::PaletteGridModel(const TDPalette& palette, QObject* parent)
    : catalogui::GridModel(parent), palette_(&palette) {}

PaletteGridModel::PaletteGridModel(const PaletteRows& rows, QObject* parent)
    : catalogui::GridModel(parent), rows_(&rows) {}

int PaletteGridModel::rowCount(const QModelIndex& parent) const {
  // A flat table has no rows below a cell, so a valid parent gets 0.
  if (parent.isValid()) return 0;
  // A palette of 786 entries gives 786 - 92 = 694 rows; the last, row 693, is entry 785.
  return palette_ ? ColourPickerRows::RowCount(palette_->GetCount()) : rows_->Count();
}

// Both sources are first brought into one PaletteRow and a heading, so that the columns below need
// no distinction. In the picker the heading is the entry number, which jumps from 9 in row 8 to
// 101 in row 9.
QVariant PaletteGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  PaletteRow row;
  QString heading;
  if (palette_) {
    const int entry = ColourPickerRows::EntryOfRow(index.row());
    row = {palette_->GetName(entry), palette_->GetColor(entry)};
    heading = QString::number(entry);
  } else {
    row = rows_->Row(index.row());
    heading = Text(PaletteRows::Heading(index.row()));
  }
  // The colour column is painted through its background alone; for the display role it falls to
  // the default case and shows no text.
  if (role == Qt::BackgroundRole && index.column() == 1) return ColorRefToQColor(row.color);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case 0: return heading;
    case 2: return Text(row.name);
    case 3: return row.Red();
    case 4: return row.Green();
    case 5: return row.Blue();
    default: return {};
  }
}

QVariant PaletteGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const char* const kHeadings[] = {"No", "色", "名前", "R", "G", "B"};
  // Only the horizontal headings have texts, and the section is checked because it indexes the
  // array.
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 6)
    return QString::fromUtf8(kHeadings[section]);
  return {};
}

CSelectColorDlg::CSelectColorDlg(const TDPalette& palette, int colorNo, QWidget* parent)
    : QDialog(parent), ColorNo(colorNo) {
  setWindowTitle(QStringLiteral("色の選択"));
  resize(480, 400);
  auto* layout = new QVBoxLayout(this);
  grid = new QTableView(this);
  grid->setObjectName(QStringLiteral("colourGrid"));
  model_ = new PaletteGridModel(palette, this);
  grid->setModel(model_);
  catalogui::SetUpGrid(*grid, {55, 42, 125, 70, 70, 70});
  layout->addWidget(grid);
  layout->addWidget(catalogui::OkCancelButtons(*this));
  // Only a click chooses (moving the selection with the keys does not).
  connect(grid, &QTableView::clicked, this,
          [this](const QModelIndex& index) { ColorNo = ColourPickerRows::EntryOfRow(index.row()); });
  // An entry without a row, such as 0 or 50, leaves the grid unselected, and OK then hands back
  // the number passed in. For entry 101, row 9, the list is scrolled to row 5, which makes it the
  // fifth visible row; row 2 gives max(0, -2) = 0, so it stays the third.
  if (const std::optional<int> row = ColourPickerRows::RowOfEntry(colorNo, palette.GetCount())) {
    grid->selectRow(*row);
    grid->setCurrentIndex(model_->index(*row, 0));
    // The chosen row is the fifth visible one where the list can scroll so far.
    grid->scrollTo(model_->index(std::max(0, *row - 4), 0), QAbstractItemView::PositionAtTop);
  }
  grid->setFocus();
}

CSetColorDlg::CSetColorDlg(PaletteRows rows, const DrawingPenColours* drawing, QWidget* parent)
    : QDialog(parent), rows_(std::move(rows)) {
  // Copied, so the caller's object need not live as long as the dialog; a null pointer leaves
  // drawing_ empty, which the two commands for drawing colours test.
  if (drawing) drawing_ = *drawing;
  setWindowTitle(QStringLiteral("色の設定"));
  resize(480, 420);
  auto* layout = new QVBoxLayout(this);
  menu = new QMenuBar(this);
  layout->setMenuBar(menu);
  QMenu* file = menu->addMenu(QStringLiteral("ファイル(&F)"));
  QMenu* fresh = file->addMenu(QStringLiteral("新規(&N)"));
  // Ties a menu item to a change of rows_ and always follows it with Changed, so that a new
  // command needs only its fill function. The function is moved into the connection, because add
  // returns long before the item is used.
  auto add = [this](QMenu* m, const char* text, std::function<void()> fill) {
    connect(m->addAction(QString::fromUtf8(text)), &QAction::triggered, this, [this, fill = std::move(fill)] {
      fill();
      Changed();
    });
  };
  add(fresh, "TORMパレット(&G)", [this] { rows_.FillBuiltIn(); });
  add(fresh, "Jww背景:白(&W)", [this] { rows_.FillFixedSet(PaletteRows::FixedSet::JwwWhiteBackground); });
  add(fresh, "Jww背景:黒(&B)", [this] { rows_.FillFixedSet(PaletteRows::FixedSet::JwwBlackBackground); });
  add(fresh, "Jwwプリント色(&J)", [this] { rows_.FillFixedSet(PaletteRows::FixedSet::JwwPrint); });
  QMenu* open = file->addMenu(QStringLiteral("開く(&O)"));
  add(open, "画面色(&S)", [this] {
    if (drawing_) rows_.FillScreenColours(*drawing_);
  });
  add(open, "印刷色(&P)", [this] {
    if (drawing_) rows_.FillPrintColours(*drawing_);
  });
  grid = new QTableView(this);
  grid->setObjectName(QStringLiteral("paletteGrid"));
  // The model points at the member rows_, not at the parameter, which has been moved from and ends
  // with the constructor.
  model_ = new PaletteGridModel(rows_, this);
  grid->setModel(model_);
  catalogui::SetUpGrid(*grid, {55, 42, 125, 70, 70, 70});
  layout->addWidget(grid);
  layout->addWidget(catalogui::OkCancelButtons(*this));
  connect(grid, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { EditCell(index.row(), index.column()); });
  // A cancelled colour dialog returns an invalid colour, which becomes nullopt. Otherwise the
  // parts are packed with red in the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
  chooseColour = [](QWidget* parent, std::uint32_t rgb) -> std::optional<std::uint32_t> {
    const QColor chosen = QColorDialog::getColor(ColorRefToQColor(rgb), parent);
    if (!chosen.isValid()) return std::nullopt;
    return static_cast<std::uint32_t>(chosen.red()) | static_cast<std::uint32_t>(chosen.green()) << 8 |
           static_cast<std::uint32_t>(chosen.blue()) << 16;
  };
  askName = [](QWidget* parent, const std::string& suggested) -> std::optional<std::string> {
    // A name read from the palette file may be longer than a field holds.
    const std::optional<QString> name = catalogui::AskText(parent, QString(), QStringLiteral("名前を決めてください"),
                                                           Text(suggested));
    if (!name) return std::nullopt;
    return name->toStdString();
  };
}

// The rows are plain data and announce nothing, so each change of rows_ must end here for the grid
// to show it.
void CSetColorDlg::Changed() { model_->Reload(); }

void CSetColorDlg::EditCell(int row, int column) {
  // Row() indexes without a check, so a bad row must be stopped here.
  if (row < 0 || row >= rows_.Count()) return;
  // A copy, so the old name and colour remain at hand for the part of the row that is not changed.
  const PaletteRow current = rows_.Row(row);
  // The number and colour cells ask for a colour and then a name, suggesting the hex form, for
  // example "FF8000" for 0x0080FF. Cancelling the colour changes nothing; cancelling only the name
  // still sets the new colour and keeps the old name.
  if (column <= 1) {
    const std::optional<std::uint32_t> colour = chooseColour(this, current.color);
    if (!colour) return;
    const std::optional<std::string> name = askName(this, PaletteRows::HexName(*colour));
    rows_.Set(row, name ? *name : current.name, *colour);
  } else if (column == 2) {
    const std::optional<std::string> name = askName(this, current.name);
    if (!name) return;
    rows_.Set(row, *name, current.color);
  } else {
    // The R, G and B cells cannot be edited; returning here also skips the reload.
    return;
  }
  Changed();
}

CSetPenColorDlg::CSetPenColorDlg(const TDPalette& palette, int colorNo, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ColorNo(colorNo) {
  setWindowTitle(QStringLiteral("ペン色の設定"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* swatches = new RowsFillingGrid(kRows, 1, this);
  grid = swatches;
  grid->setObjectName(QStringLiteral("penColours"));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  // The hidden heading's own least height does not hold the rows.
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // Both scroll bars can stay off because the rows are sized to fit the viewport at every resize.
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const std::uint32_t background = palette.GetColor(0);
  // The cells must be filled before the dialog's size is worked out below, since that measures
  // their texts.
  for (int r = 0; r < kRows; ++r) {
    const int entry = kFirst + r;
    auto* cell = new QTableWidgetItem(Text(palette.GetName(entry)));
    // For a white background 0xFFFFFF, an entry of the same colour is painted 0x000000. The mask
    // keeps the inversion out of the top byte, and the name in the cell stays that of the entry.
    const std::uint32_t colour = palette.GetColor(entry);
    // A swatch of the background colour would vanish: it is shown inverted.
    cell->setBackground(ColorRefToQColor(colour == background ? ~colour & 0xFFFFFFu : colour));
    grid->setItem(r, 0, cell);
  }
  // With a readable height of 16 px the minimum of 20 applies, so the dialog becomes 200 px high
  // plus the frame at top and bottom.
  layout->addWidget(grid);
  // High enough for ten rows that show their names whole in the list's
  // font, and at least 20 px each.
  resize(160, kRows * std::max(20, swatches->ReadableRowHeight()) + 2 * grid->frameWidth());
  // The grid has one column, so column is 0 and the row alone decides: row 3 gives entry 203.
  // Closing without a click leaves ColorNo as passed in.
  connect(grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
    ColorNo = kFirst + row + column;
    accept();
  });
}

CSetPenDlg::CSetPenDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("ペンの設定"));
  auto* layout = new QVBoxLayout(this);
  // Created with no rows, and none are added here, so only the headings appear.
  grid = new QTableWidget(0, 6, this);
  grid->setHorizontalHeaderLabels({QStringLiteral("No"), QStringLiteral("色"), QStringLiteral("名前"), QStringLiteral("R"),
                                   QStringLiteral("G"), QStringLiteral("B")});
  grid->verticalHeader()->hide();
  int column = 0;
  // The widths go to the columns from left to right; the list must not be longer than the six
  // columns made above.
  for (int width : {55, 42, 125, 70, 70, 70}) grid->setColumnWidth(column++, width);
  layout->addWidget(grid);
  layout->addWidget(catalogui::OkCancelButtons(*this));
}
