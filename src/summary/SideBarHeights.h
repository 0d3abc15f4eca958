#pragma once
/// The heights of the bars stacked in one column beside the drawing view:
/// a bar with rows shows them before an empty grid takes more, and no bar
/// is left at its least height while another has room to spare.

#include <vector>

/// One bar of a column.
struct StackedBar {
  /// The least height it takes.
  int minimum = 0;
  /// The height in which the rows of its grid are in sight below what is
  /// above the grid (no more than the minimum for an empty grid).
  int rows = 0;
  /// The height in which it shows all it holds.
  int whole = 0;
};

/// The heights the bars take of the column's `height` (all but the
/// separators between them).  Each bar has its minimum; what the column
/// has above the minimums goes first to the bars whose rows are not in
/// sight, then to the bars not whole, at each step the smaller wants
/// served first and the rest split evenly among the larger; what is left
/// when every bar is whole is split evenly among all.  The heights add up
/// to `height` unless the minimums take more.
std::vector<int> FitStackedBars(int height, const std::vector<StackedBar>& bars);
