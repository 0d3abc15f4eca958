#pragma once
/// One numbered catalogue entry: a power source, circuit, cable, place,
/// conduit or work form.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CArchive;

/// A catalogue entry.  Stored in archives as the object class
/// "CIndexString", schema 100.
///
/// `links` lists the component entries of a composite entry, one number per
/// component in the order of its name (a component that occurs twice is
/// listed twice); 0 means no component.
class CIndexString {
 public:
  static constexpr const char* kClassName = "CIndexString";
  static constexpr std::uint16_t kSchema = 100;

  /// Number 0, group 0, empty name, colour number 200, width 15, no links.
  CIndexString() = default;
  CIndexString(std::uint16_t number, std::uint8_t groupCode, std::string name, std::uint16_t colorNo,
               std::uint16_t lineWidth, std::vector<std::uint16_t> links);

  /// A heap copy; the caller owns it.
  std::unique_ptr<CIndexString> Clone() const { return std::make_unique<CIndexString>(*this); }

  std::string GetName() const { return name; }

  /// Appends the non-zero links, in order: how a composite cable is split
  /// into its components.
  void AppendLinks(std::vector<std::uint16_t>& out) const;

  /// The entry body of the archive form: number as 32 bits (the low 16 bits
  /// count when reading), group code, name, colour number, line width, link
  /// count and links.  Loading throws CArchiveException on damaged data.
  void Serialize(CArchive& ar);
  void Store(CArchive& ar) const;
  void Load(CArchive& ar);

  bool operator==(const CIndexString&) const = default;

  std::uint16_t number = 0;     ///< unique within each built-in table
  std::uint8_t groupCode = 0;   ///< class of the entry inside its catalogue
  std::string name;             ///< UTF-8
  std::uint16_t colorNo = 200;  ///< palette index of the display colour
  std::uint16_t lineWidth = 15; ///< display line width
  std::vector<std::uint16_t> links;
};
