#include "summary/SideBarWidths.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>

namespace {

/// The least width of the view: `numerator` / `denominator` of the
/// window's width, rounded up.
int ViewShare(int windowWidth, std::int64_t numerator, std::int64_t denominator) {
  return static_cast<int>((windowWidth * numerator + denominator - 1) / denominator);
}

/// The widths of the columns `which` sharing `room` (see
/// ServeSmallestFirst), each no less than its minimum; the others' widths
/// stay 0.
std::vector<int> Share(const std::vector<SideColumn>& columns, const std::vector<std::size_t>& which, int room) {
  std::vector<int> wants, floors;
  for (const std::size_t i : which) {
    wants.push_back(columns[i].wanted);
    floors.push_back(std::max(columns[i].minimum, 0));
  }
  const std::vector<int> served = ServeSmallestFirst(wants, floors, room);
  std::vector<int> widths(columns.size(), 0);
  for (std::size_t k = 0; k < which.size(); ++k) widths[which[k]] = served[k];
  return widths;
}

}  // namespace

std::vector<int> ServeSmallestFirst(const std::vector<int>& wants, const std::vector<int>& floors, int room) {
  std::vector<std::size_t> order(wants.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return wants[a] < wants[b]; });
  std::vector<int> served(wants.size(), 0);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t i = order[k];
    served[i] = std::max(floors[i], std::min(wants[i], room / static_cast<int>(order.size() - k)));
    room -= served[i];
  }
  return served;
}

std::vector<int> FitSideColumns(int windowWidth, int shared, const std::vector<SideColumn>& columns) {
  const int viewMost = ViewShare(windowWidth, 3, 5), viewLeast = ViewShare(windowWidth, 2, 5);
  std::vector<std::size_t> all, dragged, fitted;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    all.push_back(i);
    (columns[i].userWidth > 0 ? dragged : fitted).push_back(i);
  }
  // The widths of the columns were none of them dragged: the ones the
  // user did not drag keep theirs whatever the others were dragged to.
  const std::vector<int> unDragged = Share(columns, all, shared - viewMost);
  int othersWidth = 0;
  for (const std::size_t i : fitted) othersWidth += unDragged[i];

  // The dragged columns take their room from the view, each leaving room
  // for the later ones' minimums.
  std::vector<int> widths(columns.size(), 0);
  int taken = 0;
  for (std::size_t k = 0; k < dragged.size(); ++k) {
    const SideColumn& c = columns[dragged[k]];
    const int left = c.windowAtDrag > 0 ? ViewShare(windowWidth, c.viewAtDrag, c.windowAtDrag) : viewMost;
    const int viewKept = std::clamp(left, viewLeast, viewMost);
    int later = 0;
    for (std::size_t j = k + 1; j < dragged.size(); ++j) later += std::max(columns[dragged[j]].minimum, 0);
    const int room = shared - viewKept - taken - othersWidth - later;
    const int width = std::max(std::max(c.minimum, 0), std::min(c.userWidth, room));
    widths[dragged[k]] = width;
    taken += width;
  }

  // What the dragged columns leave of the view's three fifths goes to the
  // others, as far as they want it.
  const std::vector<int> shares = Share(columns, fitted, shared - viewMost - taken);
  for (const std::size_t i : fitted) widths[i] = std::max(unDragged[i], shares[i]);
  return widths;
}
