// Drawing order of the entity list after reading (tens digit of
// DrawOptions[2]): by layer, each layer in its previous order; by colour
// and layer as the bucket sort the order was defined by; reordering again
// changes nothing; pen colours that buckets cannot hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "model/CDataSen.h"
#include "model/CJwwDoc.h"

namespace {

struct Item {
  std::uint32_t id;
  std::uint16_t layer;
  std::uint16_t colour;
};

/// Entities into buckets by key in list order, then bucket 0, 1, ... each
/// in bucket order added at the head of the list.
std::vector<Item> BucketSort(const std::vector<Item>& items, bool byColour) {
  std::vector<std::vector<Item>> buckets(byColour ? 1000 : 256);
  for (const Item& it : items) buckets[byColour ? it.colour : (it.layer & 0xFF)].push_back(it);
  std::deque<Item> list;
  for (const auto& bucket : buckets)
    for (const Item& it : bucket) list.push_front(it);
  return {list.begin(), list.end()};
}

/// Higher layers first, each layer in its previous order.
std::vector<Item> ByLayer(std::vector<Item> items) {
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.layer > b.layer; });
  return items;
}

void Fill(CJwwDoc& doc, const std::vector<Item>& items) {
  doc.entities.clear();
  for (const Item& it : items) {
    auto line = std::make_unique<CDataSen>();
    line->curveNumber = it.id;
    line->layer = it.layer;
    line->penColour = it.colour;
    doc.entities.push_back(std::move(line));
  }
}

std::vector<std::uint32_t> Ids(const CJwwDoc& doc) {
  std::vector<std::uint32_t> ids;
  for (const auto& e : doc.entities) ids.push_back(e->curveNumber);
  return ids;
}

std::vector<std::uint32_t> Ids(const std::vector<Item>& items) {
  std::vector<std::uint32_t> ids;
  for (const Item& it : items) ids.push_back(it.id);
  return ids;
}

TEST(DocOrder, ReorderKeepsTheOrderWithinALayerForEveryTensDigitAndAgainChangesNothing) {
  std::mt19937 random(7);
  std::vector<Item> items;
  for (std::uint32_t id = 0; id < 300; ++id)
    items.push_back({id, static_cast<std::uint16_t>(random() % 16), static_cast<std::uint16_t>(random() % 12)});

  struct Case {
    const char* name;
    std::uint32_t option;
    std::vector<Item> expected;
  } cases[] = {
      {"61 keeps file order", 61, items},
      {"1 by layer", 1, ByLayer(items)},
      {"9 by layer", 9, ByLayer(items)},
      {"12 by colour then layer", 12, BucketSort(BucketSort(items, true), false)},
      {"10 by colour then layer", 10, BucketSort(BucketSort(items, true), false)},
      {"125 tens digit 2 keeps file order", 125, items},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJwwDoc doc;
    Fill(doc, items);
    doc.DrawOptions[2] = c.option;
    doc.ReorderForDrawing();
    EXPECT_EQ(Ids(doc), Ids(c.expected));
    doc.ReorderForDrawing();
    EXPECT_EQ(Ids(doc), Ids(c.expected)) << "again";
  }
}

TEST(DocOrder, ColourThenLayerGivesLayersDescendingAndColoursAscending) {
  CJwwDoc doc;
  Fill(doc, {{0, 1, 5}, {1, 2, 3}, {2, 1, 3}, {3, 2, 5}, {4, 1, 5}});
  doc.DrawOptions[2] = 12;
  doc.ReorderForDrawing();
  EXPECT_EQ(Ids(doc), (std::vector<std::uint32_t>{1, 3, 2, 0, 4}));
}

TEST(DocOrder, PenColoursOf1000AndMoreSortWithoutOverrunAsTheLargestColours) {
  CJwwDoc doc;
  Fill(doc, {{0, 0, 5}, {1, 0, 65535}, {2, 0, 1000}, {3, 0, 999}, {4, 0, 5}});
  doc.DrawOptions[2] = 10;
  doc.ReorderForDrawing();
  EXPECT_EQ(Ids(doc), (std::vector<std::uint32_t>{0, 4, 3, 2, 1}));
}

}  // namespace
