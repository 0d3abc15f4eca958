#include "summary/SideBarWidths.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

/// The least width of the view: `numerator` / `denominator` of the
/// window's width, rounded up.
int ViewShare(int windowWidth, std::int64_t numerator, std::int64_t denominator) {
  return static_cast<int>((windowWidth * numerator + denominator - 1) / denominator);
}

/// The widths of the columns `which` sharing `room`, each taking no more
/// than it wants (nor less than its minimum), the narrower wants served
/// first and the rest going to the wider; the others' widths stay 0.
std::vector<int> Share(const std::vector<SideColumn>& columns, std::vector<std::size_t> which, int room) {
  std::vector<int> widths(columns.size(), 0);
  std::stable_sort(which.begin(), which.end(),
                   [&](std::size_t a, std::size_t b) { return columns[a].wanted < columns[b].wanted; });
  for (std::size_t k = 0; k < which.size(); ++k) {
    const std::size_t i = which[k];
    const int share = room / static_cast<int>(which.size() - k);
    const int width = std::max(std::max(columns[i].minimum, 0), std::min(columns[i].wanted, share));
    widths[i] = width;
    room -= width;
  }
  return widths;
}

}  // namespace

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
