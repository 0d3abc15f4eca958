#pragma once
/// The grouping of the bars' totals: rows gathered by two texts (a label
/// and a size, a name and its 適用) in the order the totals list them.

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

/// The indices of `keys` gathered into one group per pair of texts that
/// stands, in the order two nested loops meet them that run over the first
/// texts and, inside, over the second texts, each in the order it first
/// stands; each group lists its indices in order.  Near n log n, however
/// many texts are distinct.
std::vector<std::vector<std::size_t>> GroupByTwoKeys(
    const std::vector<std::pair<std::string_view, std::string_view>>& keys);
