/*
 * Sorts rows into subtotal groups by place and item code, and gives pen numbers text keys that can
 * be read back. AppendItemBlocks passes each block through WithHeading, which adds the heading
 * only once rows have appeared. PenKeyText and PenOfKeyText depend on each other's format, so they
 * must change together.
 */
#include "summary/SubtotalRules.h"

#include <charconv>

#include "catalog/PenNameWidthNoKikai.h"
#include "geometry/util/Messages.h"
#include "summary/SummaryGrid.h"
#include "summary/SummaryText.h"

const ItemBlock kItemBlocks[4] = {
    {"--保温小計[", "abcdefghABCDEFGHIJKLMNOPｷｸｹｺｻｼ"},
    {"--塗装小計[", "ｶｷｸｹｺ"},
    {"--防錆小計[", "34"},
    {"--掘削長小計[", "125678"},
};

std::vector<PlaceGroup> SubtotalPlaceGroups(bool fIndoor) {
  StatusPrintf(fIndoor ? "作業場所[F.屋上・外壁]を屋内一般として集計(設定ボタンで変更できます)"
                       : "作業場所[F.屋上・外壁]を屋外架空として集計(設定ボタンで変更できます)");
  std::vector<PlaceGroup> groups = {{"ABC", "機械室･便所"},
                                    {fIndoor ? "DEF" : "DE", "一般"},
                                    {"G", "屋外土中"},
                                    {fIndoor ? "H" : "FH", "屋外架空"}};
  // The letters show where F was counted: with fIndoor the second label becomes "DEF.一般 計". The
  // group without letters is added after this loop, or its label would gain a leading ".".
  for (PlaceGroup& group : groups) group.label = group.letters + "." + group.label + " 計";
  groups.push_back({"", "摘要なし 計"});
  return groups;
}

bool InPlaceGroup(std::string_view place, const PlaceGroup& group) {
  if (group.letters.empty()) return place.empty();
  // find locates an empty text at position 0, so without the first test a row lacking a place
  // would match each lettered group.
  return !place.empty() && group.letters.find(place) != std::string::npos;
}

void AddDistinct(meStringArray& list, const std::string& text) {
  if (list.FindContaining(text) < 0) list.push_back(text);
}

void SortDistinct(meStringArray& list) {
  for (bool swapped = true; swapped && list.size() > 1;) {
    swapped = false;
    // The swap stands left of ||, so it still runs after an earlier swap in the pass.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) swapped = list.SwapIfGreater(i) || swapped;
  }
}

void JoinedQuantities::Add(double value, std::string_view decimalsSetting) {
  if (!text.empty()) text += "+";
  text += FormatDecimals(value, decimalsSetting);
  // The sum takes the value itself, not its formatted text.
  sum_.Add(value);
}

void WithHeading(SummaryGrid& grid, const std::string& heading, const std::function<void()>& addRows) {
  const int start = grid.RowCount();
  addRows();
  if (grid.RowCount() == start) return;
  // Inserting moves the new rows down by one, so row indexes noted inside addRows are out of date
  // afterwards.
  grid.InsertRow(start);
  grid.SetText(start, 1, heading);
}

void AppendItemBlocks(SummaryGrid& grid, const meStringArray& itemCodes, const std::string& headingEnd,
                      const std::function<void(const ItemBlock& block, const std::string& code)>& addRows) {
  for (const ItemBlock& block : kItemBlocks)
    WithHeading(grid, block.heading + headingEnd, [&] {
      for (const std::string& code : itemCodes)
        if (block.letters.find(code) != std::string_view::npos) addRows(block, code);
    });
}

std::string PenNameOrNumber(const CPenNameWidthNoKikai& pens, std::uint32_t pen) {
  return pens.Find(pen) ? pens.GetName(pen) : std::to_string(pen);
}

std::string PenKeyText(const CPenNameWidthNoKikai& pens, std::uint32_t pen) {
  return pens.Find(pen) ? pens.FormatText(pen, "[", "]") : "[" + std::to_string(pen) + "]" + std::to_string(pen);
}

std::uint32_t PenOfKeyText(const CPenNameWidthNoKikai& pens, const std::string& text) {
  if (const std::uint32_t pen = pens.FindNoByText(text, "[", "]"); pen != 0) return pen;
  // "[n]n" of a number the table lacks.
  if (!text.starts_with("[")) return 0;
  std::uint32_t pen = 0;
  const char* first = text.data() + 1;
  const char* last = text.data() + text.size();
  // Digits too large for 32 bits set error, and the text then counts as no key.
  const auto [end, error] = std::from_chars(first, last, pen);
  if (error != std::errc() || end == last || *end != ']') return 0;
  // Both digit runs must match as text: "[7]7" gives 7, "[7]07" gives 0.
  return std::string_view(end + 1, last) == std::string_view(first, end) && !pens.Find(pen) ? pen : 0;
}

bool ReportPensTheTableLacks(const char* barTag, int rows) {
  if (rows <= 0) return false;
  StatusPrintf("%sペン番号表にない番号の行 %d 行を番号のまま集計しました", barTag, rows);
  return true;
}
