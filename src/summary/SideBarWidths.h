#pragma once
/// The widths of the bars docked left and right of the drawing view, as
/// one layout: the bars together leave the view three fifths of the
/// window's width, each taking no more than its grids need; a width the
/// user dragged a bar to stands while it fits, taking its room from the
/// view and not from the other bars, and when the window narrows the bar
/// gives way before the view does.

#include <vector>

/// One column of bars beside the drawing view (the bars stacked above
/// each other in it share its width).
struct SideColumn {
  /// The least width its bars take.
  int minimum = 0;
  /// The width in which its grids show all their columns (also of a
  /// dragged column: the width it would take undragged).
  int wanted = 0;
  /// The width the user dragged it to; 0 when they did not.
  int userWidth = 0;
  /// The widths of the view and of the window when the user's drag ended:
  /// the share of the window the drag left the view.
  int viewAtDrag = 0;
  int windowAtDrag = 0;
};

/// The widths the columns take in a window `windowWidth` wide, of which
/// the view and the columns share `shared` (all but the separators and
/// the other docks and tool bars beside the view).  Undragged, the
/// columns share what leaves the view three fifths, the narrower wants
/// served first.  A dragged column keeps the user's width as long as the
/// view keeps the share of the window the drag left it, no more than three
/// fifths and never less than two: its room comes from the view, never
/// from the columns the user did not drag, which keep the widths they
/// would have undragged (or more, where a column dragged narrower leaves
/// the view more than three fifths).  No column gets less than its
/// minimum.
std::vector<int> FitSideColumns(int windowWidth, int shared, const std::vector<SideColumn>& columns);

/// Deals `room` out, the smaller wants served first: each takes its want,
/// but no more than an even share of what is left when its turn comes,
/// nor less than its floor; what a smaller want leaves goes to the larger.
/// The amounts, in the order of `wants`.
std::vector<int> ServeSmallestFirst(const std::vector<int>& wants, const std::vector<int>& floors, int room);
