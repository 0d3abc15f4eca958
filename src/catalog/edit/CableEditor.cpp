/*
 * Turns the input of the name dialog and the grid into changes of the edited catalogue copy.
 * ProposeAdd and ValuesOfRow hand values to the dialog, and Add and Edit take them back; SetCell
 * and Import change the copy directly. Each of the four makes its own checks before the one call
 * that changes the copy. The frame's catalogue is only read, to offer components and to filter
 * those of a new entry.
 */
#include "catalog/edit/CableEditor.h"

#include <algorithm>

#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"

namespace {

constexpr const char* kEmptyCableName = "名前が空白は登録できません";

// Packs the chosen slots in their order: {0, 12, 0, 7} gives {12, 7}. Duplicates stay.
std::vector<std::uint16_t> NonZero(const std::array<std::uint16_t, CableNameValues::kComponents>& chosen) {
  std::vector<std::uint16_t> links;
  for (std::uint16_t n : chosen)
    if (n != 0) links.push_back(n);
  return links;
}

}  // namespace

std::optional<CableNameValues> CableEditor::ProposeAdd() {
  const std::uint16_t highest = edited_.GetMaxNo();
  // A highest number of exactly 32000 still passes and can lead to 32001; from 32001 on the add is
  // refused.
  if (highest > kMaxAddableNo) {
    ErrorPrintf("%u は登録できここません", static_cast<unsigned>(highest));
    return std::nullopt;
  }
  // The first number after the highest cable that the add takes: a
  // conduit's or a place's beside it is passed over.
  int number = highest + 1;
  while (number <= CableNameRanges::kMaxNumber && Taken(static_cast<std::uint16_t>(number))) ++number;
  // `number` is an int so that it can reach 65536 and end the loop; a 16-bit counter would wrap to
  // 0 and go on.
  if (number > CableNameRanges::kMaxNumber) {
    ErrorPrintf("%u は登録できここません", static_cast<unsigned>(highest));
    return std::nullopt;
  }
  // Line width, colour and components keep the defaults of CableNameValues.
  CableNameValues values;
  values.number = number;
  values.name = "未設定";
  return values;
}

bool CableEditor::Taken(std::uint16_t number) const {
  return edited_.FindByNo(number) || (conduits_ && conduits_->FindByNo(number));
}

bool CableEditor::Add(const CableNameValues& values) {
  if (values.name.empty()) {
    ErrorPrintf("%s", kEmptyCableName);
    return false;
  }
  // The range is tested before Taken: cast to 16 bits, 65537 would become 1 and the wrong number
  // would be looked up.
  if (values.number < 1 || values.number > CableNameRanges::kMaxNumber ||
      Taken(static_cast<std::uint16_t>(values.number))) {
    ErrorPrintf("番号の重複で登録できません %d", values.number);
    return false;
  }
  // Empty slots and numbers the frame's catalogue does not know are dropped without a message: {5,
  // 0, 7} is stored as {5, 7}, or as {5} if 7 is unknown.
  std::vector<std::uint16_t> links;
  for (std::uint16_t n : values.components)
    if (n != 0 && frame_.FindEntry(n)) links.push_back(n);
  edited_.AddEntry(static_cast<std::uint16_t>(values.number), 3, values.name,
                   static_cast<std::uint16_t>(values.colorNo), static_cast<std::uint16_t>(values.lineWidth), links);
  return true;
}

std::optional<CableNameValues> CableEditor::ValuesOfRow(int row) const {
  if (row < 0 || row >= RowCount()) return std::nullopt;
  const CIndexString& entry = Row(row);
  CableNameValues values;
  values.number = entry.number;
  values.name = entry.name;
  values.lineWidth = entry.lineWidth;
  values.colorNo = entry.colorNo;
  values.numberFixed = true;
  // Non-zero links move up into the next free slot, so links {0, 5, 0, 7} fill slots 0 and 1.
  // Links after the tenth are left out here; Edit puts them back.
  std::size_t slot = 0;
  for (std::uint16_t n : entry.links)
    if (n != 0 && slot < values.components.size()) values.components[slot++] = n;
  return values;
}

bool CableEditor::Edit(int row, const CableNameValues& values) {
  if (row < 0 || row >= RowCount()) return false;
  if (values.name.empty()) {
    ErrorPrintf("%s", kEmptyCableName);
    return false;
  }
  // The entry of the double-clicked row is the one that changes, whatever
  // number the dialog shows.
  const std::uint16_t number = Row(row).number;
  std::vector<std::uint16_t> links = NonZero(values.components);
  // Links beyond the ten the dialog shows stay.
  const std::vector<std::uint16_t>& old = Row(row).links;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (old[i] == 0) continue;
    // Counts non-zero links just as ValuesOfRow does: of twelve, the eleventh and twelfth are
    // appended after the dialog's components. If the two counts differed, links would be lost or
    // doubled.
    if (++shown > static_cast<std::size_t>(CableNameValues::kComponents)) links.push_back(old[i]);
  }
  return edited_.UpdateEntry(number, 3, values.name, static_cast<std::uint16_t>(values.colorNo),
                             static_cast<std::uint16_t>(values.lineWidth), links);
}

bool CableEditor::SetCell(int row, Cell cell, const std::string& text) {
  if (row < 0 || row >= RowCount()) return false;
  // A copy, not a reference, because its fields are passed to UpdateEntry, which changes the entry
  // in the list.
  const CIndexString entry = Row(row);
  std::string name = entry.name;
  int lineWidth = entry.lineWidth;
  int colorNo = entry.colorNo;
  const auto ranged = [&text](int high, int& value) {
    double read = 0.0;
    // The upper bound is exclusive at high + 1 because the value is truncated: with 255 as the
    // limit, 255.9 becomes 255 and 256 is refused. 0.9 is refused as well, since it would become
    // 0.
    if (ReadTypedNumber(text, &read) && read >= 1.0 && read < high + 1.0) {
      value = static_cast<int>(read);
      return true;
    }
    MessagePrintf("%d から %d までの整数を入力してください。", 1, high);
    return false;
  };
  switch (cell) {
    case Cell::Name:
      if (text.empty()) {
        ErrorPrintf("%s", kEmptyCableName);
        return false;
      }
      name = text;
      break;
    case Cell::LineWidth:
      if (!ranged(CableNameRanges::kMaxLineWidth, lineWidth)) return false;
      break;
    case Cell::ColorNo:
      if (!ranged(CableNameRanges::kMaxColorNo, colorNo)) return false;
      break;
  }
  // The entry's own group code is passed on, whereas Edit sets it to 3.
  return edited_.UpdateEntry(entry.number, entry.groupCode, name, static_cast<std::uint16_t>(colorNo),
                             static_cast<std::uint16_t>(lineWidth), entry.links);
}

bool CableEditor::Import(const std::string& path, bool append) {
  std::string error;
  const int read = append ? edited_.MergeFromFile(path, &error) : edited_.LoadFromFile(path, &error);
  if (!read) {
    ErrorPrintf("配線属性ファイルを読み込めませんでした。\n%s", error.c_str());
    return false;
  }
  return true;
}

std::vector<CableComponentChoice> CableEditor::ComponentChoices() const {
  // The empty item's number 0 is the value that marks an unused component slot.
  std::vector<CableComponentChoice> choices{{0, 0, ""}};
  // An entry whose links are all 0 counts as having none; compound entries are not offered as
  // components.
  for (const CIndexString& entry : frame_.Entries())
    if (std::none_of(entry.links.begin(), entry.links.end(), [](std::uint16_t n) { return n != 0; }))
      choices.push_back({entry.number, entry.groupCode, entry.name});
  return choices;
}
