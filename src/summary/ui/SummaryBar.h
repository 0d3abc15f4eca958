#pragma once
/// The window that the four summary bars share: a dockable bar with a row
/// of command buttons along its top, the grids of its views in the middle
/// (one shown at a time), and a row of push-like view buttons with a
/// sunken frame along its bottom.  It copies the grid on show to the
/// clipboard (right-click menu, Ctrl+C, Ctrl+R) and asks before a reset
/// discards edits.

#include <QDockWidget>
#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "summary/SummaryFiles.h"
#include "summary/SummaryTable.h"
#include "summary/SummaryText.h"

class QAbstractButton;
class QLayout;
class QToolButton;
class QStackedWidget;
class SideBarsLayout;
class SummaryBarHost;
class SummaryGrid;
class SummaryGridView;

/// Puts the text on the clipboard; 0 (the clipboard unchanged) for an
/// empty text.
int CopyTextToClipboard(const std::string& text);

class SummaryBar : public QDockWidget {
 public:
  /// Menu command numbers of the copy menu.
  static constexpr int kCopy = 33111, kCopyWrapped = 33112, kCopyAll = 59156;
  static constexpr const char* kResetQuestion = "表は編集されています。データから表を初期化しますか？";

  SummaryBar(const char* title, const char* objectName, int barId, SummaryBarHost& host, QWidget* parent);

  /// The button with the control id; null when none.
  QAbstractButton* Button(int id) const;
  /// The grid view of view index `view`.
  SummaryGridView* GridView(int view) const;
  /// The grid view on show.
  virtual SummaryGridView* CurrentGridView() const = 0;

  // --- the copy commands on the grid on show --------------------------------------------------
  void OnCopy();
  void OnCopyWrapped();
  void OnCopyAll();
  /// Builds the text of a copy command (what `OnCopy` and its twins put
  /// on the clipboard).
  std::string CopyText(int command) const;
  /// Runs a copy command by its number; false for another number.
  bool RunCopyCommand(int command);

  /// Pops up the copy menu at a screen position; its commands copy from
  /// this bar.
  void ShowCopyMenu(const QPoint& globalPos);

  /// The width in which the grid on show has room for all its columns
  /// (the bar's frames and the grid's row headers, scroll bar and frames
  /// included).
  int WantedWidth() const;
  /// The height in which the rows of the grid on show are in sight below
  /// the buttons and the column headers above them, at the bar's width
  /// (what is below the rows scrolled out of sight).
  int RowsHeight() const;
  /// The height in which the bar shows all it holds unscrolled, the grid
  /// on show with all its rows, at the bar's width.
  int WantedHeight() const;

 protected:
  QAbstractButton* AddCommandButton(int id, const char* caption, int icon, const char* tooltip,
                                    std::function<void()> handler);
  QAbstractButton* AddViewButton(int id, const char* caption, const char* tooltip, std::function<void()> handler);
  SummaryGridView* AddGrid(SummaryGrid& grid);
  /// The grid's cells take typed texts as `take` gives them (see
  /// `TakeTypedCellText`): a refused text leaves the cell as it was, and
  /// its refusal is told once the cell's editor has closed.
  void TakeTypedTexts(SummaryGridView* grid,
                      std::function<TypedCellText(int row, int column, const std::string& typed)> take);
  /// Shows grid `view`; the view buttons get `captions`, the one at
  /// `pressed` positions checked.
  void ShowGridView(int view, const std::vector<int>& viewButtons, const std::vector<std::string>& captions,
                    int raisedButton);
  void RefreshGrids();
  /// The two-view bars: view 0 (the pick-up) or 1 on show, the view
  /// buttons captioned "[小計]" "合計" or "小計" "[合計]", "保存" enabled
  /// in view 1 only, "読込" always.
  void ShowTwoViews(int view, int firstButton, int secondButton, int saveButton, int loadButton);
  /// 1 after `reset` when the tables were not edited or the user agreed;
  /// 0 (nothing reset) otherwise.
  int ResetIfConfirmed(int edited, const std::function<void()>& reset);
  /// Draws the grid as a table at (x, y), scaled by the table factor;
  /// shows `emptyMessage` and returns 0 while it has no row besides the
  /// first (a grid with several header rows is drawn without data).
  int PlaceTable(const SummaryGrid& grid, const SummaryTableLayout& layout, double x, double y,
                 const char* emptyMessage);
  /// "<folder>/<group>-<layer>.<extension>" of the automatic save; "" (with
  /// the message) when refused.  With `checkName` the half-width name must
  /// pass every check of a saved name; without, it is refused only when no
  /// file of that name can be made in the folder.
  std::string AutoSavePath(const char* extension, bool checkName);
  /// The open dialog of the load button: several files of the extension.
  std::vector<std::string> ChooseSummaryFiles(const char* extension);
  /// The save dialog of the save button for `name` (checked first, with
  /// the message when refused); "" when refused or cancelled.
  std::string ChooseSummaryFileToSave(const std::string& name, const char* extension);
  /// The save button's write of `grid` into the chosen file (none when
  /// `path` is ""): a grid without a row to save (with `headings`, a row
  /// other than the headings of categories) writes nothing, and says so,
  /// naming the file.
  void SaveToChosenFile(const std::string& path, const SummaryGrid& grid, bool headings,
                        const std::function<void()>& write);
  /// True when the tables may be reset: not edited, or Yes to the question.
  bool ConfirmReset(int edited);

  void keyPressEvent(QKeyEvent* event) override;

  SummaryBarHost& host_;
  /// How "コピー" writes the cells of this bar.
  CopyStyle plainCopyStyle_ = CopyStyle::Plain;

 private:
  /// After a button: the keys go back to the drawing view.  (The click has
  /// already ended a cell edit, keeping what was typed.)
  void ReturnKeysToView();
  /// A button at the end of `row` whose click runs `handler`, then gives
  /// the keys back to the drawing view.
  QToolButton* AddButton(QLayout* row, int id, const char* caption, const char* tooltip,
                         std::function<void()> handler);
  /// The width the grid on show needs for all its columns (row headers,
  /// columns, scroll bar and frames).
  int WantedGridWidth() const;
  /// The height the grid on show needs for all its rows (column headers,
  /// rows, scroll bar and frames) at its width.
  int WantedGridHeight() const;
  /// The layout of the bars beside the main window's drawing view; null
  /// without a main window.
  QPointer<SideBarsLayout> sideBars_;
  QWidget* body_ = nullptr;
  QLayout* topRow_ = nullptr;
  QLayout* bottomRow_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  std::map<int, QAbstractButton*> buttons_;
  std::vector<SummaryGridView*> views_;
};
