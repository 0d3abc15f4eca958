#pragma once
/// One quantity record of the wiring summary.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/IndexString.h"

class CArchive;

/// A takeoff item (a wiring dimension, or a row of a reloaded wiring
/// summary) classified by five catalogue entries, with up to three quantity
/// texts and their values.
///
/// The field-wise constructor forms four text keys, by which the record
/// lists sort, group and merge:
///   key 1  name, spec, the five entry numbers ("%06u" each), sub-key ("%03d")
///   key 2  key 1 without the sub-key
///   key 3  the numbers of entries 3, 4 and 5
///   key 4  the numbers of entries 3 and 5
/// Copies keep the keys they were given; only the field-wise constructor
/// forms keys, so a record whose texts are replaced keeps its keys.
///
/// The wiring callers put the power source, circuit, cable, conduit and work
/// form in entries 1 to 5; the expanded records of CElDataList hold a
/// material in entries 3 and 4 and a place or work form in entry 5.
class CElData {
 public:
  static constexpr const char* kClassName = "CElData";
  static constexpr std::uint16_t kSchema = 100;

  /// Empty texts and keys, default entries, every number 0.
  CElData() = default;
  /// Copies the fields, forms the keys and evaluates the three quantity
  /// texts as `EvaluateQuantityText` does (an empty or invalid text gives
  /// 0).
  CElData(std::int32_t sourceIndex, std::string name, std::string spec, CIndexString entry1, CIndexString entry2,
          CIndexString entry3, CIndexString entry4, CIndexString entry5, std::string sizeText1,
          std::string sizeText2, std::string sizeText3, std::int32_t subKey, double extra1, double extra2,
          double extra3, double extra4);

  /// A heap copy (keys copied, not formed again); the caller owns it.
  std::unique_ptr<CElData> Clone() const { return std::make_unique<CElData>(*this); }

  std::int32_t GetSourceIndex() const { return sourceIndex_; }
  const std::string& GetName() const { return name_; }
  const std::string& GetSpec() const { return spec_; }
  /// Catalogue entry 1 to 5.
  const CIndexString& GetIndex(int n) const { return entries_[static_cast<std::size_t>(n - 1)]; }
  const CIndexString& GetIndex1() const { return entries_[0]; }
  const CIndexString& GetIndex2() const { return entries_[1]; }
  const CIndexString& GetIndex3() const { return entries_[2]; }
  const CIndexString& GetIndex4() const { return entries_[3]; }
  const CIndexString& GetIndex5() const { return entries_[4]; }
  /// Quantity text and value 1 to 3.
  const std::string& GetSizeText(int n) const { return sizeTexts_[static_cast<std::size_t>(n - 1)]; }
  const std::string& GetSizeText1() const { return sizeTexts_[0]; }
  const std::string& GetSizeText2() const { return sizeTexts_[1]; }
  const std::string& GetSizeText3() const { return sizeTexts_[2]; }
  double GetValue(int n) const { return values_[static_cast<std::size_t>(n - 1)]; }
  double GetValue1() const { return values_[0]; }
  double GetValue2() const { return values_[1]; }
  double GetValue3() const { return values_[2]; }
  std::int32_t GetSubKey() const { return subKey_; }
  /// Extra value 1 to 4 (carried and stored only).
  double GetExtra(int n) const { return extras_[static_cast<std::size_t>(n - 1)]; }
  const std::string& GetKey1() const { return keys_[0]; }
  const std::string& GetKey2() const { return keys_[1]; }
  const std::string& GetKey3() const { return keys_[2]; }
  const std::string& GetKey4() const { return keys_[3]; }

  /// Replaces quantity text n (1 to 3) and evaluates it into value n; the
  /// keys stay.
  void SetSizeText(int n, std::string text);
  /// Replaces quantity text n and value n with a text whose value is known
  /// (a calculation of several texts, worth the sum of its terms); the
  /// keys stay.
  void SetSizeText(int n, std::string text, double value);

  /// The stored form: source index, name, spec, the five entries (bodies in
  /// place), the three texts, the three values, key 1, key 3 and the four
  /// extra values.  Loading takes the stored values as they are and leaves
  /// the sub-key, key 2 and key 4 as they were.
  void Serialize(CArchive& ar);
  void Store(CArchive& ar) const;
  void Load(CArchive& ar);

  /// The smallest stored record, for count checks while loading.
  static constexpr std::size_t kMinStoredBytes = 4 + 2 + 5 * 12 + 3 + 24 + 2 + 32;

 private:
  std::int32_t sourceIndex_ = 0;
  std::string name_;
  std::string spec_;
  std::array<CIndexString, 5> entries_{};
  std::array<std::string, 3> sizeTexts_{};
  std::array<double, 3> values_{};
  std::int32_t subKey_ = 0;
  std::array<double, 4> extras_{};
  std::array<std::string, 4> keys_{};
};
