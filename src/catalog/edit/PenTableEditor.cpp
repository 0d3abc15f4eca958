/*
 * Shows one number range of a pen table as rows and turns add, insert, edit and import requests
 * into changes of that table. The rows hold only pen numbers, and the entries are looked up in the
 * table, so Refill must follow a change that adds or removes entries. A proposal changes nothing:
 * its values count only once they are passed to Add, which does its own checks. An import replaces
 * the whole table and keeps the merge result for the caller.
 */
#include "catalog/edit/PenTableEditor.h"

#include "geometry/util/Messages.h"

namespace {

constexpr const char* kEmptyPenName = "名前が空白は登録できません";

// Zeros are dropped and the rest move up: {5, 0, 7, 0} is passed on as 5, 7.
std::vector<std::uint32_t> NonZeroLinks(const std::array<std::uint32_t, 4>& links) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t n : links)
    if (n != 0) out.push_back(n);
  return out;
}

}  // namespace

PenTableEditor::PenTableEditor(CPenNameWidthNoKikai& edited, int mode, const CPenNameWidthNoKikai& frameTable)
    : edited_(edited), mode_(mode == 1 ? 1 : 0), frame_(frameTable) {
  Refill();
}

// 20000 lies in neither range, so a pen with that number stays in the table without a row.
bool PenTableEditor::InRange(std::uint32_t number) const {
  return mode_ == 0 ? number <= 19999 : number >= 20001 && number <= 29999;
}

void PenTableEditor::Refill() {
  rows_.clear();
  for (const auto& [number, entry] : edited_.Entries())
    if (InRange(number)) rows_.push_back(number);
  // The selection is a row index, not a number: it survives while that row exists, even if another
  // pen now stands there.
  if (selected_ >= RowCount()) selected_ = -1;
}

int PenTableEditor::RowOfNumber(std::uint32_t number) const {
  for (int r = 0; r < RowCount(); ++r)
    if (NumberOfRow(r) == number) return r;
  return -1;
}

PenNameValues PenTableEditor::ProposeAdd() const {
  const std::uint32_t highest =
      mode_ == 0 ? edited_.FindMaxNoBetween(9999, 20000) : edited_.FindMaxNoBetween(20000, 30000);
  PenNameValues values;
  values.number = highest == 0 ? 1 : highest + 1;
  return values;
}

std::optional<PenNameValues> PenTableEditor::ProposeInsert() const {
  if (selected_ < 0) {
    MessagePrintf("%s", "行が選択されていません。\n選択行の番号の次に挿入します。");
    return std::nullopt;
  }
  const std::uint32_t h = NumberOfRow(selected_);
  // 0 means no next row and can never equal h + 1. With rows 10001, 10002 and 10005, inserting
  // after the first is refused, after the second it proposes 10003.
  const std::uint32_t g = selected_ + 1 < RowCount() ? NumberOfRow(selected_ + 1) : 0;
  if (g == h + 1) {
    MessagePrintf("(%u)は連番のため挿入できません\n選択行の番号の次に挿入します。", h + 1);
    return std::nullopt;
  }
  PenNameValues values;
  values.number = h + 1;
  return values;
}

bool PenTableEditor::Add(const PenNameValues& values) {
  if (values.name.empty()) {
    ErrorPrintf("%s", kEmptyPenName);
    return false;
  }
  if (edited_.Find(values.number)) {
    ErrorPrintf("番号の重複で登録できません %u", values.number);
    return false;
  }
  edited_.Insert(values.number, values.name, static_cast<std::uint16_t>(values.width),
                 static_cast<std::uint16_t>(values.colorNo), NonZeroLinks(values.links));
  // The new row can be found only after the refill. A number outside the mode's range is stored
  // but leaves nothing selected.
  Refill();
  selected_ = RowOfNumber(values.number);
  return true;
}

std::optional<PenNameValues> PenTableEditor::ValuesOfRow(int row) const {
  if (row < 0 || row >= RowCount()) return std::nullopt;
  const CWidthNo& entry = EntryOfRow(row);
  PenNameValues values;
  values.number = NumberOfRow(row);
  values.name = entry.Name;
  values.width = entry.Width;
  values.colorNo = entry.ColorNo;
  for (std::size_t i = 0; i < values.links.size() && i < entry.Links.size(); ++i) values.links[i] = entry.Links[i];
  return values;
}

bool PenTableEditor::Edit(int row, const PenNameValues& values) {
  if (row < 0 || row >= RowCount()) return false;
  if (values.name.empty()) {
    ErrorPrintf("%s", kEmptyPenName);
    return false;
  }
  // The entry keeps the row's number and values.number is ignored, so the rows need no refill.
  edited_.UpdateEntry(NumberOfRow(row), values.name, static_cast<std::uint16_t>(values.width),
                      static_cast<std::uint16_t>(values.colorNo), NonZeroLinks(values.links));
  selected_ = row;
  return true;
}

void PenTableEditor::ImportMemo(const std::string& memo) {
  CPenNameWidthNoKikai drawing;
  drawing.FromText(memo);
  CPenNameWidthNoKikai merged;
  merge_ = merged.MergeByName(drawing);
  // edited_ is a reference, so this overwrites the caller's table.
  edited_ = merged;
  Refill();
}

bool PenTableEditor::ImportFile(const std::string& path, const DrawingMemoReader& readMemo) {
  std::string memo;
  std::string error;
  // Calling an empty std::function would throw, so it is tested first; the box then shows no
  // reason.
  if (!readMemo || !readMemo(path, memo, error)) {
    ErrorPrintf("図面を読み込めませんでした。\n%s", error.c_str());
    return false;
  }
  ImportMemo(memo);
  return true;
}

std::vector<std::pair<std::uint32_t, std::string>> PenTableEditor::LinkChoices() const {
  std::vector<std::pair<std::uint32_t, std::string>> choices{{0, ""}};
  for (const auto& [number, entry] : frame_.Entries()) choices.emplace_back(number, entry.Name);
  return choices;
}
