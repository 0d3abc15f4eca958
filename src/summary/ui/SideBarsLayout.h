#pragma once
/// The summary bars docked left and right of a main window's drawing view,
/// laid out as one: whenever a bar is shown, hidden, docked elsewhere or
/// floated, its grid changes, the window is resized or the user drags a
/// separator, every bar beside the view takes its width again by one rule
/// (see FitSideColumns), and a width the user dragged a bar to is kept
/// for that bar until it is docked elsewhere.  The window's other docks
/// and tool bars beside the view keep their widths: the bars give way to
/// them, and fit again when one of them is shown, hidden, moved or floated.
/// The bars stacked in a column share its height by one rule too (see
/// FitStackedBars), unless the user dragged their heights while the column
/// holds the same bars.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <map>
#include <set>
#include <vector>

class QMainWindow;
class SummaryBar;

class SideBarsLayout : public QObject {
 public:
  /// The layout of the window's side bars, made with the first bar.
  static SideBarsLayout& Of(QMainWindow& window);

  /// Takes the bar into the layout.
  void Watch(SummaryBar& bar);
  /// Fits the bars once the events in hand are handled, whatever their
  /// order (the user's drag among them).
  void FitSoon();
  /// Gives each column of bars beside the view its width, and the bars
  /// stacked in it their heights, now.
  void Fit();

 protected:
  /// The window's resizes and the user's drags of its separators; the
  /// bars being shown and hidden.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit SideBarsLayout(QMainWindow& window);
  /// Shown and docked left or right of the drawing view.
  bool BesideDrawing(const SummaryBar& bar) const;
  /// Follows the window's docks and tool bars that are not summary bars.
  void WatchOthers();
  /// The bars beside the view by column, a column's bars stacked in it.
  std::vector<std::vector<SummaryBar*>> Columns() const;
  /// A column's bars from top to bottom.
  static std::vector<SummaryBar*> Stack(std::vector<SummaryBar*> column);
  /// Each column its width (see FitSideColumns).
  void FitWidths();
  /// The bars stacked in a column their heights (see FitStackedBars),
  /// unless the user dragged them.
  void FitHeights();

  /// The width the user dragged a bar to, and the widths of the view and
  /// of the window when the drag ended.
  struct Drag {
    int width = 0;
    int view = 0;
    int window = 0;
  };

  QMainWindow& window_;
  std::vector<QPointer<SummaryBar>> bars_;
  /// The window's other docks and tool bars, followed.
  std::vector<QPointer<QWidget>> others_;
  /// By bar; a bar keeps its entry while it is hidden.
  std::map<const SummaryBar*, Drag> drags_;
  /// The columns, their bars from top to bottom, whose heights the user
  /// dragged; each kept while its column holds the same bars.
  std::set<std::vector<SummaryBar*>> userStacks_;
  /// The bars' sizes when the user pressed the mouse on a separator of
  /// the window, while that press lasts.
  std::map<const SummaryBar*, QSize> sizesAtPress_;
  bool pressing_ = false;
  bool fitPending_ = false;
};
