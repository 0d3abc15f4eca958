// The grouping of the bars' totals by two texts.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "summary/KeyGroups.h"

namespace {

using Keys = std::vector<std::pair<std::string_view, std::string_view>>;
using Groups = std::vector<std::vector<std::size_t>>;

// The order the totals have always listed: every first text in the order
// it first stands, and under it every second text in the order that text
// first stands anywhere (not under that first text), each group's rows in
// their order.
TEST(KeyGroups, GroupsStandInTheOrderOfNestedLoopsOverTheTextsAsTheyFirstStand) {
  const struct {
    const char* what;
    Keys keys;
    Groups groups;
  } cases[] = {
      {"none", {}, {}},
      {"one pair repeated", {{"a", "1"}, {"a", "1"}, {"a", "1"}}, {{0, 1, 2}}},
      {"a second text first met under another first text",
       {{"b", "2"}, {"a", "1"}, {"b", "1"}, {"a", "2"}, {"b", "2"}},
       {{0, 4}, {2}, {3}, {1}}},
      {"empty texts are texts", {{"", "x"}, {"a", ""}, {"", ""}, {"a", "x"}}, {{0}, {2}, {3}, {1}}},
      {"the second text alone does not group", {{"a", "1"}, {"b", "1"}, {"a", "1"}}, {{0, 2}, {1}}},
  };
  for (const auto& c : cases) EXPECT_EQ(GroupByTwoKeys(c.keys), c.groups) << c.what;
}

}  // namespace
