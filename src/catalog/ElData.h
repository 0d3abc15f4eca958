#pragma once
/// One quantity record of the wiring summary.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
/// A record holds its texts and values itself and shares its names,
/// entries, sub-key and keys (its classification, which no operation
/// changes) with its copies: the records of one layer's wiring runs fall
/// into few classifications, and the record lists copy them list after
/// list.  Classifications share their entries in turn where a record list
/// made them: the runs of a layer name few catalogue entries.
///
/// The wiring callers put the power source, circuit, cable, conduit and work
/// form in entries 1 to 5; the expanded records of CElDataList hold a
/// material in entries 3 and 4 and a place or work form in entry 5.
class CElData {
 public:
  static constexpr const char* kClassName = "CElData";
  static constexpr std::uint16_t kSchema = 100;

  /// Empty texts and keys, default entries, every number 0.
  CElData();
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
  const std::string& GetName() const { return head_->name; }
  const std::string& GetSpec() const { return head_->spec; }
  /// Catalogue entry 1 to 5.
  const CIndexString& GetIndex(int n) const { return *head_->entries[static_cast<std::size_t>(n - 1)]; }
  const CIndexString& GetIndex1() const { return *head_->entries[0]; }
  const CIndexString& GetIndex2() const { return *head_->entries[1]; }
  const CIndexString& GetIndex3() const { return *head_->entries[2]; }
  const CIndexString& GetIndex4() const { return *head_->entries[3]; }
  const CIndexString& GetIndex5() const { return *head_->entries[4]; }
  /// Quantity text and value 1 to 3.
  const std::string& GetSizeText(int n) const { return sizeTexts_[static_cast<std::size_t>(n - 1)]; }
  const std::string& GetSizeText1() const { return sizeTexts_[0]; }
  const std::string& GetSizeText2() const { return sizeTexts_[1]; }
  const std::string& GetSizeText3() const { return sizeTexts_[2]; }
  double GetValue(int n) const { return values_[static_cast<std::size_t>(n - 1)]; }
  double GetValue1() const { return values_[0]; }
  double GetValue2() const { return values_[1]; }
  double GetValue3() const { return values_[2]; }
  std::int32_t GetSubKey() const { return head_->subKey; }
  /// Extra value 1 to 4 (carried and stored only).
  double GetExtra(int n) const { return extras_[static_cast<std::size_t>(n - 1)]; }
  /// Key 1 to 4, valid as long as the record or a copy of it is.
  std::string_view GetKey(int n) const { return head_->Key(static_cast<std::size_t>(n - 1)); }
  std::string_view GetKey1() const { return head_->Key(0); }
  std::string_view GetKey2() const { return head_->Key(1); }
  std::string_view GetKey3() const { return head_->Key(2); }
  std::string_view GetKey4() const { return head_->Key(3); }

  /// Whether the keys follow from the fields and the values from the
  /// texts, as the field-wise constructor leaves them: building the record
  /// anew from its fields would give it again.
  bool IsAsBuilt() const { return head_->keysFormed && valuesRead_; }
  /// Whether the keys follow from the fields (the texts and values may have
  /// been replaced since).
  bool HasFormedKeys() const { return head_->keysFormed; }
  /// The same for a record and its copies, and for the records a list
  /// made of one classification: records of equal id have equal names,
  /// entries, sub-keys and keys.
  const void* ClassificationId() const { return head_.get(); }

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
  friend class CElDataList;

  using Entry = std::shared_ptr<const CIndexString>;
  /// The classification: never changed once made, so that records share
  /// it.
  struct Head {
    /// Default entries.
    Head();
    explicit Head(std::array<Entry, 5> entries) : entries(std::move(entries)) {}
    std::string_view Key(std::size_t k) const { return {keyText.data() + keyAt[k], keySize[k]}; }
    /// Key 1 to 4 as `keyText` holds them.
    void SetKeys(const std::array<std::string_view, 4>& keys);

    std::string name;
    std::string spec;
    /// Never null.
    std::array<Entry, 5> entries;
    std::int32_t subKey = 0;
    /// The keys in one text, key k at keyAt[k], keySize[k] bytes.
    std::string keyText;
    std::array<std::uint32_t, 4> keyAt{};
    std::array<std::uint32_t, 4> keySize{};
    /// The keys were formed from the fields (not loaded).
    bool keysFormed = false;
  };
  /// A classification with its keys formed.
  static std::shared_ptr<const Head> FormHead(std::string name, std::string spec, std::array<Entry, 5> entries,
                                              std::int32_t subKey);
  /// A record of a classification whose texts were evaluated into `values`.
  CElData(std::shared_ptr<const Head> head, std::int32_t sourceIndex, std::array<std::string, 3> sizeTexts,
          std::array<double, 3> values, std::array<double, 4> extras);

  std::shared_ptr<const Head> head_;
  std::array<std::string, 3> sizeTexts_{};
  std::array<double, 3> values_{};
  std::array<double, 4> extras_{};
  std::int32_t sourceIndex_ = 0;
  /// The values are the texts evaluated.
  bool valuesRead_ = true;
};
