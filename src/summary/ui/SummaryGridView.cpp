/*
 * Puts a `SummaryGrid` on screen through a Qt table model that reads the grid's cells on demand
 * and keeps no copy, so a change made to the grid from outside shows fully only after `Refresh`.
 * Model indexes leave out the header rows and column 0, and the offsets are added back before a
 * callback runs. Column widths pass through three stages: the width stored in the grid, the
 * measured width of the texts, and the share that fits the viewport. `applying_` marks resizes
 * made by the code, so that only a drag by the user is stored in the grid.
 */
#include "summary/ui/SummaryGridView.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "catalog/ui/WholeTextEditors.h"
#include "geometry/canvas/ColorRef.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/TextHelpers.h"
#include "summary/GridColumnWidths.h"
#include "summary/SummaryGrid.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

/// Widest a column grows to fit its texts.
constexpr int kMaxFittedWidth = 400;
/// Column 0's width when the grid has none for it.
constexpr int kFirstColumnWidth = 20;

}  // namespace

/// Data cells of the grid; the header rows and column 0 are the headers.
class SummaryGridModel : public QAbstractTableModel {
 public:
  // Keeps a reference to the grid, which must outlive the model.
  explicit SummaryGridModel(SummaryGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

  // The table is flat: a valid parent is a cell, and cells have no children.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : std::max(0, grid_.DataRowCount());
  }
  // Column 0 is left out, and an empty grid gives max(0, 0 - 1) = 0 rather than a negative count.
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : std::max(0, grid_.ColumnCount() - 1);
  }
  // With two header rows, model row 0 is grid row 2.
  int GridRow(int modelRow) const { return modelRow + grid_.FixedRows(); }

  QVariant data(const QModelIndex& index, int role) const override {
    // The grid may have no cell at a position; the null answer then becomes an empty value for
    // whatever role is asked.
    const SummaryCell* cell = grid_.Cell(GridRow(index.row()), index.column() + 1);
    if (!cell) return {};
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return Q(cell->text);
      case Qt::BackgroundRole:
        return cell->background ? QVariant(ColorRefToQColor(*cell->background)) : QVariant();
      case Qt::ForegroundRole:
        // The text colour is derived from the cell's own background; without one, both colours are
        // left to the view's palette.
        return cell->background ? QVariant(ColorRefToQColor(ReadableTextColour(*cell->background))) : QVariant();
      case Qt::TextAlignmentRole:
        // Right alignment is tested first, so it wins when a cell carries both format bits.
        if (cell->format & kCellRightAlign) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (cell->format & kCellCentre) return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
      case Qt::UserRole:
        // Tells `WordBreakDelegate` which cells it has to wrap itself.
        return (cell->format & kCellWordBreak) != 0;
      case Qt::ToolTipRole:
        // A column that gives way may cut its texts: the tip holds them
        // whole.
        if (cell->text.empty() || grid_.ColumnRole(index.column() + 1) == SummaryColumnRole::Total) return {};
        return Q(cell->text);
      default:
        return {};
    }
  }

  // `onTyped` runs before the grid is touched, so a refusal leaves nothing to undo, and it may
  // rewrite `text` on the way. `onEdited` runs last and finds the new text already in the grid.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole) return false;
    const int row = GridRow(index.row()), column = index.column() + 1;
    std::string text = value.toString().toStdString();
    if (onTyped && !onTyped(row, column, text)) return false;
    grid_.SetText(row, column, std::move(text));
    emit dataChanged(index, index);
    if (onEdited) onEdited(row, column);
    return true;
  }

  // Data cells are all editable as far as Qt knows; an unwanted text is turned away later, in
  // `setData`.
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return Q(grid_.Text(GridRow(section), 0));
    // Trailing empty header lines are dropped but leading ones stay, so a name keeps its line:
    // "A", "", "" becomes "A", while "", "B" keeps its empty first line. One line is left even
    // when it is empty.
    QStringList lines;
    for (int r = 0; r < grid_.FixedRows(); ++r) lines << Q(grid_.Text(r, section + 1));
    while (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
    return lines.join(QLatin1Char('\n'));
  }

  // The data lives in the grid, so there is nothing to rebuild between the two calls. They make
  // the view ask for everything again, which also drops its selection and current cell.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

  // Both callbacks run inside `setData` and get grid coordinates; either may be unset.
  std::function<bool(int, int, std::string&)> onTyped;
  std::function<void(int, int)> onEdited;

 private:
  SummaryGrid& grid_;
};

namespace {

/// Paints word-break cells line by line; every other cell as usual.  Its
/// editors hold a cell's whole text, however long a calculation grows.
class WordBreakDelegate : public catalogui::WholeTextDelegate {
 public:
  using catalogui::WholeTextDelegate::WholeTextDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!index.data(Qt::UserRole).toBool()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    // A copy, because its text is cleared below to let the style draw the cell without it.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    const QString text = plain.text;
    plain.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Draws the background, selection and focus with no text; the wrapped lines then go on top.
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);

    const QRect rect = option.rect.adjusted(2, 1, -1, 0);
    const QFontMetrics metrics(plain.font);
    const int lineHeight = metrics.height();
    int overflow = -1;
    const std::vector<std::string> lines =
        WordBreakLines(text.toStdString(), rect.width(), rect.height(), lineHeight, &overflow);
    painter->save();
    // The wrapping estimates widths from display columns, so a line can come out wider than the
    // cell; the clip keeps it off the neighbours.
    painter->setClipRect(option.rect);
    painter->setFont(plain.font);
    // The palette in `plain` already holds the cell's foreground colour, put there by
    // `initStyleOption`.
    painter->setPen(plain.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                : QPalette::Text));
    // The same fallback as in `WordBreakLines`, so that the line spacing matches the number of
    // lines it let through.
    const int h = lineHeight > 0 ? lineHeight : 11;
    for (std::size_t i = 0; i < lines.size(); ++i)
      painter->drawText(QRect(rect.left(), rect.top() + static_cast<int>(i) * h, rect.width(), h),
                        Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(lines[i]));
    if (overflow >= 0) {
      const int mw = metrics.horizontalAdvance(QLatin1Char('M'));
      // Drawing text at a point takes the baseline, hence the ascent added to the top of the line.
      painter->drawText(QPoint(rect.right() - mw, rect.top() + overflow * h + metrics.ascent()),
                        QStringLiteral("..."));
    }
    painter->restore();
  }
};

}  // namespace

std::vector<std::string> WordBreakLines(const std::string& text, int widthPx, int heightPx, int lineHeightPx,
                                        int* overflowLine) {
  const int h = lineHeightPx > 0 ? lineHeightPx : 11;
  const int columns = static_cast<int>(widthPx * 2.45 / h);
  std::vector<std::string> lines;
  // When the wrapping reports failure, the text is kept as a single line.
  if (WrapTextByColumns(text, columns, lines) < 0) lines = {text};
  *overflowLine = -1;
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<int>(i + 1) * h > heightPx) {
      *overflowLine = static_cast<int>(i) - 1;
      break;
    }
    shown.push_back(lines[i]);
  }
  return shown;
}

// Builds the model and wires the signals. The lambdas look up the public callbacks when an event
// arrives, so the owner can set them after construction.
SummaryGridView::SummaryGridView(SummaryGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new SummaryGridModel(grid, this)) {
  setModel(model_);
  setItemDelegate(new WordBreakDelegate(this));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setSectionsClickable(true);
  verticalHeader()->setSectionsClickable(true);
  verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Without an `onTyped` of its own, the view accepts the text as typed.
  model_->onTyped = [this](int row, int column, std::string& text) { return !onTyped || onTyped(row, column, text); };
  model_->onEdited = [this](int row, int column) {
    if (onEdited) onEdited(row, column);
  };
  connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
    ReportClick(model_->GridRow(index.row()), index.column() + 1);
  });
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    if (onDoubleClick) onDoubleClick(model_->GridRow(index.row()), index.column() + 1);
  });
  // A column header is one section however many header rows it shows, so a click on it is reported
  // as row 0.
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) { ReportClick(0, section + 1); });
  connect(verticalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { ReportClick(model_->GridRow(section), 0); });
  // This signal also comes from `resizeSection` calls in the code; `applying_` tells those from a
  // drag. The new width goes into both the grid and `handWidths_`, and `SizedByHand` later
  // compares the two.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (applying_) return;
    // Sized by hand: the column keeps the width, and the others make room.
    auto& widths = grid_.ColumnWidths();
    const int column = section + 1;
    if (static_cast<std::size_t>(column) >= widths.size()) return;
    widths[static_cast<std::size_t>(column)] = size;
    handWidths_[column] = size;
    FitColumnsToViewport();
  });
  setContextMenuPolicy(Qt::CustomContextMenu);
  // The position arrives in viewport coordinates, so the viewport maps it to the screen. A right
  // click beside the cells is not reported.
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    const QModelIndex index = indexAt(pos);
    if (index.isValid()) ReportRightClick(model_->GridRow(index.row()), index.column() + 1, viewport()->mapToGlobal(pos));
  });
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& pos) {
      // Outside the sections this is -1: the column header then reports (0, 0), the same as the
      // corner, while the row header reports nothing.
      const int section = header->logicalIndexAt(pos);
      if (header->orientation() == Qt::Horizontal)
        ReportRightClick(0, section + 1, header->mapToGlobal(pos));
      else if (section >= 0)
        ReportRightClick(model_->GridRow(section), 0, header->mapToGlobal(pos));
    });
  }
  // The table's corner button has no text of its own; `eventFilter` paints it and handles its
  // mouse releases.
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
  Refresh();
}

SummaryGridView::~SummaryGridView() = default;

// The order matters: the model is reset first so the headers have the sections to be sized,
// outdated hand widths go before anything relies on them, and the columns are fitted to the
// viewport last, from the fresh measurements.
void SummaryGridView::Refresh() {
  applying_ = true;
  model_->Reset();
  // A width set anew (a reset to the preset widths) is no longer the
  // user's.
  std::erase_if(handWidths_, [this](const auto& entry) { return !SizedByHand(entry.first); });
  FitColumnsToTexts();
  FitFirstColumn();
  {
    // A header that paints places each row it resizes, which sums the
    // heights of all the rows above: rows of a large grid are sized with
    // its painting held, and placed once.
    QHeaderView* rows = verticalHeader();
    // Restored to this value afterwards, in case updates were already off.
    const bool painting = rows->updatesEnabled();
    rows->setUpdatesEnabled(false);
    for (int r = grid_.FixedRows(); r < grid_.RowCount(); ++r)
      rows->resizeSection(r - grid_.FixedRows(), grid_.RowHeight(r));
    rows->setUpdatesEnabled(painting);
  }
  const QFontMetrics metrics(horizontalHeader()->font());
  // Room for one text line per header row: two rows in a font 15 pixels high give 36.
  horizontalHeader()->setMinimumHeight(metrics.height() * grid_.FixedRows() + 6);
  if (auto* corner = findChild<QAbstractButton*>()) {
    corner->setToolTip(QString::fromStdString(TipText(grid_.Text(0, 0))));
    corner->update();
  }
  applying_ = false;
  FitColumnsToViewport();
}

// If the user drags a column to 120, grid and map both hold 120. Once the grid's width is set back
// to 80 they differ, and the column counts as unsized again.
bool SummaryGridView::SizedByHand(int column) const {
  const auto it = handWidths_.find(column);
  const auto& widths = grid_.ColumnWidths();
  return it != handWidths_.end() && static_cast<std::size_t>(column) < widths.size() &&
         widths[static_cast<std::size_t>(column)] == it->second;
}

int SummaryGridView::CellPadding() const {
  return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 3;
}

// With 60 stored and 95 needed by the texts the answer is 95, but a column dragged to 60 stays at
// 60 and its texts are cut. A negative stored width counts as 0.
int SummaryGridView::WantedColumnWidth(int column) const {
  const auto& widths = grid_.ColumnWidths();
  if (column < 0 || static_cast<std::size_t>(column) >= widths.size()) return 0;
  const int stored = std::max(widths[static_cast<std::size_t>(column)], 0);
  if (SizedByHand(column) || static_cast<std::size_t>(column) >= textWidths_.size()) return stored;
  return std::max(stored, textWidths_[static_cast<std::size_t>(column)]);
}

int SummaryGridView::WantedColumnsWidth() const {
  int sum = 0;
  for (int c = 1; c < grid_.ColumnCount(); ++c) sum += WantedColumnWidth(c);
  return sum;
}

// Only the sections on screen are resized; the grid keeps its stored widths, so columns can grow
// back when the viewport widens. Entry i of `columns` and `shown` stands for grid column i + 1,
// which is header section i.
void SummaryGridView::FitColumnsToViewport() {
  // Cut to a character and the ellipsis at the least.
  const int least = QFontMetrics(font()).horizontalAdvance(QStringLiteral("あ…")) + CellPadding();
  const auto& widths = grid_.ColumnWidths();
  std::vector<GridColumnWant> columns;
  for (int c = 1; c < grid_.ColumnCount() && static_cast<std::size_t>(c) < widths.size(); ++c)
    columns.push_back({.wanted = WantedColumnWidth(c),
                       .least = least,
                       .role = grid_.ColumnRole(c),
                       .sizedByHand = SizedByHand(c)});
  const std::vector<int> shown = FitGridColumns(viewport()->width(), columns);
  // Stops the resizes below from being recorded as the user's. The former value is put back, not
  // plain false, so a caller that had set the flag keeps it.
  const bool wasApplying = std::exchange(applying_, true);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int section = static_cast<int>(i);
    if (horizontalHeader()->sectionSize(section) != shown[i]) horizontalHeader()->resizeSection(section, shown[i]);
  }
  applying_ = wasApplying;
}

// The table handles the event first, and the columns are then fitted to the new width.
bool SummaryGridView::viewportEvent(QEvent* event) {
  const bool handled = QTableView::viewportEvent(event);
  if (event->type() == QEvent::Resize) FitColumnsToViewport();
  return handled;
}

void SummaryGridView::FitColumnsToTexts() {
  // Cells that wrap are left to their width; every other cell and every
  // header wants its whole text.  Measured anew from what the grid holds
  // now: the grid's own widths are left as they are.
  const QFontMetrics metrics(font());
  const int padding = CellPadding();
  textWidths_.assign(static_cast<std::size_t>(std::max(grid_.ColumnCount(), 0)), 0);
  for (int c = 1; c < grid_.ColumnCount(); ++c) {
    // Starts from what the header needs, so a column with short texts still shows its heading, up
    // to the limit applied at the end.
    int wanted = horizontalHeader()->sectionSizeHint(c - 1);
    // A column repeats its names and sizes over many rows: each text is
    // measured once, and none once the column is as wide as it grows.
    std::unordered_set<std::string_view> measured;
    // The set holds views into the cells' own strings, so the grid must not change during this
    // loop.
    for (int r = grid_.FixedRows(); r < grid_.RowCount() && wanted < kMaxFittedWidth; ++r) {
      const SummaryCell* cell = grid_.Cell(r, c);
      if (!cell || cell->text.empty() || (cell->format & kCellWordBreak)) continue;
      if (measured.insert(cell->text).second)
        wanted = std::max(wanted, metrics.horizontalAdvance(Q(cell->text)) + padding);
    }
    textWidths_[static_cast<std::size_t>(c)] = std::min(wanted, kMaxFittedWidth);
  }
}

QString SummaryGridView::CornerShown() const {
  // The corner names the layer and its group: as much of both names as
  // column 0 has room for (the tip holds them whole).  Cut to columns
  // first, a name of any length is measured at once.
  const QString text = Q(CutToColumns(grid_.Text(0, 0), 2 * kShownNameColumns + 4));
  const QWidget* button = findChild<QAbstractButton*>();
  const QFontMetrics metrics(button ? button->font() : font());
  return metrics.elidedText(text, Qt::ElideRight, std::max(0, verticalHeader()->width() - HeaderMargins()));
}

int SummaryGridView::HeaderMargins() const {
  return 2 * (style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 1);
}

// A missing or small preset gives 20, and a heading that needs 80 with its margins gives 80. The
// limit of 400 applies to headings only, so a wider preset is kept.
void SummaryGridView::FitFirstColumn() {
  // Column 0 gives the bar to the data columns: its preset width, wider
  // only for a row heading of its own.  The corner's subtitle does not
  // widen it.
  const auto& widths = grid_.ColumnWidths();
  int width = std::max(widths.empty() ? 0 : widths[0], kFirstColumnWidth);
  const QFontMetrics metrics(verticalHeader()->font());
  for (int r = grid_.FixedRows(); r < grid_.RowCount(); ++r) {
    const std::string text = grid_.Text(r, 0);
    if (!text.empty())
      width = std::max(width, std::min(metrics.horizontalAdvance(Q(text)) + HeaderMargins(), kMaxFittedWidth));
  }
  verticalHeader()->setFixedWidth(width);
}

// Returning true keeps the event from the button. For a paint this replaces its own drawing; for a
// release it prevents the click that would make the table select everything.
bool SummaryGridView::eventFilter(QObject* watched, QEvent* event) {
  auto* corner = qobject_cast<QAbstractButton*>(watched);
  if (corner && event->type() == QEvent::Paint) {
    // The corner cell shows its text (the layer's subtitle).
    QPainter painter(corner);
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.text = CornerShown();
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
    return true;
  }
  if (corner && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) ReportClick(0, 0);
    if (mouse->button() == Qt::RightButton) ReportRightClick(0, 0, mouse->globalPosition().toPoint());
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

// Both keys are taken before the table sees them, so its built-in copy does not run as well. With
// no `onCopyKey` set they go to the table as usual.
void SummaryGridView::keyPressEvent(QKeyEvent* event) {
  if (onCopyKey && (event->modifiers() & Qt::ControlModifier) &&
      (event->key() == Qt::Key_C || event->key() == Qt::Key_R)) {
    // The numbers must stay equal to `SummaryBar::kCopy` and `SummaryBar::kCopyWrapped`.
    onCopyKey(event->key() == Qt::Key_C ? 33111 : 33112);
    return;
  }
  QTableView::keyPressEvent(event);
}

// Qt's click signals carry no modifier keys, so these are read when the click is reported.
void SummaryGridView::ReportClick(int row, int column) {
  if (onClick) onClick(row, column, QApplication::keyboardModifiers());
}

void SummaryGridView::ReportRightClick(int row, int column, const QPoint& pos) {
  if (onRightClick) onRightClick(row, column, pos);
}

// The inverse of the offsets in the model: with two header rows, (2, 1) is index (0, 0) and (1, 1)
// is invalid. A position past the end is invalid too.
QModelIndex SummaryGridView::IndexOf(int row, int column) const {
  if (row < grid_.FixedRows() || column < 1) return {};
  return model_->index(row - grid_.FixedRows(), column - 1);
}

bool SummaryGridView::IsSelected(int row, int column) const {
  const QModelIndex index = IndexOf(row, column);
  return index.isValid() && selectionModel()->isSelected(index);
}

// Selecting comes first; `FocusCell` then moves the current cell without disturbing the selection.
void SummaryGridView::SelectAllData() {
  selectAll();
  FocusCell(grid_.FixedRows(), 1);
}

void SummaryGridView::FocusCell(int row, int column) {
  setFocus();
  const QModelIndex index = IndexOf(row, column);
  // `NoUpdate` moves the current cell and leaves the selection alone. For a header cell the grid
  // only takes the focus.
  if (index.isValid()) selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}
