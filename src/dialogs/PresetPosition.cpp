/*
 * Finds where a shown text stands among presets and which preset lies one step away.
 * `PresetPositionOf` tries equal text, then equal value, then a gap between numeric neighbours,
 * then the ends; `Step` turns the result into an index or -1.
 */
#include "dialogs/PresetPosition.h"

#include <algorithm>

#include "geometry/util/Expression.h"

int PresetPosition::Step(int direction, int count) const {
  // For 2.7 in 2, 2.5, 3 `before` is 2: down gives index 2 (3), up gives index 1 (2.5).
  const int target = item >= 0 ? item + direction : (direction > 0 ? before : before - 1);
  return target >= 0 && target < count ? target : -1;
}

PresetPosition PresetPositionOf(const std::vector<std::string>& presets, std::string_view shown, int current) {
  const int count = static_cast<int>(presets.size());
  // Tried first, so that among presets of the same text the current one wins.
  if (current >= 0 && current < count && presets[static_cast<std::size_t>(current)] == shown) return {current, 0};
  for (int i = 0; i < count; ++i)
    if (presets[static_cast<std::size_t>(i)] == shown) return {i, 0};

  double value = 0.0;
  if (!ReadTypedNumber(shown, &value)) return {-1, 0};
  struct Numeric {
    int index;
    double value;
  };
  std::vector<Numeric> numbers;
  for (int i = 0; i < count; ++i) {
    double preset = 0.0;
    // Presets that are no numbers are skipped, so each number keeps its index in the full list.
    if (ReadPlainNumber(presets[static_cast<std::size_t>(i)], &preset)) numbers.push_back({i, preset});
  }
  for (const Numeric& n : numbers)
    if (n.value == value) return {n.index, 0};
  if (numbers.empty()) return {-1, 0};
  for (std::size_t k = 1; k < numbers.size(); ++k) {
    const double a = numbers[k - 1].value, b = numbers[k].value;
    if (std::min(a, b) < value && value < std::max(a, b)) return {-1, numbers[k].index};
  }
  // Beyond every numeric preset: beside the one of the extreme value, after
  // it where the list comes to it, before it where the list starts from it.
  const bool above = value > numbers.front().value;
  // No neighbours enclose the value, so it lies on one side of them all and the first tells which.
  // Below them the comparison is turned round, and `max_element` finds the smallest.
  const auto extreme = std::max_element(numbers.begin(), numbers.end(), [above](const Numeric& a, const Numeric& b) {
    return above ? a.value < b.value : a.value > b.value;
  });
  return {-1, extreme == numbers.begin() ? extreme->index : extreme->index + 1};
}
