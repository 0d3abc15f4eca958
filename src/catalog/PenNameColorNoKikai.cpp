/*
 * Maps colour numbers to pairs of place and item, and back, by scanning a vector of rows. The
 * constructor fills the table with the product of the built-in places and items. The text getters
 * find a row by colour or index and join or return its fields, while the finders compare a joined
 * text with the rows. Saving turns the rows into lines through FileLines; loading passes through
 * ReadBytes, which replaces the rows, whereas LoadDefaults and AddRow append.
 */
#include "catalog/PenNameColorNoKikai.h"

#include "catalog/BuiltinTables.h"
#include "catalog/TextFile.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Csv.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Settings.h"
#include "geometry/util/TextHelpers.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"

namespace {

std::string Join(std::string_view a, std::string_view separator, std::string_view b) {
  std::string out(a);
  out += separator;
  out += b;
  return out;
}

// Tells whether text equals what Join would build, without building it for each row. The length is
// compared first, which also keeps the substr positions within the text; substr throws when its
// start lies past the end.
bool Joins(std::string_view text, const std::string& a, std::string_view separator, const std::string& b) {
  return text.size() == a.size() + separator.size() + b.size() && text.substr(0, a.size()) == a &&
         text.substr(a.size(), separator.size()) == separator && text.substr(a.size() + separator.size()) == b;
}

}  // namespace

CPenNameColorNoKikai::CPenNameColorNoKikai() { LoadDefaults(); }

void CPenNameColorNoKikai::AddRow(const std::string& placeCode, const std::string& placeName,
                                  const std::string& itemCode, const std::string& itemName, std::int32_t colorNo,
                                  std::int32_t baseColorNo) {
  rows_.push_back(CSaimokuItem{placeCode, placeName, itemCode, itemName, colorNo, baseColorNo});
}

void CPenNameColorNoKikai::LoadDefaults() {
  const auto items = static_cast<std::int32_t>(catalog::builtin::kSaimokuItemsCount);
  for (std::size_t p = 0; p < catalog::builtin::kSaimokuPlacesCount; ++p) {
    for (std::size_t i = 0; i < catalog::builtin::kSaimokuItemsCount; ++i) {
      const auto& place = catalog::builtin::kSaimokuPlaces[p];
      const auto& item = catalog::builtin::kSaimokuItems[i];
      // Rows run through all items of one place before the next place. With 45 items, p = 1 and i
      // = 2 give row 47, so colour number 142 + 47 = 189 and base colour number 142 + 2 = 144. The
      // base number thus depends on the item alone and is shared by all places.
      auto row = static_cast<std::int32_t>(p) * items + static_cast<std::int32_t>(i);
      AddRow(place.code, place.name, item.code, item.name, kFirstColorNo + row,
             kFirstColorNo + static_cast<std::int32_t>(i));
    }
  }
}

// Both texts must match in the same row; a place from one row and an item from another give -1.
std::int32_t CPenNameColorNoKikai::FindColorNoByTexts(std::string_view placeText, std::string_view itemText,
                                                      std::string_view separator) const {
  for (const auto& r : rows_)
    if (Joins(placeText, r.PlaceCode, separator, r.PlaceName) && Joins(itemText, r.ItemCode, separator, r.ItemName))
      return r.ColorNo;
  return -1;
}

std::int32_t CPenNameColorNoKikai::FindColorNoByCodes(std::string_view codeText, std::string_view separator) const {
  for (const auto& r : rows_)
    if (Joins(codeText, r.PlaceCode, separator, r.ItemCode)) return r.ColorNo;
  return -1;
}

// The pointer refers into rows_, so it must not be kept across a call that adds, clears or loads
// rows.
const CSaimokuItem* CPenNameColorNoKikai::RowOfColor(std::int32_t colorNo) const {
  for (const auto& r : rows_)
    if (r.ColorNo == colorNo) return &r;
  return nullptr;
}

const CSaimokuItem* CPenNameColorNoKikai::RowAt(int index) const {
  // The range is tested while the index is still signed; converted first, -1 would become a huge
  // position.
  if (index < 0 || index >= GetRowCount()) return nullptr;
  return &rows_[static_cast<std::size_t>(index)];
}

std::string CPenNameColorNoKikai::GetCodeText(std::int32_t colorNo, std::string_view separator) const {
  const CSaimokuItem* r = RowOfColor(colorNo);
  // An unknown colour number gives an empty text, not a lone separator.
  return r ? Join(r->PlaceCode, separator, r->ItemCode) : std::string();
}

std::string CPenNameColorNoKikai::GetPlaceText(std::int32_t colorNo, std::string_view separator) const {
  const CSaimokuItem* r = RowOfColor(colorNo);
  return r ? Join(r->PlaceCode, separator, r->PlaceName) : std::string();
}

std::string CPenNameColorNoKikai::GetItemText(std::int32_t colorNo, std::string_view separator) const {
  const CSaimokuItem* r = RowOfColor(colorNo);
  return r ? Join(r->ItemCode, separator, r->ItemName) : std::string();
}

// A place code occurs once per item in the built-in rows, and the first of them supplies the name.
std::string CPenNameColorNoKikai::GetPlaceName(std::string_view placeCode) const {
  for (const auto& r : rows_)
    if (r.PlaceCode == placeCode) return r.PlaceName;
  return {};
}

std::string CPenNameColorNoKikai::GetItemName(std::string_view itemCode) const {
  for (const auto& r : rows_)
    if (r.ItemCode == itemCode) return r.ItemName;
  return {};
}

std::int32_t CPenNameColorNoKikai::GetBaseColorNo(std::int32_t colorNo) const {
  const CSaimokuItem* r = RowOfColor(colorNo);
  return r ? r->BaseColorNo : -1;
}

std::string CPenNameColorNoKikai::GetPlaceCodeAt(int index) const {
  const CSaimokuItem* r = RowAt(index);
  return r ? r->PlaceCode : std::string();
}

std::string CPenNameColorNoKikai::GetPlaceNameAt(int index) const {
  const CSaimokuItem* r = RowAt(index);
  return r ? r->PlaceName : std::string();
}

std::string CPenNameColorNoKikai::GetItemCodeAt(int index) const {
  const CSaimokuItem* r = RowAt(index);
  return r ? r->ItemCode : std::string();
}

std::string CPenNameColorNoKikai::GetItemNameAt(int index) const {
  const CSaimokuItem* r = RowAt(index);
  return r ? r->ItemName : std::string();
}

bool CPenNameColorNoKikai::SaveFile() const {
  // WriteSettingsFile supplies the path and the place for the reason; the writing itself is left
  // to the overload that takes a path.
  return WriteSettingsFile(kFileName,
                           [this](const std::string& path, std::string* why) { return SaveFile(path, why); });
}

std::vector<std::string> CPenNameColorNoKikai::FileLines() const {
  using catalog::CsvField;
  using catalog::OneLine;
  std::vector<std::string> lines;
  lines.reserve(rows_.size());
  for (const auto& r : rows_) {
    // OneLine is applied before CsvField, so the quoting is decided on the final text. The field
    // order must match the positions f[0] to f[5] that ReadBytes takes.
    lines.push_back(CsvField(OneLine(r.PlaceCode)) + ',' + CsvField(OneLine(r.PlaceName)) + ',' +
                    CsvField(OneLine(r.ItemCode)) + ',' + CsvField(OneLine(r.ItemName)) + ',' +
                    std::to_string(r.ColorNo) + ',' + std::to_string(r.BaseColorNo));
  }
  return lines;
}

bool CPenNameColorNoKikai::SaveFile(const std::string& path, std::string* error) const {
  return catalog::WriteTextLines(path, FileLines(), error);
}

int CPenNameColorNoKikai::LoadFile() {
  std::string path = GetSettingsFilePath(kFileName);
  if (path.empty()) {
    MessagePrintf("CPenNameColorNoKikai GetModuleFilePath 失敗しました\n");
    return 0;
  }
  return LoadFile(path);
}

int CPenNameColorNoKikai::LoadFile(const std::string& path, std::string* error) {
  std::string bytes;
  if (!ReadWholeFile(path, &bytes, error, catalog::kMaxTextFileBytes)) return 0;
  return ReadBytes(bytes, error);
}

int CPenNameColorNoKikai::ReadBytes(std::string_view bytes, std::string* error) {
  std::vector<std::string> lines;
  if (!catalog::SplitTextBytes(bytes, lines, error)) return 0;
  // The old rows are dropped after the bytes have been accepted as text, so a refused file leaves
  // the table as it was.
  rows_.clear();
  std::vector<std::string> f;
  for (const auto& line : lines) {
    SplitCsvLine(line, f);
    if (f.size() < 6) continue;
    // The lookups compare exactly, so a space left around a code or name would keep it from being
    // found. The two number fields are left to the parser.
    for (int i = 0; i < 4; ++i) catalog::TrimSpaces(f[static_cast<std::size_t>(i)]);
    // Fields after the sixth are ignored. Colour numbers are taken as written and not checked for
    // duplicates, so RowOfColor finds the earlier line.
    AddRow(f[0], f[1], f[2], f[3], ParseLeadingInt(f[4]), ParseLeadingInt(f[5]));
  }
  return rows_.empty() ? 0 : 1;
}
