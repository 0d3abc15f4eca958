// The heights of the bars stacked in one column beside the drawing view:
// the rows of a bar before the empty grids grow, then every bar whole,
// the rest evenly, and no bar at its least height while another has room
// to spare.
#include <gtest/gtest.h>

#include <vector>

#include "summary/SideBarHeights.h"

namespace {

/// An empty grid: whole at `whole`.
StackedBar Empty(int whole = 241) { return StackedBar{87, 70, whole}; }
/// Rows in sight at `rows`, whole at `whole`.
StackedBar Rows(int rows, int whole) { return StackedBar{87, rows, whole}; }

TEST(SideBarHeightsTest, RowsComeFirstThenWholeBarsThenTheRestEvenly) {
  const struct Case {
    const char* name;
    int height;
    std::vector<StackedBar> bars;
    std::vector<int> heights;
  } cases[] = {
      {"empty grids share the column evenly", 378, {Empty(), Empty(), Empty()}, {126, 126, 126}},
      {"whole, the odd pixels of the rest go to the first", 380, {Empty(90), Empty(90), Empty(90)},
       {127, 127, 126}},
      {"a bar's rows come before the empty grids grow", 378, {Rows(220, 266), Empty(), Empty()}, {204, 87, 87}},
      {"then the bars not whole, the smaller wants first", 560, {Rows(220, 266), Empty(), Empty()},
       {266, 147, 147}},
      {"every bar whole, the rest evenly", 800, {Rows(220, 266), Empty(), Empty()}, {284, 258, 258}},
      {"two bars' rows share the room evenly", 400, {Rows(600, 650), Rows(600, 650), Empty()}, {156, 157, 87}},
      {"the fewer rows are served first", 400, {Rows(600, 650), Rows(120, 160), Empty()}, {193, 120, 87}},
      {"no room: the minimums", 200, {Rows(220, 266), Empty(), Empty()}, {87, 87, 87}},
      {"one bar takes the column", 300, {Rows(150, 180)}, {300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitStackedBars(c.height, c.bars), c.heights);
  }
}

}  // namespace
