#pragma once
/// The widths a summary grid's columns are shown at in a bar narrower than
/// all of them: the totals stay whole, the calculation gives way first,
/// the names after it, and a column sized by hand last.

#include <vector>

#include "summary/SummaryGrid.h"

/// One column of a grid (column 0, the row headers, is not among them).
struct GridColumnWant {
  /// The width its header and texts need, or the width it was sized to by
  /// hand.
  int wanted = 0;
  /// The narrowest it is cut to while it gives way.
  int least = 0;
  SummaryColumnRole role = SummaryColumnRole::Name;
  bool sizedByHand = false;
};

/// The widths of the columns in a viewport `room` pixels wide.  The totals
/// keep their wanted widths.  The calculations take the room the others
/// leave, and are cut first, to no less than their least widths; room left
/// over once every column has its wanted width goes to the last of them.
/// Then the names are cut, the widest first (see ServeSmallestFirst), to
/// no less than their least; and last the columns sized by hand, which
/// keep their widths wherever the totals and the others' least widths
/// leave room for them.  Where the totals and the least widths do not fit
/// the viewport, the grid scrolls.
std::vector<int> FitGridColumns(int room, const std::vector<GridColumnWant>& columns);
