#include "catalog/ElDataList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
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

// `r` built anew by the field-wise constructor, which forms its keys and
// evaluates its texts: with its texts or none, its extra values or 0.
CElData BuiltAnew(const CElData& r, bool texts, bool extras) {
  auto t = [&](int n) { return texts ? r.GetSizeText(n) : std::string(); };
  auto x = [&](int n) { return extras ? r.GetExtra(n) : 0.0; };
  return CElData(r.GetSourceIndex(), r.GetName(), r.GetSpec(), r.GetIndex1(), r.GetIndex2(), r.GetIndex3(),
                 r.GetIndex4(), r.GetIndex5(), t(1), t(2), t(3), r.GetSubKey(), x(1), x(2), x(3), x(4));
}

// Rebuilding a record forms its keys and evaluates its texts again; a
// record as built is copied, which gives the same.
CElData Rebuild(const CElData& r) { return r.IsAsBuilt() ? r : BuiltAnew(r, true, true); }

// A merged record before its texts are joined: `r` rebuilt, with extra
// values 0 where `zeroExtras`.  The merge replaces every text and value,
// so a record whose keys follow from its fields is kept as it is, and
// another is built without texts.
CElData MergedRecord(const CElData& r, bool zeroExtras) {
  return r.HasFormedKeys() && !zeroExtras ? r : BuiltAnew(r, false, !zeroExtras);
}

bool Usable(const CElData& r) { return !r.GetKey1().empty(); }

// A code page 932 text as a text whose byte order is its character order:
// each character as two bytes, a double-byte character as lead and trail,
// a single-byte one after a zero byte.  Unlike the text's own byte order
// this puts half-width katakana (0xA1-0xDF) before every double-byte
// character.
std::string CharacterOrder(std::string_view text) {
  std::string order(2 * text.size(), '\0');
  std::size_t at = 0;
  for (std::size_t k = 0; k < text.size(); ++k, at += 2) {
    const char c = text[k];
    if (IsCp932LeadByte(static_cast<unsigned char>(c)) && k + 1 < text.size()) {
      order[at] = c;
      order[at + 1] = text[++k];
    } else {
      order[at + 1] = c;
    }
  }
  order.resize(at);
  return order;
}

using KeyOf = const std::string& (CElData::*)() const;

// The order of records sorted by a key in the code page's character order,
// records with equal keys in their own order.  Each distinct key is
// converted and sorted once (the records of one classification share their
// keys), and the records are then placed by the rank of their key.
std::vector<std::size_t> SortedOrder(const std::vector<const CElData*>& records, KeyOf key) {
  std::unordered_map<const void*, std::size_t> keyOfClass;
  std::unordered_map<std::string_view, std::size_t> keyIndex;
  std::vector<std::string> orders;
  std::vector<std::size_t> keyOfRecord;
  keyOfRecord.reserve(records.size());
  for (const CElData* r : records) {
    const auto [it, added] = keyOfClass.try_emplace(r->ClassificationId(), orders.size());
    if (added) {
      const auto [text, distinct] = keyIndex.try_emplace((r->*key)(), orders.size());
      if (distinct) orders.push_back(CharacterOrder(Utf8ToCp932((r->*key)())));
      it->second = text->second;
    }
    keyOfRecord.push_back(it->second);
  }
  std::vector<std::size_t> sortedKeys(orders.size());
  std::iota(sortedKeys.begin(), sortedKeys.end(), std::size_t{0});
  std::sort(sortedKeys.begin(), sortedKeys.end(), [&](std::size_t a, std::size_t b) { return orders[a] < orders[b]; });
  // Keys that convert alike rank alike, so that their records keep their
  // order.
  std::vector<std::size_t> rank(orders.size());
  for (std::size_t i = 0; i < sortedKeys.size(); ++i) {
    const std::size_t k = sortedKeys[i];
    rank[k] = i > 0 && orders[sortedKeys[i - 1]] == orders[k] ? rank[sortedKeys[i - 1]] : i;
  }
  std::vector<std::size_t> start(orders.size() + 1, 0);
  for (std::size_t k : keyOfRecord) ++start[rank[k] + 1];
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<std::size_t> order(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) order[start[rank[keyOfRecord[i]]]++] = i;
  return order;
}

// Sorts records by a key (`SortedOrder`).
void SortRecords(std::vector<CElData>& records, KeyOf key) {
  std::vector<const CElData*> seq;
  seq.reserve(records.size());
  for (const auto& r : records) seq.push_back(&r);
  std::vector<CElData> sorted;
  sorted.reserve(records.size());
  for (std::size_t i : SortedOrder(seq, key)) sorted.push_back(std::move(records[i]));
  records = std::move(sorted);
}

// Rebuilt copies of the usable records, sorted by a key, replace the
// target's records (its room is kept for them); a record as built is
// copied once, into its place.
void SortCopies(const std::vector<CElData>& records, KeyOf key, std::vector<CElData>& target) {
  std::deque<CElData> rebuilt;
  std::vector<const CElData*> seq;
  seq.reserve(records.size());
  for (const auto& r : records) {
    if (!Usable(r)) continue;
    seq.push_back(r.IsAsBuilt() ? &r : &rebuilt.emplace_back(Rebuild(r)));
  }
  const std::vector<std::size_t> order = SortedOrder(seq, key);
  target.clear();
  target.reserve(seq.size());
  for (std::size_t i : order) target.push_back(*seq[i]);
}

// The merged record (`MergedRecord`) of the first of every run of
// consecutive usable records whose keys, rebuilt, are equal.
std::vector<CElData> FirstOfRuns(const std::vector<CElData>& records, KeyOf key, bool zeroExtras) {
  std::vector<CElData> out;
  for (const auto& r : records) {
    if (!Usable(r)) continue;
    if (r.HasFormedKeys()) {
      if (out.empty() || (out.back().*key)() != (r.*key)()) out.push_back(MergedRecord(r, zeroExtras));
      continue;
    }
    CElData merged = MergedRecord(r, zeroExtras);
    if (out.empty() || (out.back().*key)() != (merged.*key)()) out.push_back(std::move(merged));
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
  target = FirstOfRuns(source, key, false);
  std::unordered_map<std::string, Joined> joined;
  TermWriter writer;
  // A group is looked up once for each run of records with its key.
  const std::string* groupKey = nullptr;
  Joined* group = nullptr;
  for (const auto& h : source) {
    if (!groupKey || (h.*key)() != *groupKey) {
      groupKey = &(h.*key)();
      group = &joined[*groupKey];
    }
    Joined& j = *group;
    writer.Append(j, 0, h.GetSizeText1());
    if (!h.GetSizeText2().empty()) writer.Append(j, 1, h.GetSizeText2());
    if (!h.GetSizeText3().empty()) writer.Append(j, 2, h.GetSizeText3());
  }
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

void CElDataList::RemoveAllRecords() {
  raw_.clear();
  classifications_.clear();
  readValues_.clear();
}

std::shared_ptr<const CElData::Head> CElDataList::Classification(const std::string& name, const std::string& spec,
                                                                 const std::array<const CIndexString*, 5>& entries,
                                                                 std::int32_t subKey) {
  std::size_t hash = std::hash<std::string>{}(name) * 31 + std::hash<std::string>{}(spec);
  for (const CIndexString* e : entries) hash = hash * 65599 + e->number;
  hash = hash * 31 + static_cast<std::size_t>(subKey);
  const auto [first, last] = classifications_.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    const CElData::Head& head = *it->second;
    if (head.subKey != subKey || head.name != name || head.spec != spec) continue;
    bool same = true;
    for (std::size_t i = 0; i < 5 && same; ++i) same = head.entries[i] == *entries[i];
    if (same) return it->second;
  }
  auto head = CElData::FormHead(name, spec, {*entries[0], *entries[1], *entries[2], *entries[3], *entries[4]}, subKey);
  classifications_.emplace(hash, head);
  return head;
}

double CElDataList::ReadValue(const std::string& text) {
  const auto [it, added] = readValues_.try_emplace(text, 0.0);
  if (added) it->second = EvaluateQuantityText(text);
  return it->second;
}

void CElDataList::AddRecord(std::int32_t sourceIndex, const std::string& name, const std::string& spec,
                            const CIndexString& entry1, const CIndexString& entry2, const CIndexString& entry3,
                            const CIndexString& entry4, const CIndexString& entry5, const std::string& sizeText1,
                            const std::string& sizeText2, const std::string& sizeText3, std::int32_t subKey,
                            double extra1, double extra2, double extra3, double extra4) {
  raw_.push_back(CElData(Classification(name, spec, {&entry1, &entry2, &entry3, &entry4, &entry5}, subKey),
                         sourceIndex, {sizeText1, sizeText2, sizeText3},
                         {ReadValue(sizeText1), ReadValue(sizeText2), ReadValue(sizeText3)},
                         {extra1, extra2, extra3, extra4}));
}

void CElDataList::AddRecordLike(const CElData& like, std::int32_t sourceIndex, const std::string& sizeText1,
                                const std::string& sizeText2, const std::string& sizeText3) {
  const CElData::Head& head = *like.head_;
  CElData record(head.keysFormed ? like.head_
                                 : Classification(head.name, head.spec,
                                                  {&head.entries[0], &head.entries[1], &head.entries[2],
                                                   &head.entries[3], &head.entries[4]},
                                                  head.subKey),
                 sourceIndex, {sizeText1, sizeText2, sizeText3},
                 {ReadValue(sizeText1), ReadValue(sizeText2), ReadValue(sizeText3)}, like.extras_);
  raw_.push_back(std::move(record));
}

void CElDataList::SortByKey1() { SortCopies(raw_, &CElData::GetKey1, byKey1_); }

void CElDataList::SortByKey3() { SortCopies(raw_, &CElData::GetKey3, byKey3_); }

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
  expanded_ = FirstOfRuns(made, &CElData::GetKey3, true);
  std::unordered_map<std::string, Joined> joined;
  TermWriter writer;
  for (const auto& x : made) {
    Joined& j = joined[x.GetKey4()];
    writer.AppendValue(j, 0, x.GetValue1());
    if (!x.GetSizeText2().empty()) writer.AppendValue(j, 1, x.GetValue2());
    if (!x.GetSizeText3().empty()) writer.AppendValue(j, 2, x.GetValue3());
  }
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
