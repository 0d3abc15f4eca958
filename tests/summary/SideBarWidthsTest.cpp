// The widths of the columns of bars beside the drawing view, by one rule
// for both sides: what leaves the view three fifths of the window, the
// user's dragged width while the view keeps the share the drag left it
// (no more than three fifths, never less than two) without taking from
// the columns not dragged, and the minimums.
#include <gtest/gtest.h>

#include <vector>

#include "summary/SideBarWidths.h"

namespace {

SideColumn Fitted(int wanted, int minimum = 60) {
  SideColumn c;
  c.minimum = minimum;
  c.wanted = wanted;
  return c;
}

/// Dragged to `userWidth` from the width `wanted` gives it.
SideColumn Dragged(int userWidth, int viewAtDrag, int windowAtDrag, int wanted = 0) {
  SideColumn c = Fitted(wanted);
  c.userWidth = userWidth;
  c.viewAtDrag = viewAtDrag;
  c.windowAtDrag = windowAtDrag;
  return c;
}

TEST(SideBarWidthsTest, TheColumnsShareWhatLeavesTheViewItsShare) {
  // `shared`: the window's width but the separators.
  const struct Case {
    const char* name;
    int window, shared;
    std::vector<SideColumn> columns;
    std::vector<int> widths;
  } cases[] = {
      {"a grid wider than the room", 1000, 994, {Fitted(800)}, {394}},
      {"a grid narrower than the room", 1000, 994, {Fitted(200)}, {200}},
      {"both sides wanting more share the room", 1000, 988, {Fitted(900), Fitted(900)}, {194, 194}},
      {"the narrower want is served first", 1000, 988, {Fitted(900), Fitted(100)}, {288, 100}},
      {"a dragged width stands while it fits", 1000, 988, {Dragged(488, 500, 1000)}, {488}},
      {"a wider window keeps the dragged width", 1400, 1394, {Dragged(488, 500, 1000)}, {488}},
      {"narrowed, the bar gives way to the share the drag left the view", 800, 794, {Dragged(488, 500, 1000)},
       {394}},
      {"the view never keeps less than two fifths", 1000, 988, {Dragged(788, 200, 1000)}, {588}},
      {"a narrow drag stands while the view keeps three fifths", 400, 394, {Dragged(150, 838, 1000)}, {150}},
      // One bar widened 150 px from the view in a window 1024 px wide: the
      // other keeps its width, and its share when the window narrows.
      {"a drag takes its room from the view, not from the other side", 1024, 1012,
       {Fitted(386, 68), Dragged(349, 465, 1024, 386)}, {198, 349}},
      {"narrowed, the other side keeps its share of the window", 700, 688,
       {Fitted(386, 68), Dragged(349, 465, 1024, 386)}, {134, 236}},
      {"narrower still", 560, 548, {Fitted(386, 68), Dragged(349, 465, 1024, 386)}, {106, 187}},
      {"a bar dragged narrower leaves its room to the other side", 1000, 988,
       {Fitted(900), Dragged(100, 694, 1000, 400)}, {288, 100}},
      {"no room: the minimums", 300, 294, {Fitted(500, 90), Fitted(500, 90)}, {90, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitSideColumns(c.window, c.shared, c.columns), c.widths);
  }
}

}  // namespace
