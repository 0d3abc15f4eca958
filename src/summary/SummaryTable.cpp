/*
 * Draws a summary grid into the document as one block definition and one insertion of it.
 * PlaceSummaryTable has BuildSummaryTable make the definition, then numbers it, stores it and adds
 * the insertion that refers to it by that number. BuildSummaryTable fixes the column sizes over
 * the whole grid first, then works down row by row, wrapping a row's cells before drawing any of
 * them because the tallest one sets the row height. TableWriter puts each text, line, band and
 * marker into the definition, which owns them.
 */
#include "summary/SummaryTable.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "geometry/util/Messages.h"
#include "geometry/util/TextHelpers.h"
#include "geometry/util/TimeStampId.h"
#include "model/BlockNumbers.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataTen.h"
#include "model/CTORMELINDoc.h"
#include "summary/SummaryGrid.h"
#include "summary/SummaryText.h"

namespace {

constexpr double kRowHeightMm = 8.0;
constexpr double kLineHeightMm = 3.5;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// Makes the table's entities in the definition's local millimetres. It holds a reference to the
// definition, which must outlive it.
class TableWriter {
 public:
  TableWriter(CDataList& definition, int group, int layer) : def_(definition), group_(group), layer_(layer) {}

  void Text(const std::string& text, double x, double y, double size) {
    auto moji = std::make_unique<CDataMoji>(text, 0, x, y, size, size, 0.0, 0.0, 0.0);
    Add(std::move(moji));
  }
  void Line(double x1, double y1, double x2, double y2) {
    auto line = std::make_unique<CDataSen>(x1, y1, x2, y2);
    line->penStyle = 1;
    line->penColour = 1;
    line->penWidth = 1;
    Add(std::move(line));
  }
  // The band hangs from y down to y - 1, so it lies inside the row whose top edge is y.
  void Band(double x, double y, double w, std::uint32_t colour) {
    auto solid = std::make_unique<CDataSolid>(CGeoPoint(x, y), CGeoPoint(x + w, y), CGeoPoint(x + w, y - 1),
                                              CGeoPoint(x, y - 1), colour, 10);
    solid->penStyle = 1;
    Add(std::move(solid));
  }
  void Marker(double x, double y) {
    auto point = std::make_unique<CDataTen>();
    point->x = x;
    point->y = y;
    point->penStyle = 9;
    point->penColour = 9;
    Add(std::move(point));
  }

 private:
  // Every entity passes through here, so all of them carry the same layer group and layer as the
  // definition.
  void Add(std::unique_ptr<CData> entity) {
    entity->layerGroup = static_cast<std::uint16_t>(group_);
    entity->layer = static_cast<std::uint16_t>(layer_);
    def_.members.push_back(std::move(entity));
  }
  CDataList& def_;
  int group_;
  int layer_;
};

template <class T>
T EntryFor(const std::vector<T>& list, int column, T fallback) {
  if (list.empty()) return fallback;
  // Column 1 reads entry 0. With widths 20, 20, 72, 20, column 3 gets 72 and column 6 the last
  // entry, 20.
  return list[static_cast<std::size_t>(std::clamp(column - 1, 0, static_cast<int>(list.size()) - 1))];
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether the cell holds one number and nothing else (blanks around it
/// aside): a sign, digits with at most one decimal point, an exponent;
/// full-width forms as well.  On paper such a cell split over two lines
/// reads as two numbers.
bool IsNumberText(std::string_view cell) {
  // After this step full-width digits, signs, points and blanks are plain ASCII, so the scan below
  // can compare single bytes.
  const std::string half = ToHalfWidth(cell);
  std::string_view text = half;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::size_t i = 0;
  // Moves i past a run of digits and returns its length, 0 when there is none.
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - from;
  };
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  // Digits on both sides of the point count together, so "5." and ".5" are numbers while "." and
  // "-" are not.
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // An "e" needs digits after it; "2e" is therefore ordinary text and may wrap.
    if (digits() == 0) return false;
  }
  // Anything left over, as in "3+4" or "12 3", makes the cell a text.
  return i == text.size();
}

/// Width (mm) and wrap width (display columns) of every drawn column: the
/// layout's, except that a column is widened to its longest number, at
/// the layout's millimetres per column, so that no number is split.
struct ColumnSizes {
  std::vector<double> widthsMm;
  std::vector<int> wraps;
};

ColumnSizes SizeColumns(const SummaryGrid& grid, const SummaryTableLayout& layout, int last) {
  ColumnSizes sizes;
  // The lists are indexed by grid column, so entry 0 stays unused; the minimum of 1 keeps the size
  // valid when no column is drawn.
  const auto count = static_cast<std::size_t>(std::max(last + 1, 1));
  sizes.widthsMm.assign(count, 0.0);
  sizes.wraps.assign(count, 0);
  for (int c = 1; c <= last; ++c) {
    const double width = EntryFor(layout.widthsMm, c, 20.0);
    const int wrap = EntryFor(layout.wraps, c, 10);
    int longest = 0;
    // Header rows are measured too, so a number in a heading can widen its column.
    for (int r = 0; r < grid.RowCount(); ++r) {
      const std::string text = grid.Text(r, c);
      if (IsNumberText(text)) longest = std::max(longest, TextColumns(text));
    }
    const auto i = static_cast<std::size_t>(c);
    sizes.widthsMm[i] = width;
    sizes.wraps[i] = wrap;
    // Width 20 mm, wrap 10 and a number of 13 columns give 20 * 13 / 10 = 26 mm and wrap 13. A
    // wrap width of 0 or less is left alone, which also avoids dividing by it.
    if (wrap > 0 && longest > wrap) {
      sizes.widthsMm[i] = width * longest / wrap;
      sizes.wraps[i] = longest;
    }
  }
  return sizes;
}

}  // namespace

SummaryTableLayout FourColumnTableLayout(bool totalWidths, const std::string& suffix, const std::string& bracketed,
                                         const std::pair<std::string, std::string>& names) {
  SummaryTableLayout layout;
  layout.lastColumn = 4;
  // Both variants are 132 mm wide in total and, with the wraps below, give each display column 2
  // mm; keep widths and wraps in step when changing either.
  layout.widthsMm = totalWidths ? std::vector<double>{28, 20, 64, 20} : std::vector<double>{20, 20, 72, 20};
  layout.wraps = totalWidths ? std::vector<int>{14, 10, 32, 10} : std::vector<int>{10, 10, 36, 10};
  layout.bandColumns = {1, 2};
  layout.rightRuleFromColumn = 4;
  layout.markerRowsBelow = 3.0;
  layout.title = "積算数量算出表 " + suffix + " [" + bracketed + "]";
  layout.subtitle = "『" + names.first + "-" + names.second + "』";
  return layout;
}

std::unique_ptr<CDataList> BuildSummaryTable(const SummaryGrid& grid, const SummaryTableLayout& layout, int group,
                                             int layer) {
  auto definition = std::make_unique<CDataList>();
  definition->layerGroup = static_cast<std::uint16_t>(group);
  definition->layer = static_cast<std::uint16_t>(layer);
  TableWriter out(*definition, group, layer);
  out.Text(layout.title, 0.0, layout.titleY, 5.0);
  if (layout.subtitle) out.Text(*layout.subtitle, 0.0, 1.0, 5.0);

  // A grid with fewer columns than the layout draws those it has; with column 0 alone only the
  // title and subtitle appear.
  const int last = std::min(layout.lastColumn, grid.ColumnCount() - 1);
  const ColumnSizes sizes = SizeColumns(grid, layout, last);
  double y = 0.0;
  for (int r = 0; r < grid.RowCount(); ++r) {
    // All cells are wrapped before anything is drawn, since the rules of the first cell already
    // need the height of the whole row.
    std::vector<std::vector<std::string>> lines(static_cast<std::size_t>(std::max(last + 1, 1)));
    std::size_t tallest = 0;
    for (int c = 1; c <= last; ++c) {
      auto& cell = lines[static_cast<std::size_t>(c)];
      WrapTextByColumns(grid.Text(r, c), sizes.wraps[static_cast<std::size_t>(c)], cell);
      tallest = std::max(tallest, cell.size());
    }
    // Two lines fit the basic 8 mm; five lines give 8 + 3.5 * 3 = 18.5 mm.
    const double h = tallest > 2 ? kRowHeightMm + kLineHeightMm * static_cast<double>(tallest - 2) : kRowHeightMm;
    const bool lastRow = r + 1 == grid.RowCount();
    double x = 0.0;
    for (int c = 1; c <= last; ++c) {
      const double w = sizes.widthsMm[static_cast<std::size_t>(c)];
      const auto& cell = lines[static_cast<std::size_t>(c)];
      // Lines start 1 mm in from the left, the first 4 mm below the row's top and each next one
      // 3.5 mm lower.
      for (std::size_t k = 0; k < cell.size(); ++k)
        out.Text(cell[k], x + 1.0, y - 4.0 - kLineHeightMm * static_cast<double>(k), kLineHeightMm);
      if (r >= layout.bandFromRow &&
          std::find(layout.bandColumns.begin(), layout.bandColumns.end(), c) != layout.bandColumns.end()) {
        const SummaryCell* source = grid.Cell(r, c);
        // Only the three colour bytes are kept. A cell without a background, or with colour 0,
        // gets a white band.
        std::uint32_t colour = source && source->background ? *source->background & 0x00FFFFFFu : kWhite;
        if (colour == 0) colour = kWhite;
        out.Band(x, y, w, colour);
      }
      // An override replaces the whole set, so it also decides about the right rule and the marker
      // that goes with it.
      SummaryCellRules rules;
      rules.right = c >= layout.rightRuleFromColumn || c == last;
      if (layout.rulesOverride)
        if (auto special = layout.rulesOverride(r, c)) rules = *special;
      if (rules.top) out.Line(x, y, x + w, y);
      if (rules.left) out.Line(x, y - h, x, y);
      if (rules.bottom) out.Line(x + w, y - h, x, y - h);
      if (rules.right) {
        out.Line(x + w, y, x + w, y - h);
        // The marker stands half a column width beyond the right rule: a 20 mm column at x = 112
        // ends at 132 and has its marker at 142.
        out.Marker(x + 1.5 * w, y);
      }
      // Here y is still the top of the last row. With 3 row heights of 8 mm the markers stand 24
      // mm below it, one at the left edge of each drawn column.
      if (lastRow) out.Marker(x, y - layout.markerRowsBelow * h);
      x += w;
    }
    y -= h;
  }
  return definition;
}

int PlaceSummaryTable(CTORMELINDoc& doc, const SummaryGrid& grid, const SummaryTableLayout& layout, double x, double y,
                      double factor) {
  if (grid.RowCount() <= 1) return 0;
  const int group = doc.WriteLayerGroup();
  const int layer = doc.WriteLayer();
  std::unique_ptr<CDataList> definition = BuildSummaryTable(grid, layout, group, layer);
  // The number is settled before the definition is stored, as the block name, the definition and
  // the insertion all use it.
  const std::uint32_t number =
      std::max(static_cast<std::uint32_t>(doc.blocks.size()), NextFreeBlockNumber(doc.blocks));
  definition->blockNumber = number;
  definition->name = FormatString("集計%s(%u)", MakeTimeStampId().c_str(), number) + layout.blockNameSuffix;
  definition->drawnFlag = 1;
  definition->timeStamp = static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());

  auto insertion = std::make_unique<CDataBlock>();
  insertion->insertX = x;
  insertion->insertY = y;
  // A factor that is zero, negative or not a number becomes 1.
  insertion->scaleX = insertion->scaleY = factor > 0.0 ? factor : 1.0;
  insertion->angle = 0.0;
  insertion->blockNumber = number;
  insertion->layerGroup = static_cast<std::uint16_t>(group);
  insertion->layer = static_cast<std::uint16_t>(layer);

  // Opened only once the table is built, so the scope covers just the changes to the document.
  CTORMELINDoc::EditScope edit(doc);
  doc.ClearSelection();
  // The definition has to be in the block list before the insertion's extent is computed from that
  // list below.
  doc.blocks.push_back(std::move(definition));
  CData* placed = doc.AddEntity(std::move(insertion), 0.0, 0.0, 0.0);
  // When the insertion is refused, the definition is taken out again; this relies on its still
  // being the last block.
  if (!placed) {
    doc.blocks.pop_back();
    return 0;
  }
  placed->ComputeExtent(doc.blocks, nullptr);
  doc.ComputeExtent();
  return 1;
}
