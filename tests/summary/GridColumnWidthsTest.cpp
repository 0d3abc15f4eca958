// The widths of a summary grid's columns in a viewport narrower (or wider)
// than they want: the totals whole, the calculation cut first and given
// what is left over, then the names, the widest first, then the columns
// sized by hand; never below a column's least width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary/GridColumnWidths.h"

namespace {

using Role = SummaryColumnRole;

GridColumnWant Name(int wanted, int least = 20) { return {wanted, least, Role::Name, false}; }
GridColumnWant Calculation(int wanted, int least = 20) { return {wanted, least, Role::Calculation, false}; }
GridColumnWant Total(int wanted) { return {wanted, 20, Role::Total, false}; }
GridColumnWant ByHand(GridColumnWant column) {
  column.sizedByHand = true;
  return column;
}

TEST(GridColumnWidthsTest, TotalsStayWholeAndTheOthersGiveWayInTurn) {
  // A length grid: name, sub-item, calculation, quantity (185 + 165 px).
  const std::vector<GridColumnWant> length = {Name(45), Name(70), Calculation(185), Total(50)};
  const struct Case {
    const char* name;
    int room;
    std::vector<GridColumnWant> columns;
    std::vector<int> widths;
  } cases[] = {
      {"room for all", 350, length, {45, 70, 185, 50}},
      {"room to spare goes to the calculation", 400, length, {45, 70, 235, 50}},
      {"the calculation is cut first", 310, length, {45, 70, 145, 50}},
      {"then the names, the widest first", 176, length, {45, 61, 20, 50}},
      {"the names share what is left evenly", 150, length, {40, 40, 20, 50}},
      {"the names at their least, the totals whole: the grid scrolls", 60, length, {20, 20, 20, 50}},
      {"a least wider than the wanted width is the wanted width", 60, {Name(10, 30), Calculation(40, 30), Total(50)},
       {10, 30, 50}},
      {"several totals", 300, {Name(90), Name(80), Calculation(200), Total(50), Total(50), Total(50)},
       {65, 65, 20, 50, 50, 50}},
      {"no calculation: the room left over stays empty", 500, {Name(90), Total(50), Total(50)}, {90, 50, 50}},
      {"several calculations: the last one takes the room left over", 300,
       {Name(50), Calculation(50), Total(50), Calculation(50)}, {50, 50, 50, 150}},
      {"several calculations cut the widest first", 200, {Calculation(100), Total(50), Calculation(40)},
       {100, 50, 50}},
      {"several calculations cut the widest first", 150, {Calculation(100), Total(50), Calculation(40)},
       {60, 50, 40}},
      // The user widened the sub-item column to 120.
      {"a column sized by hand keeps its width, the calculation gives way", 350,
       {Name(45), ByHand(Name(120)), Calculation(185), Total(50)}, {45, 120, 135, 50}},
      {"the names give way before it", 230, {Name(45), ByHand(Name(120)), Calculation(185), Total(50)},
       {40, 120, 20, 50}},
      {"it gives way last, before the totals", 200, {Name(45), ByHand(Name(120)), Calculation(185), Total(50)},
       {20, 110, 20, 50}},
      {"it gives way last, before the totals", 120, {Name(45), ByHand(Name(120)), Calculation(185), Total(50)},
       {20, 30, 20, 50}},
      {"a calculation sized by hand takes no room left over", 400,
       {Name(45), Name(70), ByHand(Calculation(100)), Total(50)}, {45, 70, 100, 50}},
      {"a total sized by hand is a total", 100, {Name(45), Calculation(100), ByHand(Total(120))}, {20, 20, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.room) + " px");
    EXPECT_EQ(FitGridColumns(c.room, c.columns), c.widths);
  }
}

}  // namespace
