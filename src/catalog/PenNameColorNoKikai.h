#pragma once
/// The sub-item table: the meaning of the colour numbers of takeoff items.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/SaimokuItem.h"

/// Rows in the order they were added; every lookup scans from the first row
/// and takes the first match, comparing texts exactly.
///
/// The built-in rows are 8 places times 45 items, place-major: row r has
/// colour number 142 + r and base colour number 142 + (r mod 45).  The
/// program's table keeps them for its whole run; "saimoku1.txt" is written
/// from it and read back only to count rows.  A table never saves itself.
class CPenNameColorNoKikai {
 public:
  static constexpr const char* kFileName = "saimoku1.txt";
  static constexpr std::int32_t kFirstColorNo = 142;
  static constexpr int kBuiltinRows = 360;

  /// The 360 built-in rows.
  CPenNameColorNoKikai();
  std::unique_ptr<CPenNameColorNoKikai> Clone() const { return std::make_unique<CPenNameColorNoKikai>(*this); }

  void RemoveAllRows() { rows_.clear(); }
  void AddRow(const std::string& placeCode, const std::string& placeName, const std::string& itemCode,
              const std::string& itemName, std::int32_t colorNo, std::int32_t baseColorNo);
  /// Appends the built-in rows (the table is not cleared first).
  void LoadDefaults();
  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  const std::vector<CSaimokuItem>& Rows() const { return rows_; }
  std::int32_t FirstColorNo() const { return firstColorNo_; }

  /// Colour number of the row whose place code + separator + place name is
  /// `placeText` and item code + separator + item name is `itemText`; -1.
  std::int32_t FindColorNoByTexts(std::string_view placeText, std::string_view itemText,
                                  std::string_view separator) const;
  /// Colour number of the row whose place code + separator + item code is
  /// `codeText`; -1.
  std::int32_t FindColorNoByCodes(std::string_view codeText, std::string_view separator) const;
  /// place code + separator + item code of the row with the colour number; "".
  std::string GetCodeText(std::int32_t colorNo, std::string_view separator) const;
  /// place code + separator + place name of that row; "".
  std::string GetPlaceText(std::int32_t colorNo, std::string_view separator) const;
  /// item code + separator + item name of that row; "".
  std::string GetItemText(std::int32_t colorNo, std::string_view separator) const;
  /// Place name of the first row with the place code; "".
  std::string GetPlaceName(std::string_view placeCode) const;
  /// Item name of the first row with the item code; "".
  std::string GetItemName(std::string_view itemCode) const;
  /// Base colour number of the row with the colour number; -1.
  std::int32_t GetBaseColorNo(std::int32_t colorNo) const;
  /// Fields of row `index`; "" outside 0 to count - 1.
  std::string GetPlaceCodeAt(int index) const;
  std::string GetPlaceNameAt(int index) const;
  std::string GetItemCodeAt(int index) const;
  std::string GetItemNameAt(int index) const;

  /// Writes all rows to "saimoku1.txt" in the settings folder, one line
  /// "place code,place name,item code,item name,colour,base colour" per row
  /// (a field holding a comma or a quote is quoted so that it reads back).
  /// The previous file stays when the write fails; a failure, the settings
  /// folder not made included, is told by ReportUnsavedSettingsFile.
  bool SaveFile() const;
  /// Writes the rows to `path`; false with the reason in `error`, telling
  /// nothing.
  bool SaveFile(const std::string& path, std::string* error = nullptr) const;
  /// The lines SaveFile writes (UTF-8, without line ends).
  std::vector<std::string> FileLines() const;
  /// Replaces the rows by those of "saimoku1.txt" (lines of fewer than 6
  /// fields skipped; codes and names trimmed; numbers read from their
  /// leading digits).  1 when at least one row was added; 0 otherwise: for a
  /// missing or unreadable file (too large, binary) the rows are unchanged,
  /// for a file without a valid line the table is empty.
  int LoadFile();
  int LoadFile(const std::string& path, std::string* error = nullptr);
  /// As LoadFile on the bytes of a file (0, rows unchanged, for binary bytes).
  int ReadBytes(std::string_view bytes, std::string* error = nullptr);

 private:
  const CSaimokuItem* RowOfColor(std::int32_t colorNo) const;
  const CSaimokuItem* RowAt(int index) const;

  std::vector<CSaimokuItem> rows_;
  std::int32_t firstColorNo_ = kFirstColorNo;
};
