#pragma once
/// A subtotal row of the duct bar (and, as `CStringTable5`, a total row).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CTable5 {
 public:
  /// Copies the fields; the key is texts 1 to 3 joined, formed here once.
  CTable5(std::string text1, std::string text2, std::string text3, std::string text4, std::string text5, double value,
         std::uint32_t firstCode, std::uint32_t secondCode);
  virtual ~CTable5() = default;
  CTable5(const CTable5&) = default;
  CTable5& operator=(const CTable5&) = default;
  std::unique_ptr<CTable5> Clone() const { return std::make_unique<CTable5>(*this); }

  std::array<std::string, 5> Texts;
  double Value = 0.0;
  std::string Key;
  /// Both compared unsigned: the first, then the second.
  std::uint32_t FirstCode = 0;
  std::uint32_t SecondCode = 0;
  std::int32_t Descending = 0;

  bool operator<(const CTable5& other) const;
};
