#pragma once
/// A grid of a summary bar on screen: shows a `SummaryGrid`, its header
/// rows frozen as the column headers (several header rows as several
/// lines), column 0 as the row headers and the corner cell on the corner.
/// Word-break cells wrap by display columns.  Clicks, right clicks and
/// edits are reported in grid coordinates; the user's column widths go
/// back into the grid.  A column wants the grid's width for it, or as
/// much as its header and texts need now (up to a limit) when that is
/// more; a width the user sized it to by hand, just that.  In a viewport
/// narrower than they want the columns give way by their roles (see
/// FitGridColumns): the totals stay whole.

#include <QTableView>
#include <functional>
#include <map>
#include <string>
#include <vector>

class SummaryGrid;
class SummaryGridModel;

class SummaryGridView : public QTableView {
 public:
  SummaryGridView(SummaryGrid& grid, QWidget* parent);
  ~SummaryGridView() override;

  /// Shows the grid's present cells, heights and widths.
  void Refresh();
  SummaryGrid& Grid() { return grid_; }

  /// Whether grid cell (row, column) is selected.
  bool IsSelected(int row, int column) const;
  /// Selects every data cell and makes (first data row, 1) current.
  void SelectAllData();
  /// Focus to the grid and its current cell to grid cell (row, column).
  void FocusCell(int row, int column);

  /// The corner cell's text as the cell shows it: the names of a drawing's
  /// layer and group cut to column 0's width (the tip shows them whole).
  QString CornerShown() const;

  /// Model index of grid cell (row, column); invalid for a header cell.
  QModelIndex IndexOf(int row, int column) const;

  /// The width grid column `column` wants (see the class comment),
  /// whatever it is cut to on show; 0 outside the grid.
  int WantedColumnWidth(int column) const;
  /// The width the columns but column 0 want together.
  int WantedColumnsWidth() const;

  std::function<void(int row, int column, Qt::KeyboardModifiers)> onClick;
  std::function<void(int row, int column)> onDoubleClick;
  std::function<void(int row, int column, const QPoint& globalPos)> onRightClick;
  /// A text typed into a cell, before the cell takes it: false leaves the
  /// cell as it was (no `onEdited`); `text` may be changed to what the cell
  /// takes.
  std::function<bool(int row, int column, std::string& text)> onTyped;
  std::function<void(int row, int column)> onEdited;
  /// Ctrl+C (33111) and Ctrl+R (33112) go to the bar's copy commands.
  std::function<void(int command)> onCopyKey;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  /// A viewport of a new width: the columns are fitted to it.
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  /// Measures the width each column's header and (not wrapping) cell
  /// texts need, up to a limit.
  void FitColumnsToTexts();
  /// Shows the columns at the widths FitGridColumns gives them in the
  /// viewport.
  void FitColumnsToViewport();
  /// Whether the user sized the column by hand to the width it has in the
  /// grid.
  bool SizedByHand(int column) const;
  /// The room the margins of a cell take from its text, and a little more.
  int CellPadding() const;
  /// Column 0 as wide as its preset width, or as its row headings need
  /// (up to the same limit); the corner cell's text is cut to it.
  void FitFirstColumn();
  /// The room a header's margins take from its text.
  int HeaderMargins() const;
  void ReportClick(int row, int column);
  void ReportRightClick(int row, int column, const QPoint& pos);

  SummaryGrid& grid_;
  SummaryGridModel* model_;
  bool applying_ = false;
  /// The widths the user sized columns to by hand, by grid column.
  std::map<int, int> handWidths_;
  /// What each column's header and texts need (FitColumnsToTexts), by
  /// grid column.
  std::vector<int> textWidths_;
};

/// The lines a word-break cell shows: the text wrapped to
/// trunc(width × 2.45 / lineHeight) display columns (11 for a line height
/// that is not positive); when the last line that fits is followed by
/// more, "..." stands over its end.  `overflowLine` receives the index of
/// the line "..." is drawn over (-1 when all fit; -1 also when not even
/// the first line fits, so the cell shows nothing).
std::vector<std::string> WordBreakLines(const std::string& text, int widthPx, int heightPx, int lineHeightPx,
                                        int* overflowLine);
