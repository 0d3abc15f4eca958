/*
 * Groups the indices of equal key pairs, ordering groups by when their first text, then their
 * second, was first seen.
 */
#include "summary/KeyGroups.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

std::vector<std::vector<std::size_t>> GroupByTwoKeys(
    const std::vector<std::pair<std::string_view, std::string_view>>& keys) {
  // Each text is numbered in the order it first stands; the pairs of
  // numbers then order the groups.
  std::unordered_map<std::string_view, std::size_t> firsts, seconds;
  struct Item {
    std::size_t first, second, index;
  };
  std::vector<Item> items;
  items.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The map's size is read before the insertion, so a new text gets the count of distinct texts
    // before it: b, a, b become 0, 1, 0.
    const std::size_t first = firsts.try_emplace(keys[i].first, firsts.size()).first->second;
    const std::size_t second = seconds.try_emplace(keys[i].second, seconds.size()).first->second;
    items.push_back({first, second, i});
  }
  // std::sort is not stable, so the index breaks ties and keeps each group in input order.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return std::tie(a.first, a.second, a.index) < std::tie(b.first, b.second, b.index);
  });
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Equal pairs are adjacent after the sort, so a change in either number starts a group.
    if (i == 0 || items[i].first != items[i - 1].first || items[i].second != items[i - 1].second) groups.emplace_back();
    groups.back().push_back(items[i].index);
  }
  return groups;
}
