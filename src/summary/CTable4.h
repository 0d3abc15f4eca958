#pragma once
/// A row of the length bar's pick-up sort and subtotals.

#include <cstdint>
#include <memory>
#include <string>

class CTable4 {
 public:
  /// Copies the fields; the key is name followed by size, formed here once.
  CTable4(std::string name, std::string size, std::string spec, double quantity, std::int32_t orderCode);
  virtual ~CTable4() = default;
  CTable4(const CTable4&) = default;
  CTable4& operator=(const CTable4&) = default;
  std::unique_ptr<CTable4> Clone() const { return std::make_unique<CTable4>(*this); }

  std::string Name;
  std::string Size;
  std::string Spec;
  double Quantity = 0.0;
  std::string Key;
  /// The pen number; the sort key.
  std::int32_t OrderCode = 0;
  /// Non-zero: this record orders descending.
  std::int32_t Descending = 0;

  /// By order code, ascending, or descending when the left record's flag
  /// is set.
  bool operator<(const CTable4& other) const;
};
