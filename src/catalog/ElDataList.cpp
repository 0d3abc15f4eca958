#include "catalog/ElDataList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "catalog/CableList.h"
#include "catalog/ProtectionList.h"
#include "catalog/WorkFormList.h"
#include "geometry/util/CompensatedSum.h"
#include "geometry/util/Expression.h"
#include "geometry/util/NumberFormat.h"
#include "platform/Archive.h"
#include "platform/Cp932.h"

namespace {

// Rebuilding a record forms its keys and evaluates its texts again.
CElData Rebuild(const CElData& r, bool zeroExtras = false) {
  auto x = [&](int n) { return zeroExtras ? 0.0 : r.GetExtra(n); };
  return CElData(r.GetSourceIndex(), r.GetName(), r.GetSpec(), r.GetIndex1(), r.GetIndex2(), r.GetIndex3(),
                 r.GetIndex4(), r.GetIndex5(), r.GetSizeText1(), r.GetSizeText2(), r.GetSizeText3(), r.GetSubKey(),
                 x(1), x(2), x(3), x(4));
}

bool Usable(const CElData& r) { return !r.GetKey1().empty(); }

// Compares code page 932 texts character by character, a double-byte
// character counting as lead * 256 + trail.  Unlike a byte comparison this
// puts half-width katakana (0xA1-0xDF) before every double-byte character.
int CompareMultiByte(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  auto next = [](std::string_view s, std::size_t& k) {
    unsigned c = static_cast<unsigned char>(s[k++]);
    if (IsCp932LeadByte(static_cast<unsigned char>(c)) && k < s.size()) c = (c << 8) | static_cast<unsigned char>(s[k++]);
    return c;
  };
  while (i < a.size() && j < b.size()) {
    unsigned ca = next(a, i), cb = next(b, j);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

using KeyOf = const std::string& (CElData::*)() const;

// Sorts records by a key; records with equal keys keep their order.
void SortRecords(std::vector<CElData>& records, KeyOf key) {
  std::vector<std::string> keys;
  keys.reserve(records.size());
  for (const auto& r : records) keys.push_back(Utf8ToCp932((r.*key)()));
  std::vector<std::size_t> order(records.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return CompareMultiByte(keys[a], keys[b]) < 0; });
  std::vector<CElData> sorted;
  sorted.reserve(records.size());
  for (std::size_t i : order) sorted.push_back(std::move(records[i]));
  records = std::move(sorted);
}

// The first record of every run of consecutive records with equal keys.
std::vector<CElData> FirstOfRuns(std::vector<CElData> records, KeyOf key) {
  std::vector<CElData> out;
  for (auto& r : records) {
    if (!out.empty() && (out.back().*key)() == (r.*key)()) continue;
    out.push_back(std::move(r));
  }
  return out;
}

// The three calculations of a group of records: each text of the group
// written as a term of its own (`CalculationTerm`), so that a text that
// cannot be read counts 0 and changes no other text's count, each term
// followed by "+"; and the sums of their terms' values in written order,
// as `EvaluateJoinedCalculation` reads the calculations back.
struct Joined {
  std::array<std::string, 3> texts;
  std::array<CompensatedSum, 3> sums;
};

// Writes the terms of the groups of one list, working out each distinct
// text once: a list repeats its texts.
class TermWriter {
 public:
  // Appends a text, worth its own value as a record evaluates its texts,
  // to calculation n of a group.
  void Append(Joined& joined, std::size_t n, std::string_view text) {
    values_.clear();
    joined.texts[n].append(terms_.Term(text, &values_)).append(1, '+');
    for (const double value : values_) joined.sums[n].Add(value);
  }

  // Appends the text of a value, worth the value itself: a total adds its
  // parts' values, not the 15 digits their texts show.  The text is the
  // shortest that reads back as the value, so that the calculation reads
  // as the total: a decimal's own digits ("0.799"), and every digit a
  // value that is no decimal needs ("1.6666666666666667", where
  // "1.66666666666667" twice would read 3.33333333333334 beside a total
  // of 3.33333333333333).
  void AppendValue(Joined& joined, std::size_t n, double value) {
    joined.texts[n].append(terms_.Term(FormatShortestDecimal(value), nullptr)).append(1, '+');
    joined.sums[n].Add(value);
  }

 private:
  CalculationTerms terms_;
  std::vector<double> values_;
};

// Gives each representative the calculations of its group, without their
// last "+", and their values.
void ApplyJoined(std::vector<CElData>& reps, std::unordered_map<std::string, Joined>& joined, KeyOf key) {
  for (auto& r : reps) {
    Joined& j = joined[(r.*key)()];
    for (std::size_t n = 0; n < 3; ++n) {
      std::string& text = j.texts[n];
      if (!text.empty() && text.back() == '+') text.pop_back();
      const double value = j.sums[n].Value();
      r.SetSizeText(static_cast<int>(n + 1), std::move(text), std::isfinite(value) ? value : 0.0);
    }
  }
}

// Merge of a sorted list: one record per group key, texts joined from every
// record of the source with that key, in source order.
void MergeInto(const std::vector<CElData>& source, KeyOf key, std::vector<CElData>& target) {
  target.clear();
  std::vector<CElData> rebuilt;
  for (const auto& r : source)
    if (Usable(r)) rebuilt.push_back(Rebuild(r));
  std::vector<CElData> reps = FirstOfRuns(std::move(rebuilt), key);
  std::unordered_map<std::string, Joined> joined;
  TermWriter writer;
  for (const auto& h : source) {
    Joined& j = joined[(h.*key)()];
    writer.Append(j, 0, h.GetSizeText1());
    if (!h.GetSizeText2().empty()) writer.Append(j, 1, h.GetSizeText2());
    if (!h.GetSizeText3().empty()) writer.Append(j, 2, h.GetSizeText3());
  }
  for (auto& r : reps) target.push_back(Rebuild(r));
  ApplyJoined(target, joined, key);
}

const CIndexString* FindByGroup(const CMaterialList& list, std::uint8_t group) {
  for (const auto& e : list.Entries())
    if (e.groupCode == group) return &e;
  return nullptr;
}

// The expansion looks material up in the built-in tables, not in the
// drawing's catalogues.
const CCableList& BuiltinCables() {
  static const CCableList cables;
  return cables;
}
const CProtectionList& BuiltinPlaces() {
  static const CProtectionList places;
  return places;
}
const CWorkFormList& BuiltinWorkForms() {
  static const CWorkFormList forms;
  return forms;
}

// A material of a merged record, with the record's calculations and their
// values.
CElData Part(const CElData& h, const CIndexString& material, const CIndexString& placeOrForm) {
  CElData part(h.GetSourceIndex(), h.GetName(), h.GetSpec(), h.GetIndex1(), h.GetIndex2(), material, material,
               placeOrForm, "", "", "", h.GetSubKey(), 0, 0, 0, 0);
  for (int n = 1; n <= 3; ++n) part.SetSizeText(n, h.GetSizeText(n), h.GetValue(n));
  return part;
}

}  // namespace

void CElDataList::RemoveAll() {
  RemoveAllRecords();
  RemoveAllSortedByKey1();
  RemoveAllSortedByKey3();
  RemoveAllMergedByKey2();
  RemoveAllMergedByKey3();
  RemoveAllExpanded();
}

void CElDataList::AddRecord(std::int32_t sourceIndex, const std::string& name, const std::string& spec,
                            const CIndexString& entry1, const CIndexString& entry2, const CIndexString& entry3,
                            const CIndexString& entry4, const CIndexString& entry5, const std::string& sizeText1,
                            const std::string& sizeText2, const std::string& sizeText3, std::int32_t subKey,
                            double extra1, double extra2, double extra3, double extra4) {
  raw_.emplace_back(sourceIndex, name, spec, entry1, entry2, entry3, entry4, entry5, sizeText1, sizeText2, sizeText3,
                    subKey, extra1, extra2, extra3, extra4);
}

void CElDataList::SortByKey1() {
  std::vector<CElData> seq;
  for (const auto& r : raw_)
    if (Usable(r)) seq.push_back(Rebuild(r));
  SortRecords(seq, &CElData::GetKey1);
  byKey1_ = std::move(seq);
}

void CElDataList::SortByKey3() {
  std::vector<CElData> seq;
  for (const auto& r : raw_)
    if (Usable(r)) seq.push_back(Rebuild(r));
  SortRecords(seq, &CElData::GetKey3);
  byKey3_ = std::move(seq);
}

void CElDataList::MergeByKey2() { MergeInto(byKey1_, &CElData::GetKey2, mergedKey2_); }

void CElDataList::MergeByKey3() { MergeInto(byKey3_, &CElData::GetKey3, mergedKey3_); }

void CElDataList::CollectNamePairs(CMaterialList& names, CElDataList& pairs) const {
  std::vector<CElData> seq;
  std::vector<std::string> pairNames;
  for (const auto& r : byKey1_) {
    if (!Usable(r)) continue;
    std::string pair = r.GetIndex1().name + r.GetIndex2().name;
    if (!pairNames.empty() && pairNames.back() == pair) continue;
    seq.emplace_back(r.GetSourceIndex(), pair, r.GetSpec(), r.GetIndex1(), r.GetIndex2(), r.GetIndex3(),
                     r.GetIndex4(), r.GetIndex5(), r.GetSizeText1(), r.GetSizeText2(), r.GetSizeText3(),
                     r.GetSubKey(), 0, 0, 0, 0);
    pairNames.push_back(std::move(pair));
  }
  for (const auto& r : seq) {
    names.AddCopy(r.GetIndex2());
    pairs.raw_.push_back(r);
  }
}

void CElDataList::ExpandCompositeCables() {
  expanded_.clear();
  const CMaterialList& cables = BuiltinCables();
  const CMaterialList& places = BuiltinPlaces();
  const CMaterialList& forms = BuiltinWorkForms();
  std::vector<CElData> made;
  // Wires: the components of a composite cable, or the cable itself, at the
  // installation place of the conduit's group code.
  for (const auto& h : mergedKey3_) {
    if (!Usable(h)) continue;
    std::vector<std::uint16_t> linked;
    h.GetIndex3().AppendLinks(linked);
    const CIndexString* place = FindByGroup(places, h.GetIndex4().groupCode);
    if (!linked.empty()) {
      for (std::uint16_t no : linked) {
        const CIndexString* component = cables.FindByNo(no);
        if (component && place) made.push_back(Part(h, *component, *place));
      }
    } else if (h.GetIndex4().groupCode != 0 && place) {
      made.push_back(Part(h, h.GetIndex3(), *place));
    }
  }
  // Conduits (numbers from 10100 on; lower ones are bare places) with the
  // work form of entry 5's group code.
  for (const auto& h : mergedKey3_) {
    if (!Usable(h) || h.GetIndex4().number < 10100) continue;
    if (const CIndexString* form = FindByGroup(forms, h.GetIndex5().groupCode))
      made.push_back(Part(h, h.GetIndex4(), *form));
  }
  SortRecords(made, &CElData::GetKey3);
  std::vector<CElData> reps = FirstOfRuns(made, &CElData::GetKey3);
  std::unordered_map<std::string, Joined> joined;
  TermWriter writer;
  for (const auto& x : made) {
    Joined& j = joined[x.GetKey4()];
    writer.AppendValue(j, 0, x.GetValue1());
    if (!x.GetSizeText2().empty()) writer.AppendValue(j, 1, x.GetValue2());
    if (!x.GetSizeText3().empty()) writer.AppendValue(j, 2, x.GetValue3());
  }
  for (const auto& r : reps) expanded_.push_back(Rebuild(r, true));
  ApplyJoined(expanded_, joined, &CElData::GetKey4);
}

std::string CElDataList::FormatValue(double value) { return FormatDecimalValue(value); }

void CElDataList::Serialize(CArchive& ar) {
  std::vector<CElData>* lists[] = {&raw_, &byKey1_, &byKey3_, &mergedKey2_, &mergedKey3_, &expanded_};
  if (ar.IsStoring()) {
    for (auto* list : lists) {
      ar.WriteCount(static_cast<std::uint32_t>(list->size()));
      for (const auto& r : *list) {
        ar.WriteObjectTag(CElData::kClassName, CElData::kSchema);
        r.Store(ar);
      }
    }
    return;
  }
  std::array<std::vector<CElData>, 6> read;
  for (auto& list : read) {
    std::uint32_t count = ar.ReadCount(2 + CElData::kMinStoredBytes);
    list.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      std::size_t at = ar.Offset();
      std::string cls = ar.ReadObjectTag();
      if (cls != CElData::kClassName)
        throw CArchiveException(CArchiveException::Cause::BadClass, at, "object of class " + cls + " in a record list");
      CElData r;
      r.Load(ar);
      list.push_back(std::move(r));
    }
  }
  for (std::size_t i = 0; i < 6; ++i) *lists[i] = std::move(read[i]);
}
