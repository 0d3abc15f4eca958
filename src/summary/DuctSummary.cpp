#include "summary/DuctSummary.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "geometry/util/Csv.h"
#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "model/CJwwDoc.h"
#include "model/CSunpouZokusei.h"
#include "platform/Cp932.h"
#include "summary/DimensionGroups.h"
#include "summary/LoadedTotals.h"
#include "summary/SubtotalRules.h"
#include "summary/SummaryFiles.h"
#include "summary/SummarySources.h"
#include "summary/SummaryText.h"

namespace {

constexpr int kDataRowHeight = 50;
const std::vector<std::string> kPickupHeaders = {"", "名称", "ｻｲｽﾞ", "摘要", "計算", "数量"};
const std::vector<std::string> kSubtotalHeaders = {"", "摘要", "ｻｲｽﾞ", "計算", "数量"};

constexpr const char* kKeywords[] = {"亜鉛鉄板ﾀﾞｸﾄ",       "ｽﾃﾝﾚｽﾀﾞｸﾄ",         "塩ビ被覆ﾀﾞｸﾄ",   "塩ビﾀﾞｸﾄ",
                                     "ｸﾞﾗｽｳｰﾙﾀﾞｸﾄ",        "ﾁｬﾝﾊﾞｰ",            "消音ﾁｬﾝﾊﾞｰ",     "ﾎﾞｯｸｽ",
                                     "消音ﾎﾞｯｸｽ",          "ﾁｬﾝﾊﾞｰ(塗装共)",    "消音ﾁｬﾝﾊﾞｰ(塗装共)", "ﾎﾞｯｸｽ(塗装共)",
                                     "消音ﾎﾞｯｸｽ(塗装共)", "保温",              "塗装"};

/// The brackets that open a plan's name after a heading's total.
constexpr std::string_view kOpeningBrackets[] = {"[", "［", "(", "（", "【"};

/// Whether a category is one of the item-code blocks the subtotals write
/// ("--保温小計[" names 保温).
bool IsItemBlock(std::string_view category) {
  return std::any_of(std::begin(kItemBlocks), std::end(kItemBlocks), [&](const ItemBlock& block) {
    const std::string_view heading = block.heading;
    return heading.substr(2, heading.find("小計[") - 2) == category;
  });
}

/// Whether the rows below a heading of this category are totalled.
bool IsKeyword(std::string_view category) {
  return std::find(std::begin(kKeywords), std::end(kKeywords), category) != std::end(kKeywords);
}

/// The category of a heading, as a load gives it ("--" and its text), as
/// the length bar reads its headings: the words after the dashes before the
/// first "小計" or "合計" ("--保温 小計 [x]--", "--保温合計(x)--"), else
/// before a "計" that a bracket follows ("--保温計【x】") or, for a keyword
/// or an item-code block, that ends them ("--保温 計"), else the words
/// without a plan in square brackets after them ("--保温[x]"), else the
/// whole text after the dashes (the totals' own headings, "--保温"), without
/// the blanks, dashes and rules at its ends (`WithoutHeadingMarks`); "" for
/// none.
std::string HeadingCategory(const std::string& label) {
  if (!label.starts_with("--")) return {};
  std::string_view text = WithoutHeadingMarks(std::string_view(label).substr(2));
  const std::size_t sub = std::min(text.find("小計"), text.find("合計"));
  if (sub != std::string_view::npos) return std::string(WithoutBlanks(text.substr(0, sub)));
  constexpr std::string_view kTotal = "計";
  for (std::size_t at = text.find(kTotal); at != std::string_view::npos; at = text.find(kTotal, at + 1)) {
    const std::string_view before = WithoutBlanks(text.substr(0, at));
    const std::string_view after = WithoutBlanks(text.substr(at + kTotal.size()));
    if (std::any_of(std::begin(kOpeningBrackets), std::end(kOpeningBrackets),
                    [&](std::string_view open) { return after.starts_with(open); }) ||
        (after.empty() && (IsKeyword(before) || IsItemBlock(before))))
      return std::string(before);
  }
  for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"[", "]"}, {"【", "】"}})
    if (text.ends_with(close))
      if (const std::size_t at = text.rfind(open); at != std::string_view::npos && !IsBlankText(text.substr(0, at)))
        text = WithoutBlanks(text.substr(0, at));
  return std::string(text);
}

/// The categories of headings (`HeadingCategory`), each worked out once
/// for a run of the same heading, as a file repeats its headings.
class HeadingCategories {
 public:
  const std::string& Of(const std::string& label) {
    if (label != label_) {
      label_ = label;
      category_ = HeadingCategory(label);
    }
    return category_;
  }

 private:
  /// The last heading looked up and its category ("" of "").
  std::string label_, category_;
};

/// Whether the pen-number table gives a kind this name: a kind block's
/// heading, of a kind that no keyword totals (a fitting's).
bool NamesAKind(const CPenNameWidthNoKikai& pens, const std::string& category) {
  return !category.empty() && std::any_of(pens.Entries().begin(), pens.Entries().end(),
                                          [&](const auto& entry) { return entry.second.Name == category; });
}

}  // namespace

DuctSummary::DuctSummary() {
  WidthTables[0] = {20, 45, 45, 70, 140, 50};
  WidthTables[1] = {20, 110, 100, 80, 50};
  WidthTables[2] = {20, 45, 45, 70, 140};
}

void DuctSummary::ResetTables() {
  for (std::size_t i = 0; i < 2; ++i)
    if (grids_[i].ColumnCount() > 0) WidthTables[i] = grids_[i].ColumnWidths();
  grids_[0].Reset(kPickupHeaders, WidthTables[0]);
  grids_[1].Reset(kSubtotalHeaders, WidthTables[1]);
  grids_[2].Reset(kSubtotalHeaders, WidthTables[2]);
  grids_[0].MarkCalculationAndTotals(4, 5);
  grids_[1].MarkCalculationAndTotals(3, 4);
  grids_[2].MarkCalculationAndTotals(3, 4);
  Edited = 0;
  load_.Reset();
}

std::string DuctSummary::CollectDuctTakeoff(const SummarySources& sources) {
  if (!sources.Complete()) return {};
  SummaryGrid& grid = Grid(kPickupView);
  if (grid.ColumnCount() == 0) ResetTables();
  grid.DeleteDataRows();
  const DimensionGroupQuery query{.group = sources.doc->WriteLayerGroup(),
                                  .layer = sources.doc->WriteLayer(),
                                  .family = SunpouGroupCode::SummaryFamily::Duct,
                                  .byPointCode = true};
  for (const DimensionCodeGroup& group : CollectDimensionGroups(sources.doc->entities, query)) {
    const std::string kind = sources.pens->GetName(group.pointCode);
    const std::string size = PenNameOrNumber(*sources.pens, group.lineCode);
    for (const DimensionTextGroup& texts : group.textGroups) {
      const int r = grid.AppendRow();
      grid.SetText(r, 1, kind);
      grid.SetData(r, 1, group.pointCode);
      grid.SetText(r, 2, size);
      grid.SetData(r, 2, group.lineCode);
      FillPickupCells(grid, r, 3, texts, sources);
    }
  }
  ApplyPresetWidths(grid, WidthTables[0]);
  SortPickupRows(sources);
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    if (sources.pens->GetColorNo(grid.Data(r, 2)) != 0) {
      const std::uint32_t kindColour = sources.Colour(sources.pens->GetColorNo(grid.Data(r, 1)));
      grid.SetBackground(r, 1, kindColour);
      grid.SetBackground(r, 2, kindColour);
    }
    grid.SetBackground(r, 3, sources.SubItemColour(grid.Text(r, 3)));
    grid.SetFormat(r, 4, kCellWordBreak);
    grid.SetRowHeight(r, kDataRowHeight);
  }
  grid.SetText(0, 0, sources.CornerText());
  ViewIndex = kPickupView;
  Edited = 0;
  return sources.Title();
}

void DuctSummary::SortPickupRows(const SummarySources& sources) {
  if (!sources.Complete()) return;
  SummaryGrid& grid = Grid(kPickupView);
  if (grid.ColumnCount() == 0) return;
  grid.SetText(0, 2, std::string(sources.nameMode ? "名称" : "ｻｲｽﾞ") + (SortDescending ? "▽" : "△"));
  std::vector<CTable5> rows;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    rows.emplace_back(grid.Text(r, 1), grid.Text(r, 2), grid.Text(r, 3), grid.Text(r, 4), grid.Text(r, 5),
                      EvaluateQuantityText(grid.Text(r, 5)), grid.Data(r, 1), grid.Data(r, 2));
    rows.back().Descending = SortDescending;
  }
  std::stable_sort(rows.begin(), rows.end());
  int r = grid.FixedRows();
  for (const CTable5& row : rows) {
    for (int c = 1; c <= 4; ++c) grid.SetText(r, c, row.Texts[static_cast<std::size_t>(c - 1)]);
    grid.SetData(r, 1, row.FirstCode);
    grid.SetData(r, 2, row.SecondCode);
    grid.SetText(r, 5, FormatDecimals(row.Value, sources.attributes->Shousuten));
    ++r;
  }
}

void DuctSummary::FlipSortDirection(const SummarySources& sources) {
  SortDescending = SortDescending ? 0 : 1;
  SortPickupRows(sources);
}

void DuctSummary::BuildSubtotals(const SummarySources& sources) {
  if (!sources.Complete()) return;
  const CSunpouZokusei& record = *sources.attributes;
  const CPenNameWidthNoKikai& pens = *sources.pens;
  const SummaryGrid& pickup = Grid(kPickupView);
  SummaryGrid& grid = Grid(kSubtotalView);
  if (grid.ColumnCount() == 0) ResetTables();
  SubtotalRows.clear();
  grid.DeleteDataRows();
  int unknownSizes = 0;
  for (int r = pickup.FixedRows(); r < pickup.RowCount(); ++r) {
    const std::uint32_t kind = pickup.Data(r, 1), size = pickup.Data(r, 2);
    if (!pens.Find(size)) ++unknownSizes;
    SubtotalRows.emplace_back(pens.FormatText(kind, "[", "]"), PenKeyText(pens, size), pickup.Text(r, 3),
                              pickup.Text(r, 4), pickup.Text(r, 5), EvaluateQuantityText(pickup.Text(r, 5)), kind,
                              size);
  }
  meStringArray sizes, itemCodes;
  std::vector<std::string> kinds;
  for (const CTable5& row : SubtotalRows) {
    AddDistinct(sizes, row.Texts[1]);
    // A row without a sub-item has no item code: it belongs to no item block.
    if (const std::string code = LastChar(row.Texts[2]); !code.empty()) AddDistinct(itemCodes, code);
    if (std::find(kinds.begin(), kinds.end(), row.Texts[0]) == kinds.end()) kinds.push_back(row.Texts[0]);
  }
  SortDistinct(sizes);
  SortDistinct(itemCodes);
  const std::vector<PlaceGroup> groups = SubtotalPlaceGroups(record.SumWay != 0);
  const std::string fileTag = PathForDisplay(sources.drawingFileStem) + "]--";

  auto addRow = [&](const std::string& label, std::uint32_t labelData, std::uint32_t size,
                    const JoinedQuantities& joined) {
    const int r = grid.AppendRow();
    grid.SetText(r, 1, label);
    grid.SetData(r, 1, labelData);
    grid.SetText(r, 2, PenNameOrNumber(pens, size));
    grid.SetData(r, 2, size);
    grid.SetText(r, 3, joined.text);
    grid.SetText(r, 4, FormatDecimals(joined.Sum(), record.Shousuten));
    grid.SetBackground(r, 2, pens.Find(size) ? sources.Colour(pens.GetColorNo(size)) : 0x00FFFFFFu);
  };

  for (const std::string& kindText : kinds) {
    std::uint32_t blockKind = 0;
    for (const CTable5& row : SubtotalRows)
      if (row.Texts[0] == kindText) blockKind = row.FirstCode;
    WithHeading(grid, "--" + pens.GetName(blockKind) + "小計[" + fileTag, [&] {
      for (const PlaceGroup& group : groups) {
        std::string remembered;
        for (const CTable5& row : SubtotalRows) {
          const std::uint32_t rk = row.FirstCode, rs = row.SecondCode;
          if (rs <= kLowestCode || rs >= kHighestCode || row.Texts[0] != kindText) continue;
          JoinedQuantities joined;
          for (const CTable5& other : SubtotalRows)
            if (other.FirstCode == rk && other.SecondCode == rs && InPlaceGroup(FirstChar(other.Texts[2]), group))
              joined.Add(other.Value, record.Shousuten);
          const std::string key = row.Texts[0] + row.Texts[1] + group.letters + joined.text;
          if (key == remembered) continue;
          remembered = key;
          if (!joined.text.empty()) addRow(group.label, rk, rs, joined);
        }
      }
    });
  }

  std::vector<std::uint32_t> sizeCodes;
  for (const std::string& size : sizes) sizeCodes.push_back(PenOfKeyText(pens, size));
  AppendItemBlocks(grid, itemCodes, fileTag, [&](const ItemBlock&, const std::string& code) {
    for (const std::uint32_t rs : sizeCodes) {
      const std::string sizeText = PenKeyText(pens, rs);
      JoinedQuantities joined;
      for (const CTable5& row : SubtotalRows)
        if (row.Texts[1] == sizeText && LastChar(row.Texts[2]) == code) joined.Add(row.Value, record.Shousuten);
      if (!joined.text.empty()) addRow(code + "." + sources.subItems->GetItemName(code) + " 計", 0, rs, joined);
    }
  });
  grid.SetText(0, 0, sources.CornerText());
  ViewIndex = kSubtotalView;
  Totals = 0;
  ReportPensTheTableLacks("【ダクト付属集計】", unknownSizes);
}

std::optional<std::string> DuctSummary::EditedQuantity(int view, int column, std::string_view calculation,
                                                       const SummarySources& sources) const {
  const int calculationColumn = view == kPickupView ? 4 : 3;
  if (column != calculationColumn || view != ViewIndex || !sources.attributes) return std::nullopt;
  return FormatDecimals(EvaluateJoinedCalculation(calculation), sources.attributes->Shousuten);
}

void DuctSummary::CellEdited(int view, int row, int column, const SummarySources& sources) {
  SummaryGrid& grid = Grid(view);
  const std::optional<std::string> quantity = EditedQuantity(view, column, grid.Text(row, column), sources);
  if (!quantity) return;
  grid.SetText(row, column + 1, *quantity);
  Edited = 1;
}

int DuctSummary::WriteSummaryFile(const std::string& path, int view) const {
  return WriteGridFile(path, Grid(view), 4, {1, 2}, view == kPickupView ? 0 : 3);
}

int DuctSummary::ReadSummaryFile(const std::string& path, int view, const CPenNameWidthNoKikai* pens) {
  SummaryGrid& grid = Grid(view);
  if (grid.ColumnCount() == 0) ResetTables();
  const std::string label = SummaryFileLabel(path, 48);
  // Label, kind, size, size code, calculation and quantity; a heading needs
  // its label alone.
  const SummaryLineFields layout{.whole = 7,
                                  .headings = true,
                                  .category =
                                      [pens](std::string_view name) {
                                        return IsKeyword(name) || IsItemBlock(name) ||
                                               (pens && NamesAKind(*pens, std::string(name)));
                                      },
                                  .numbers = {2, 4}};
  // Whether the totals take the rows below the heading read last (one of a
  // keyword), and whether this bar knows its category at all; the last
  // category looked up, as a file's headings repeat theirs.
  bool keyword = false, known = false;
  std::optional<std::string> category;
  HeadingCategories categories;
  return load_.ReadFile(path, layout, [&](const std::vector<std::string>& fields, int line) {
    // A heading's codes and value mean nothing to the totals: a heading is
    // taken whatever it holds there, so that its rows keep their keyword.
    const bool heading = fields[1].starts_with("--");
    double value = 0.0;
    std::uint32_t kind = 0, size = 0;
    if (heading) {
      if (const std::string& read = categories.Of(load_.Section()); read != category) {
        category = read;
        keyword = IsKeyword(*category);
        known = keyword || IsItemBlock(*category) || (pens && NamesAKind(*pens, *category));
      }
    } else if (!known) {
      // Below a heading of no category this bar writes (renamed, mistyped,
      // a row named with "--"): counted nowhere.
      load_.LeaveOut(line, LeftOutLine::UnknownHeading);
      return false;
    } else if (!load_.TakeNumber(line, fields[2], &kind) || !load_.TakeNumber(line, fields[4], &size) ||
               !load_.TakeValue(line, fields[6], &value)) {
      return false;
    }
    const int r = grid.AppendRow();
    grid.SetText(r, 1, fields[1]);
    grid.SetData(r, 1, kind);
    grid.SetText(r, 2, fields[3]);
    grid.SetData(r, 2, size);
    grid.SetText(r, 3, LabelledCalculation(label, fields[5], value));
    if (value != 0.0) grid.SetText(r, 4, fields[6]);
    return !heading && keyword;
  });
}

bool DuctSummary::TotalLoadedRows(const SummarySources& sources) {
  SummaryGrid& grid = Grid(kSubtotalView);
  KeywordLists.clear();
  HeadingCategories categoryOf;
  std::unordered_set<std::string> categories;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
    if (const std::string label = grid.Text(r, 1); label.starts_with("--"))
      if (const std::string& category = categoryOf.Of(label); !category.empty()) categories.insert(category);
  std::vector<std::string> keywords;
  for (const char* keyword : kKeywords)
    if (categories.contains(keyword)) keywords.emplace_back(keyword);
  if (keywords.empty()) {
    MessagePrintf("キーワードを取得できませんでした");
    return false;
  }
  for (const std::string& keyword : keywords) {
    std::vector<CStringTable5>& list = KeywordLists.emplace_back();
    bool inside = false;
    std::string category;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
      const std::string label = LoadedCellText(grid, r, 1);
      if (label.starts_with("--")) {
        category = categoryOf.Of(label);
        inside = false;
        continue;
      }
      if (!inside && category == keyword) inside = true;
      if (!inside) continue;
      const std::uint32_t kind = grid.Data(r, 1), size = grid.Data(r, 2);
      std::string kindName = sources.pens ? sources.pens->GetName(kind) : std::string();
      // A kind this pen table does not name keeps the keyword of its section.
      if (kindName.empty()) kindName = category;
      const std::string quantity = LoadedCellText(grid, r, 4);
      list.emplace_back(kindName, label, LoadedCellText(grid, r, 2), LoadedCellText(grid, r, 3), quantity,
                        EvaluateQuantityText(quantity), kind, size);
      list.back().Descending = SortDescending;
    }
    std::stable_sort(list.begin(), list.end());
  }

  grid.DeleteDataRows();
  for (std::size_t j = 0; j < keywords.size(); ++j) {
    const std::vector<CStringTable5>& list = KeywordLists[j];
    if (list.empty()) continue;
    grid.SetText(grid.AppendRow(), 1, "--" + keywords[j]);
    // A row counts under the heading it stands below, whatever its kind
    // (as the length bar counts its rows): a row moved below another
    // heading by hand, or of a kind this pen table names otherwise.
    std::vector<LoadedTotalRow> rows;
    for (const CStringTable5& row : list)
      rows.push_back({row.Texts[1], row.Texts[2], row.Texts[3], row.Value, row.FirstCode, row.SecondCode, row.FirstCode});
    AppendLoadedTotals(grid, rows, sources, kDataRowHeight);
  }
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) grid.SetFormat(r, 3, kCellWordBreak);
  Totals = 1;
  Edited = 1;
  ViewIndex = kSubtotalView;
  return true;
}

std::pair<std::uint32_t, std::int32_t> DuctSummary::RowCodes(int row, const SummarySources& sources) const {
  return PickupRowCodes(Grid(kPickupView), row, 2, sources);
}

SummaryTableLayout DuctSummary::TableLayout(const SummarySources& sources) const {
  const std::string suffix = ViewIndex == kPickupView ? "(拾い出し集計)" : Totals ? "(合計)" : "(小計)";
  SummaryTableLayout layout = FourColumnTableLayout(ViewIndex == kSubtotalView, suffix, "  ", sources.Names());
  if (ViewIndex == kPickupView) {
    layout.lastColumn = 5;
    layout.widthsMm = {20, 20, 20, 52, 20};
    layout.wraps = {10, 10, 10, 26, 10};
    layout.bandColumns = {1, 2, 3};
  }
  layout.blockNameSuffix = "@@SfigorgFlag@@4";
  return layout;
}
