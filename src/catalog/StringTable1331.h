#pragma once
/// One equipment record of the equipment texts ("kikai2.csv").

#include <cstdint>
#include <memory>
#include <string>

class CArchive;

/// An equipment or material: its code, name, size and unit as the
/// count, length and area tools write them.  Stored in archives as the
/// object class "CStringTable1331", schema 700.
class CStringTable1331 {
 public:
  static constexpr const char* kClassName = "CStringTable1331";
  static constexpr std::uint16_t kSchema = 700;

  CStringTable1331() = default;
  /// From the eight source texts and the record number; derives the unit
  /// (trailing blanks removed), the name and the size text (the three
  /// parts each followed by a blank, runs of blanks shortened to their
  /// first), their concatenation, and the item number (the leading digits of
  /// code characters 3 to 8).
  CStringTable1331(std::string code, std::string name1, std::string name2, std::string name3, std::string spec1,
                   std::string spec2, std::string spec3, std::string unit, std::int32_t recordNo);

  std::unique_ptr<CStringTable1331> Clone() const { return std::make_unique<CStringTable1331>(*this); }

  /// Eleven texts (code, name parts, size parts, unit, name, size text,
  /// both joined), then the record and item numbers.
  void Serialize(CArchive& ar);

  bool operator==(const CStringTable1331&) const = default;

  /// The first `count` characters of the code (all of it when shorter).
  std::string CodePrefix(std::size_t count = 8) const;

  std::string Code;       ///< characters 1-2 category, 3-8 item number
  std::string Name1, Name2, Name3;
  std::string Spec1, Spec2, Spec3;
  std::string Unit;
  std::string Name;       ///< "part1 part2 part3 " with blanks collapsed
  std::string Spec;       ///< the same of the size parts (Spec1-3)
  std::string NameSpec;   ///< Name + Spec
  std::int32_t RecordNo = 0;  ///< position among the records of the file
  std::int32_t ItemNo = 0;
};
