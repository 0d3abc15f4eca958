#include "summary/SideBarHeights.h"

#include <algorithm>
#include <cstddef>

#include "summary/SideBarWidths.h"

namespace {

/// Gives the bars of `room` up to `wanted` each (see ServeSmallestFirst);
/// returns what is left.
int Fill(std::vector<int>& heights, const std::vector<int>& wanted, int room) {
  std::vector<int> needs;
  for (std::size_t i = 0; i < heights.size(); ++i) needs.push_back(std::max(wanted[i] - heights[i], 0));
  const std::vector<int> served = ServeSmallestFirst(needs, std::vector<int>(needs.size(), 0), room);
  for (std::size_t i = 0; i < heights.size(); ++i) {
    heights[i] += served[i];
    room -= served[i];
  }
  return room;
}

}  // namespace

std::vector<int> FitStackedBars(int height, const std::vector<StackedBar>& bars) {
  std::vector<int> heights, rows, whole;
  int room = height;
  for (const StackedBar& bar : bars) {
    heights.push_back(std::max(bar.minimum, 0));
    rows.push_back(bar.rows);
    whole.push_back(bar.whole);
    room -= heights.back();
  }
  if (room <= 0 || bars.empty()) return heights;
  room = Fill(heights, rows, room);
  room = Fill(heights, whole, room);
  // The rest evenly, the odd pixels to the first bars.
  const int count = static_cast<int>(bars.size()), each = room / count, odd = room % count;
  for (int i = 0; i < count; ++i) heights[static_cast<std::size_t>(i)] += each + (i < odd ? 1 : 0);
  return heights;
}
