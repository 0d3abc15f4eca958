#pragma once
/// The grouping rules that the length and duct bars' subtotals share: the
/// place groups, the item-code blocks, the distinct-key lists, the joined
/// quantities and the keys of pen numbers the pen-number table lacks.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/util/CompensatedSum.h"
#include "geometry/util/meStringArray.h"

class CPenNameWidthNoKikai;
class SummaryGrid;

struct PlaceGroup {
  /// Place codes of the group; empty for the rows without a sub-item.
  std::string letters;
  /// Column 1 of the group's rows ("ABC.機械室･便所 計").
  std::string label;
};

/// "ABC", "DE(F)", "G", "(F)H" and, last, the rows without a sub-item
/// (counted there once).  With `fIndoor` (the `SumWay` option) place F
/// counts as indoor.  Shows which in the status line.
std::vector<PlaceGroup> SubtotalPlaceGroups(bool fIndoor);

/// Whether a row's place code (first character of its sub-item code text)
/// belongs to the group.
bool InPlaceGroup(std::string_view place, const PlaceGroup& group);

struct ItemBlock {
  const char* heading;
  std::string_view letters;
};
/// Insulation, painting, corrosion-proofing and excavation, in this order.
extern const ItemBlock kItemBlocks[4];

/// Adds the text unless an element already contains it.
void AddDistinct(meStringArray& list, const std::string& text);
/// Bubble-sorts without regard to case until a pass swaps nothing.
void SortDistinct(meStringArray& list);

/// Quantities joined by "+" in a decimals format, and their sum.
struct JoinedQuantities {
  std::string text;
  void Add(double value, std::string_view decimalsSetting);
  double Sum() const { return sum_.Value(); }

 private:
  CompensatedSum sum_;
};

/// Runs `addRows`; when it appended rows to the grid, inserts a heading row
/// (column 1 `heading`) before them.
void WithHeading(SummaryGrid& grid, const std::string& heading, const std::function<void()>& addRows);

/// The four item-code blocks: for each block, each item code of the list
/// that occurs in the block's letters, in list order, `addRows(block,
/// code)` appends its rows; a block with rows gets its heading, the block's
/// prefix followed by `headingEnd`.
void AppendItemBlocks(SummaryGrid& grid, const meStringArray& itemCodes, const std::string& headingEnd,
                      const std::function<void(const ItemBlock& block, const std::string& code)>& addRows);

/// The name of a pen number (a pipe size or a duct size code); the number
/// itself when the pen-number table lacks it.
std::string PenNameOrNumber(const CPenNameWidthNoKikai& pens, std::uint32_t pen);
/// "[n]name" of a pen number, the key its rows are subtotalled under;
/// "[n]n" when the table lacks it, so that such rows keep a key of their
/// own rather than being dropped.
std::string PenKeyText(const CPenNameWidthNoKikai& pens, std::uint32_t pen);
/// The pen number of a `PenKeyText`; 0 when the text is none.
std::uint32_t PenOfKeyText(const CPenNameWidthNoKikai& pens, const std::string& text);
/// Says in the status line, after the bar's tag ("【長さ集計】"), how many
/// rows of pen numbers the table lacks were subtotalled under their
/// number; false (nothing said) when there were none.
bool ReportPensTheTableLacks(const char* barTag, int rows);
