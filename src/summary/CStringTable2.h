#pragma once
/// A total row of the length bar and a row of the quantity-text bar.

#include <cstdint>
#include <memory>
#include <string>

class CStringTable2 {
 public:
  /// Copies the fields and forms both keys once: name + spec, and the
  /// code in decimal + name + spec.
  CStringTable2(std::string name, std::string spec, std::string calculation, double value, std::int32_t code);
  virtual ~CStringTable2() = default;
  CStringTable2(const CStringTable2&) = default;
  CStringTable2& operator=(const CStringTable2&) = default;
  std::unique_ptr<CStringTable2> Clone() const { return std::make_unique<CStringTable2>(*this); }

  std::string Name;
  std::string Spec;
  std::string Calculation;
  std::string NameSpecKey;
  double Value = 0.0;
  /// The pen or item number; the sort key.
  std::int32_t Code = 0;
  std::string CodeKey;
  std::int32_t Descending = 0;

  bool operator<(const CStringTable2& other) const;
};
