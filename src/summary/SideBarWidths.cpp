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

}  // namespace

std::vector<int> FitSideColumns(int windowWidth, int shared, const std::vector<SideColumn>& columns) {
  std::vector<int> widths(columns.size(), 0);
  auto minimum = [&](std::size_t i) { return std::max(columns[i].minimum, 0); };

  // The dragged columns first, each leaving room for the others' minimums.
  std::vector<std::size_t> dragged, fitted;
  int othersLeast = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].userWidth > 0) {
      dragged.push_back(i);
    } else {
      fitted.push_back(i);
      othersLeast += minimum(i);
    }
  }
  int taken = 0;
  for (std::size_t k = 0; k < dragged.size(); ++k) {
    const SideColumn& c = columns[dragged[k]];
    const int least = ViewShare(windowWidth, 2, 5), most = ViewShare(windowWidth, 3, 5);
    const int left = c.windowAtDrag > 0 ? ViewShare(windowWidth, c.viewAtDrag, c.windowAtDrag) : most;
    const int viewKept = std::clamp(left, least, most);
    int later = 0;
    for (std::size_t j = k + 1; j < dragged.size(); ++j) later += minimum(dragged[j]);
    const int room = shared - viewKept - taken - othersLeast - later;
    const int width = std::max(minimum(dragged[k]), std::min(c.userWidth, room));
    widths[dragged[k]] = width;
    taken += width;
  }

  // The others share what leaves the view three fifths, each taking no
  // more than it wants and the rest going to the wider wants.
  int room = shared - ViewShare(windowWidth, 3, 5) - taken;
  std::stable_sort(fitted.begin(), fitted.end(),
                   [&](std::size_t a, std::size_t b) { return columns[a].wanted < columns[b].wanted; });
  for (std::size_t k = 0; k < fitted.size(); ++k) {
    const std::size_t i = fitted[k];
    const int share = room / static_cast<int>(fitted.size() - k);
    const int width = std::max(minimum(i), std::min(columns[i].wanted, share));
    widths[i] = width;
    room -= width;
  }
  return widths;
}
