/*
 * Splits the sub-item table into two pick lists and joins one pick from each back into a colour
 * number. Fill has to run before a selection can find an entry. Texts are the link in both
 * directions, so every lookup must use the same separator.
 */
#include "toolbars/SubItemLists.h"

#include "catalog/PenNameColorNoKikai.h"
#include "model/CSunpouZokusei.h"

namespace {
constexpr const char* kSeparator = ".";
}

void SubItemLists::Fill(const CPenNameColorNoKikai& table) {
  Detail.Clear();
  WorkForm.Clear();
  for (int row = 0; row < table.GetRowCount(); ++row) {
    const std::string place = table.GetPlaceCodeAt(row) + kSeparator + table.GetPlaceNameAt(row);
    if (Detail.FindExact(place) < 0) Detail.Add(place);
    const std::string item = table.GetItemCodeAt(row) + kSeparator + table.GetItemNameAt(row);
    if (WorkForm.FindExact(item) < 0) WorkForm.Add(item);
  }
}

void SubItemLists::SelectWorkForm(const CPenNameColorNoKikai& table, int colorNo) {
  const std::string place = table.GetPlaceText(colorNo, kSeparator);
  const std::string item = table.GetItemText(colorNo, kSeparator);
  Detail.Select(Detail.FindPrefix(place));
  WorkForm.Select(WorkForm.FindPrefix(item));
  // Goes from the number to its texts and back to a number, the same text lookup that ApplyTo
  // uses.
  Swatch = table.GetBaseColorNo(table.FindColorNoByTexts(place, item, kSeparator));
}

bool SubItemLists::ApplyTo(const CPenNameColorNoKikai& table, CSunpouZokusei& record) {
  if (Detail.Selected() < 0 || WorkForm.Selected() < 0) return false;
  const std::int32_t colorNo = table.FindColorNoByTexts(Detail.SelectedText(), WorkForm.SelectedText(), kSeparator);
  const std::int32_t base = table.GetBaseColorNo(colorNo);
  // The line break belongs to the value in memory; the settings writer drops it.
  record.SenColorNo = std::to_string(base) + "\n";
  record.SenColorIndex = static_cast<std::uint16_t>(colorNo);
  Swatch = base;
  return true;
}
