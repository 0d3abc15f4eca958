/*
 * Keeps the values of four print dialogs and applies their rules when a handler is called. Values
 * enter through a constructor, LoadFrom or the public fields, the handlers change them, and the
 * caller reads them back; only StoreTo writes to the drawing. Since the fields are public, pen
 * values can be out of range between calls: RangeError reports that, and StoreTo clamps
 * regardless. Colours come in two byte orders, with red in the high byte for a chosen colour and
 * in the low byte for the drawing's pens.
 */
#include "document/PrintDialogModels.h"

#include <algorithm>
#include <cmath>

#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/PrintScales.h"
#include "geometry/util/ValueText.h"
#include "model/CJwwDoc.h"
#include "platform/Cp932.h"

// --- 印刷範囲 ------------------------------------------------------------------------------------

CSetPrintAreaDlg::CSetPrintAreaDlg(int presetIndex, double originX, double originY,
                                   const std::array<std::string, 6>& texts, double scale)
    : Scale(scale), OriginX(originX), OriginY(originY), PresetIndex(presetIndex), Texts(texts) {}

int CSetPrintAreaDlg::PresetIndexOf(double scale) { return PrintScalePresetIndex(scale); }

// An index outside the presets, kCustom included, gives 1.0 as a mere fallback; the handlers here
// check the range before they use the result.
double CSetPrintAreaDlg::PresetFactor(int index) {
  return index >= 0 && index < kPresetCount ? kPrintScalePresets[index].scale : 1.0;
}

const std::vector<std::string>& CSetPrintAreaDlg::TokenItems() {
  static const std::vector<std::string> items = {"&[日付]", "&[時刻]", "&[ページ番号]", "&[ページ番号]/&[総ページ数]",
                                                 "&[ファイル名]"};
  return items;
}

void CSetPrintAreaDlg::FillScaleList(std::optional<double> customScale) {
  ScaleItems.clear();
  for (const PrintScalePreset& preset : kPrintScalePresets) ScaleItems.emplace_back(preset.text);
  ScaleItems.push_back(customScale ? FormatString("任意倍率 (%f%%)", *customScale * 100.0) : std::string("任意倍率"));
}

void CSetPrintAreaDlg::OnInitDialog() {
  // -1 also stands for the custom scale. This has to come before the range check below, which
  // would turn it into preset 2.
  if (PresetIndex == -1) PresetIndex = kCustom;
  FillScaleList(PresetIndex == kCustom ? std::optional<double>(Scale) : std::nullopt);
  if (PresetIndex < 0 || PresetIndex > kCustom) PresetIndex = 2;
  Selected = PresetIndex;
  // For the custom item the scale given to the constructor stays.
  if (PresetIndex < kCustom) Scale = PresetFactor(PresetIndex);
  OriginText = FormatString("%f, %f", OriginX, OriginY);
}

void CSetPrintAreaDlg::OnScaleSelChange(int index, const std::optional<std::string>& customPercent) {
  if (index >= 0 && index < kPresetCount) {
    Scale = PresetFactor(index);
    Selected = index;
    return;
  }
  if (index != kCustom) return;
  // A cancelled input keeps the item and the scale chosen before.
  if (!customPercent) return;
  // The answer is in percent, the scale a factor: 141.4 becomes 1.414.
  Scale = TypedNumber(*customPercent) / 100.0;
  FillScaleList(Scale);
  Selected = kCustom;
}

void CSetPrintAreaDlg::OnOriginChange(const std::string& text) {
  CValueText value(text);
  OriginX = value.x;
  OriginY = value.y;
  OriginText = value.GetText();
  // One bad coordinate resets both: "12000, 5" gives (0, 0), not (0, 5). The negated comparisons
  // catch NaN too.
  if (!(std::fabs(OriginX) < 10000.0) || !(std::fabs(OriginY) < 10000.0)) OriginX = OriginY = 0.0;
}

void CSetPrintAreaDlg::OnZeroOrigin() {
  OriginText = "0.0, 0.0";
  OriginX = OriginY = 0.0;
}

// --- 印刷 ----------------------------------------------------------------------------------------

CSetPrnBefore::CSetPrnBefore(int colour, int dimensionColourMode, std::uint32_t blackArgb, std::uint32_t monoArgb,
                             bool skipPen9)
    : Colour(colour), DimensionColourMode(dimensionColourMode), BlackArgb(blackArgb), MonoArgb(monoArgb),
      SkipPen9(skipPen9) {}

// Only these two start afresh; the other colour modes keep what the constructor received.
void CSetPrnBefore::OnInitDialog() {
  OutputForm = kVector;
  EditLayersMonochrome = 0;
}

// Unticking clears just its own flag, so all three modes can be off together. The two setters
// below work the same way.
void CSetPrnBefore::SetColour(bool ticked) {
  Colour = ticked ? 1 : 0;
  if (ticked) DimensionColourMode = EditLayersMonochrome = 0;
}

void CSetPrnBefore::SetDimensionColourMode(bool ticked) {
  DimensionColourMode = ticked ? 1 : 0;
  if (ticked) Colour = EditLayersMonochrome = 0;
}

void CSetPrnBefore::SetEditLayersMonochrome(bool ticked) {
  EditLayersMonochrome = ticked ? 1 : 0;
  if (ticked) Colour = DimensionColourMode = 0;
}

// The top byte is replaced whatever it held: 0x00123456 becomes 0xFF123456.
void CSetPrnBefore::SetBlackColour(std::uint32_t rgb) { BlackArgb = 0xFF000000u | (rgb & 0xFFFFFFu); }
void CSetPrnBefore::SetMonoColour(std::uint32_t rgb) { MonoArgb = 0xFF000000u | (rgb & 0xFFFFFFu); }

// --- 印刷時のペン --------------------------------------------------------------------------------

void CSetPrntPenWidthDlg::LoadFrom(const CJwwDoc& doc) {
  for (int i = 0; i < kPens; ++i) {
    // The dialog counts pens from 0 and the drawing from 1, so the drawing's entry 0 is neither
    // read here nor written in StoreTo.
    const auto pen = static_cast<std::size_t>(i + 1);
    // Limited before the cast, as a larger unsigned value would not fit an int.
    Widths[i] = static_cast<int>(std::min<std::uint32_t>(doc.PrintPenWidth[pen], 0x7FFFFFFF));
    // Red sits in the low byte: 0x000080FF loads as red 255, green 128, blue 0.
    const std::uint32_t colour = doc.PrintPenColor[pen];
    Red[i] = static_cast<int>(colour & 0xFF);
    Green[i] = static_cast<int>((colour >> 8) & 0xFF);
    Blue[i] = static_cast<int>((colour >> 16) & 0xFF);
  }
}

bool CSetPrntPenWidthDlg::StoreTo(CJwwDoc& doc) const {
  bool changed = false;
  for (int i = 0; i < kPens; ++i) {
    const auto pen = static_cast<std::size_t>(i + 1);
    // Clamped even if RangeError was not asked: a width of 12000 is stored as 10000.
    const auto width = static_cast<std::uint32_t>(std::clamp(Widths[i], 0, kMaxWidth));
    const std::uint32_t colour = static_cast<std::uint32_t>(std::clamp(Red[i], 0, 255)) |
                                 static_cast<std::uint32_t>(std::clamp(Green[i], 0, 255)) << 8 |
                                 static_cast<std::uint32_t>(std::clamp(Blue[i], 0, 255)) << 16;
    // Must come before the two assignments, which overwrite the old values. The comparison is with
    // the clamped values, so the result tells whether the drawing itself changed.
    changed = changed || doc.PrintPenWidth[pen] != width || doc.PrintPenColor[pen] != colour;
    doc.PrintPenWidth[pen] = width;
    doc.PrintPenColor[pen] = colour;
  }
  return changed;
}

// Halves are rounded away from zero: 25 times 8.5 is 212.5 and becomes 213.
void CSetPrntPenWidthDlg::Multiply(double factor) {
  // Pressed again and again the widths stop growing long before they
  // could overflow; the range check refuses them anyway.
  for (int& width : Widths) width = static_cast<int>(std::clamp(std::round(width * factor), -1e9, 1e9));
}

void CSetPrntPenWidthDlg::Times8_5() { Multiply(8.5); }
void CSetPrntPenWidthDlg::Times10() { Multiply(10.0); }

// The pen counts from 0, and an index outside the list is ignored. Red comes from the high byte
// here, the reverse of LoadFrom: 0xFF8000 gives red 255, green 128, blue 0.
void CSetPrntPenWidthDlg::SetPenColour(int pen, std::uint32_t rgb) {
  if (pen < 0 || pen >= kPens) return;
  Red[pen] = static_cast<int>((rgb >> 16) & 0xFF);
  Green[pen] = static_cast<int>((rgb >> 8) & 0xFF);
  Blue[pen] = static_cast<int>(rgb & 0xFF);
}

std::optional<std::string> CSetPrntPenWidthDlg::RangeError() const {
  const auto message = [](int high) { return FormatString("%d から %d までの整数を入力してください。", 0, high); };
  // Goes pen by pen, width before colours, so a bad colour of the first pen is reported ahead of a
  // bad width of the second.
  for (int i = 0; i < kPens; ++i) {
    if (Widths[i] < 0 || Widths[i] > kMaxWidth) return message(kMaxWidth);
    for (int part : {Red[i], Green[i], Blue[i]})
      if (part < 0 || part > 255) return message(255);
  }
  return std::nullopt;
}

// --- 印刷ファイル　リスト ------------------------------------------------------------------------

std::vector<std::string> CFileSelectDlg::ListItems() const {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < Paths.size(); ++i)
    items.push_back(FormatString("[%03d] %s", static_cast<int>(i + 1), PathForDisplay(Paths[i]).c_str()));
  return items;
}

void CFileSelectDlg::Add(const std::vector<std::string>& files) { Paths.insert(Paths.end(), files.begin(), files.end()); }

// Takes the rows by value because it sorts them. Duplicates are dropped and rows erased from the
// bottom up, so the row numbers still to come stay valid: rows 2, 0, 2 of A, B, C, D erase C, then
// A, and leave B, D. Rows outside the list are skipped.
void CFileSelectDlg::Remove(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (*it >= 0 && static_cast<std::size_t>(*it) < Paths.size()) Paths.erase(Paths.begin() + *it);
}
