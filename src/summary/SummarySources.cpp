/*
 * Turns the program's tables and the drawing's names into what a summary grid shows: colours,
 * titles and calculation cells. Colours and names fall back to white or empty text when their
 * source pointer is null, but FillPickupCells dereferences subItems and attributes directly, so
 * Complete() must hold before it is called. It passes a group's texts through BuildCalculation and
 * writes the resulting text and value side by side. PickupRowCodes goes the other way and looks
 * the codes up from cells already in a row.
 */
#include "summary/SummarySources.h"

#include <cmath>

#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/CompensatedSum.h"
#include "geometry/util/DigitWidth.h"
#include "geometry/util/TextHelpers.h"
#include "model/CJwwDoc.h"
#include "model/CSunpouZokusei.h"
#include "geometry/util/Expression.h"
#include "summary/DimensionGroups.h"
#include "summary/SummaryFiles.h"
#include "summary/SummaryGrid.h"
#include "summary/SummaryText.h"

std::uint32_t SummarySources::Colour(int colourNo) const {
  return palette ? palette->GetColor(colourNo) : 0x00FFFFFFu;
}

std::uint32_t SummarySources::SubItemColour(const std::string& codeText) const {
  // The code text leads to a sub-item number and that to its item's colour number; a missing table
  // or any negative result ends in white.
  const std::int32_t base = subItems ? subItems->GetBaseColorNo(subItems->FindColorNoByCodes(codeText, "-")) : -1;
  return base < 0 ? 0x00FFFFFFu : Colour(base);
}

std::pair<std::string, std::string> SummarySources::Names() const {
  if (!doc) return {};
  // Without the attribute record the names come in the order of a non-zero LGShowWay.
  return GroupLayerNames(*doc, !attributes || attributes->LGShowWay != 0);
}

std::string SummarySources::CornerText() const {
  const auto [first, second] = Names();
  return "－" + first + "－" + second;
}

std::string SummarySources::FileBaseName() const {
  const auto [first, second] = Names();
  return first + "－" + second;
}

std::string SummarySources::Title() const {
  const auto [first, second] = Names();
  return "積算数量算出表 [" + (attributes ? attributes->Tani : std::string()) + "] " + ShownName(first) + "-" +
         ShownName(second);
}

std::pair<std::uint32_t, std::int32_t> PickupRowCodes(const SummaryGrid& grid, int row, int sizeColumn,
                                                      const SummarySources& sources) {
  if (!sources.Complete()) return {0, -1};
  // The lookup takes number and name as one text: data 12 beside the text "VP" is sought as
  // "[12]VP".
  const std::string text = "[" + std::to_string(grid.Data(row, sizeColumn)) + "]" + grid.Text(row, sizeColumn);
  return {sources.pens->FindNoByText(text, "[", "]"),
          sources.subItems->FindColorNoByCodes(grid.Text(row, sizeColumn + 1), "-")};
}

JoinedCalculation BuildCalculation(const std::vector<std::string>& texts, bool splitPlanAndRiser) {
  JoinedCalculation joined;
  std::string plan, riser;
  // The values in the order of the terms written (riser texts after the
  // plan texts when split), so that the calculation reads back as the very
  // sum shown.
  std::vector<double> planValues, riserValues;
  CalculationTerms terms;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string s = DimensionCountedText(texts[i]);
    // The search starts at the second character, so "H2" counts as plan and "2H" as riser.
    const bool isRiser = s.find('H', 1) != std::string::npos;
    // Without the split option riser values join planValues, which keeps the sum in the order of
    // the texts. With it, texts 1, 2H, 3 are summed as 1, 3, 2H, just as they are written.
    const std::string_view term = terms.Term(s, isRiser && splitPlanAndRiser ? &riserValues : &planValues);
    (isRiser ? riser : plan).append(term).append("+");
    joined.text += term;
    if (i + 1 < texts.size()) joined.text += "+";
  }
  // A first term that is a comment stands apart from the heading's.
  if (splitPlanAndRiser) {
    // An empty list also comes here and passes on the bare heading.
    if (plan.empty()) joined.text = CommentsApart("[立上]" + riser);
    else if (riser.empty()) joined.text = CommentsApart("[平面]" + plan);
    else joined.text = CommentsApart("[平面]" + plan + " [立上]" + riser);
  }
  CompensatedSum sum;
  for (const double value : planValues) sum.Add(value);
  for (const double value : riserValues) sum.Add(value);
  // An overflowing or undefined sum is shown as 0.
  joined.value = std::isfinite(sum.Value()) ? sum.Value() : 0.0;
  return joined;
}

void FillPickupCells(SummaryGrid& grid, int row, int codeColumn, const DimensionTextGroup& texts,
                     const SummarySources& sources) {
  grid.SetText(row, codeColumn, sources.subItems->GetCodeText(static_cast<std::int32_t>(texts.textCode), "-"));
  JoinedCalculation calculation = BuildCalculation(texts.texts, sources.attributes->XyzWay != 0);
  grid.SetText(row, codeColumn + 2, FormatDecimals(calculation.value, sources.attributes->Shousuten));
  grid.SetText(row, codeColumn + 1, std::move(calculation.text));
}

void ApplyPresetWidths(SummaryGrid& grid, const std::vector<int>& presets) {
  for (std::size_t c = 0; c < presets.size() && c < grid.ColumnWidths().size(); ++c) {
    // Presets 50, -1, 70 set column 0 only; columns 1 and 2 keep their widths.
    if (presets[c] < 0) break;
    grid.ColumnWidths()[c] = presets[c];
  }
}
