#pragma once
/// The equipment texts: the records of the read-only data file
/// "kikai2.csv" in the data folder beside the program.

#include <string>
#include <vector>

#include "catalog/StringTable1331.h"

/// All records in file order (the record number equals the position), and
/// one copy of the first record of each run of consecutive records whose
/// codes agree in their first 8 characters (a code prefix that comes back
/// later after another one starts a second run).
class CKouudata {
 public:
  static constexpr const char* kFileName = "kikai2.csv";

  /// Reads "kikai2.csv" from the data folder: 1 when it was read; 0 when the
  /// data folder cannot be named or ReadFile gave 0 (with its reason).
  int Load(std::string* error = nullptr);
  /// Appends the records of a file: lines of at least 9 comma-separated
  /// fields, field 1 unused, fields 2 to 9 code, name parts, size
  /// parts and unit; shorter lines are skipped.  Reports "機材文字データを
  /// 読み込み中です.(%d)" on the status line at records 0, 10, 20, ...
  /// 1 when the file was read; 0 when it is missing, unreadable, too large or
  /// binary (nothing appended then), `error` saying why.
  int ReadFile(const std::string& path, std::string* error = nullptr);
  void RemoveAll();

  const std::vector<CStringTable1331>& Records() const { return records_; }
  const std::vector<CStringTable1331>& GroupHeads() const { return heads_; }

 private:
  std::vector<CStringTable1331> records_;
  std::vector<CStringTable1331> heads_;
};
