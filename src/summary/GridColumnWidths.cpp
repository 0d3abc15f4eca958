/*
 * Shares a viewport's width among grid columns by role. FitGridColumns sets the totals aside,
 * sorts the other column indices into three groups and passes each to Serve, in the order
 * hand-sized, names, calculations. Serve writes its results into the shared widths by column
 * index, and the sum it returns shrinks the room of the next group.
 */
#include "summary/GridColumnWidths.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "summary/SideBarWidths.h"

namespace {

// The upper bound is at least 0, as std::clamp needs, and a least above the wanted width drops to
// it: least 40 with wanted 25 gives 25.
int LeastOf(const GridColumnWant& column) { return std::clamp(column.least, 0, std::max(column.wanted, 0)); }

/// The columns `which` served from `room` (see ServeSmallestFirst) into
/// `widths`; returns what they took.
int Serve(const std::vector<GridColumnWant>& columns, const std::vector<std::size_t>& which, int room,
          std::vector<int>& widths) {
  std::vector<int> wants, floors;
  for (const std::size_t i : which) {
    wants.push_back(std::max(columns[i].wanted, 0));
    floors.push_back(LeastOf(columns[i]));
  }
  const std::vector<int> served = ServeSmallestFirst(wants, floors, room);
  for (std::size_t k = 0; k < which.size(); ++k) widths[which[k]] = served[k];
  return std::accumulate(served.begin(), served.end(), 0);
}

}  // namespace

std::vector<int> FitGridColumns(int room, const std::vector<GridColumnWant>& columns) {
  std::vector<int> widths(columns.size(), 0);
  std::vector<std::size_t> byHand, names, calculations;
  int totals = 0, namesLeast = 0, calculationsLeast = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const GridColumnWant& c = columns[i];
    if (c.role == SummaryColumnRole::Total) {
      widths[i] = std::max(c.wanted, 0);
      totals += widths[i];
    } else if (c.sizedByHand) {
      byHand.push_back(i);
    } else if (c.role == SummaryColumnRole::Calculation) {
      calculations.push_back(i);
      calculationsLeast += LeastOf(c);
    } else {
      names.push_back(i);
      namesLeast += LeastOf(c);
    }
  }
  // Each group keeps what the groups that give way before it leave it at
  // their least.
  const int left = room - totals;
  // With room 100, totals 30, names' least 20 and calculations' least 10, the hand-sized columns
  // are offered 70 - 20 - 10 = 40. The offer turns negative when totals and leasts exceed the
  // viewport.
  const int keptByHand = Serve(columns, byHand, left - namesLeast - calculationsLeast, widths);
  const int keptNames = Serve(columns, names, left - keptByHand - calculationsLeast, widths);
  const int forCalculations = left - keptByHand - keptNames;
  const int taken = Serve(columns, calculations, forCalculations, widths);
  // Without a calculation column the spare room stays unused.
  if (!calculations.empty() && forCalculations > taken) widths[calculations.back()] += forCalculations - taken;
  return widths;
}
