#pragma once
/// The working set of the wiring summary: quantity records and the lists
/// derived from them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalog/ElData.h"

class CArchive;
class CMaterialList;

/// Six record lists:
///   0 raw            records as added (AddRecord)
///   1 sorted by key 1            (SortByKey1, from list 0)
///   2 sorted by key 3            (SortByKey3, from list 0)
///   3 merged by key 2            (MergeByKey2, from list 1)
///   4 merged by key 3            (MergeByKey3, from list 2)
///   5 expanded into components   (ExpandCompositeCables, from list 4)
/// Every derived list is computed anew from its source and replaces its
/// previous contents; a list not computed again keeps what it had.  Derived
/// records are rebuilt through the field-wise constructor, so their keys
/// follow from their fields, and so do the values of the sorted lists; a
/// merged or expanded record's texts are calculations, each worth the sum
/// of its terms.  A record as built (`CElData::IsAsBuilt`) is copied
/// instead, which gives the same, and the records added to the raw list
/// share their classification with the earlier records of the same names,
/// entries and sub-key: the work grows with the records in near-linear time.
/// A sorted list of records as built is held as the order of the raw
/// records until it is read, and the merges read the records where they
/// lie.
///
/// Keys are ordered by the multi-byte order of code page 932 (a double-byte
/// character counts as one character with its 16-bit code).  Records with
/// equal keys keep their list order.  A record with an empty key 1 (only a
/// default-constructed or loaded one) is left out of every derived list.
class CElDataList {
 public:
  static constexpr const char* kClassName = "CElDataList";
  static constexpr std::uint16_t kSchema = 100;

  CElDataList() = default;
  std::unique_ptr<CElDataList> Clone() const { return std::make_unique<CElDataList>(*this); }

  /// Empties the raw list; the derived lists keep what they hold.
  void RemoveAllRecords();
  void RemoveAllSortedByKey1() { byKey1_.Clear(); }
  void RemoveAllSortedByKey3() { byKey3_.Clear(); }
  void RemoveAllMergedByKey2() { mergedKey2_.clear(); }
  void RemoveAllMergedByKey3() { mergedKey3_.clear(); }
  void RemoveAllExpanded() { expanded_.clear(); }
  /// Empties the six lists.
  void RemoveAll();

  /// Appends a record built by the field-wise constructor to the raw list
  /// (its classification shared with an earlier record's of equal fields,
  /// and each distinct text evaluated once).
  void AddRecord(std::int32_t sourceIndex, const std::string& name, const std::string& spec,
                 const CIndexString& entry1, const CIndexString& entry2, const CIndexString& entry3,
                 const CIndexString& entry4, const CIndexString& entry5, const std::string& sizeText1,
                 const std::string& sizeText2, const std::string& sizeText3, std::int32_t subKey, double extra1,
                 double extra2, double extra3, double extra4);
  /// The same with the names, entries, sub-key and extra values of `like`
  /// (a record of any list), whose classification the record shares where
  /// its keys follow from its fields.
  void AddRecordLike(const CElData& like, std::int32_t sourceIndex, const std::string& sizeText1,
                     const std::string& sizeText2, const std::string& sizeText3);
  /// Appends a copy of a record as it is (keys included).
  void AddCopy(const CElData& record);

  void SortByKey1();
  void SortByKey3();
  /// One record per key 2 of list 1 (the first of its run), whose quantity
  /// texts are calculations of the texts n of every list-1 record of that
  /// key: each text written as a term of its own (`CalculationTerm`),
  /// joined by "+", so that each counts by itself as its record counts it
  /// (a text that cannot be read 0, changing no other's count); value n is
  /// the sum of the terms' values in written order, non-finite 0, as the
  /// calculation reads back (`EvaluateJoinedCalculation`).  Empty second
  /// and third texts are left out.
  void MergeByKey2();
  /// The same with list 2, key 3 and list 4.
  void MergeByKey3();
  /// For each run of list-1 records with equal "entry-1 name + entry-2 name"
  /// (the power source and circuit), appends a copy of the first record's
  /// entry 2 to `names` (without a duplicate check) and a record named by
  /// that pair to the raw list of `pairs`.  Neither target is emptied.
  void CollectNamePairs(CMaterialList& names, CElDataList& pairs) const;
  /// A composite cable with the numbers of its components that could not
  /// be opened into wires (`CableWires`): those a catalogue lacks, those
  /// that link back to a composite being opened, and those nested too
  /// deep; and whether its wires past the most were cut.
  struct UnopenedComponents {
    /// The composite cable as the records hold it.
    CIndexString cable;
    std::vector<std::uint16_t> unlisted, looped, tooDeep;
    bool cut = false;
  };
  /// List 5 from list 4: each composite cable opened into its wires
  /// (`CableWires`: a composite among its components opened in turn,
  /// looked up in `cables`, the catalogue the records' cables come from,
  /// so that a wire is named and found as that catalogue has it) at
  /// the installation place of its conduit's group code (the first entry of
  /// `places` with that group code), each plain cable at that place (none
  /// for group 0), and each conduit numbered 10100 or more with the work
  /// form of entry 5's group code (in `forms`); a component, place or work
  /// form the lists lack gives no record; the components that could not be
  /// opened are returned, each composite cable once (in list-4 order) with
  /// each such number once (in link order).  One record per material and
  /// place or work form, its
  /// texts the values of its parts (each part's first, second and third
  /// value, the second and third where the part has a text), each as
  /// `FormatValue` writes it where that reads back as it, else as the
  /// shortest decimal that does, joined as the merges join
  /// texts; its values the sums of the parts' values (five texts 1/3 on a
  /// cable of two wires total 10/3, 3.33333333333333, where their 15-digit
  /// texts 1.66666666666667 add up to 3.33333333333334), which the texts
  /// read back as.
  std::vector<UnopenedComponents> ExpandCompositeCables(const CMaterialList& cables, const CMaterialList& places,
                                                        const CMaterialList& forms);

  /// The text of a value of the wiring sums, wherever one is shown,
  /// written or joined: its decimal value, trailing zeros dropped, never an
  /// exponent ("1400192.6", "96"; 3.2×3, 9.600000000000001 in doubles, is
  /// "9.6").
  static std::string FormatValue(double value);

  /// Stores or loads the six lists in order, each as a count of tagged
  /// "CElData" objects.  A load replaces the lists only when it completes;
  /// CArchiveException otherwise, the lists unchanged.
  void Serialize(CArchive& ar);

  const std::vector<CElData>& Records() const { return raw_; }
  const std::vector<CElData>& SortedByKey1() const { return Made(byKey1_); }
  const std::vector<CElData>& SortedByKey3() const { return Made(byKey3_); }
  const std::vector<CElData>& MergedByKey2() const { return mergedKey2_; }
  const std::vector<CElData>& MergedByKey3() const { return mergedKey3_; }
  const std::vector<CElData>& Expanded() const { return expanded_; }

 private:
  /// A list sorted by a key: its records, or while they are all records
  /// as built, the order of the raw records it holds, copied when the list
  /// is read.
  struct SortedList {
    void Clear();
    mutable std::vector<CElData> records;
    mutable std::vector<std::uint32_t> order;
    /// The list is `order`.
    mutable bool ordered = false;
  };
  /// The records of a sorted list.
  const std::vector<CElData>& Made(const SortedList& list) const;
  /// Sorts the usable raw records by key n into `list`.
  void Sort(int key, SortedList& list);
  /// Merges a sorted list by key n into `target`.
  void MergeInto(const SortedList& list, int key, std::vector<CElData>& target) const;
  /// The same for a list held as an order of the raw records.
  void MergeOrdered(const std::vector<std::uint32_t>& order, int key, std::vector<CElData>& target) const;

  /// A classification and its index among those of the raw records.
  struct Class {
    std::shared_ptr<const CElData::Head> head;
    std::uint32_t index;
  };
  /// The classification of equal fields that a raw record has, or a new
  /// one, numbered for the record appended next.
  Class Classification(const std::string& name, const std::string& spec,
                       const std::array<const CIndexString*, 5>& entries, std::int32_t subKey);
  /// A shared copy of an entry, one for equal entries.
  CElData::Entry SharedEntry(const CIndexString& entry);
  /// The index of a record's classification among those of the raw
  /// records, a new one numbered for the record appended next.
  std::uint32_t ClassIndex(const CElData& record);
  /// Appends a record to the raw list.
  void AppendRaw(CElData record);
  /// Appends a record of a classification with its texts, whose values
  /// they are.
  void AppendOfTexts(Class of, std::int32_t sourceIndex, const std::string& sizeText1, const std::string& sizeText2,
                     const std::string& sizeText3, const std::array<double, 4>& extras);
  /// Empties the raw list and what is kept of its records.
  void ClearRaw();
  /// The number of a text of the raw records, the same for equal texts,
  /// with its value (`EvaluateQuantityText`) worked out once.
  std::uint32_t TextNumber(const std::string& text);

  std::vector<CElData> raw_;
  SortedList byKey1_, byKey3_;
  std::vector<CElData> mergedKey2_, mergedKey3_, expanded_;
  /// Until the raw list is emptied: the classifications it made, by a hash
  /// of their fields; the index of those of records from elsewhere; the
  /// first record of each and the index of each record's; the entries they
  /// share; the distinct texts with their values and the numbers of each
  /// record's texts.
  std::unordered_multimap<std::size_t, Class> classifications_;
  std::unordered_map<const void*, std::uint32_t> classIndex_;
  std::vector<std::uint32_t> classFirst_;
  std::vector<std::uint32_t> classOf_;
  std::unordered_multimap<std::uint16_t, CElData::Entry> entries_;
  std::unordered_map<std::string, std::uint32_t> textNumbers_;
  std::vector<std::string> texts_;
  std::vector<double> textValues_;
  static constexpr std::uint32_t kNoNumber = UINT32_MAX;
  std::uint32_t blankNumber_ = kNoNumber;
  std::uint32_t lastNumber_ = kNoNumber;
  std::vector<std::array<std::uint32_t, 3>> textsOf_;
};
