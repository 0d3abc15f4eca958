#include "catalog/ElDataList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "catalog/CableWires.h"
#include "catalog/MaterialList.h"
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

// Whether keys stand in the character order of their code page 932 texts
// when they stand in the order of their own bytes: where each is one and
// the same text followed by ASCII characters alone.  Such a key converts
// into the common text's conversion followed by its ASCII characters, and
// its character order is the same for every key up to the common text's
// last byte and then follows its ASCII characters as their bytes do (a
// lead byte at the end of the common text pairs with the first of them
// in every key but one without any, which comes first either way).  The
// keys of one layer's records begin with its group and layer names.
bool CharacterOrderIsByteOrder(const std::vector<std::string_view>& keys) {
  const auto stem = [](std::string_view key) {
    std::size_t end = key.size();
    while (end > 0 && static_cast<unsigned char>(key[end - 1]) < 0x80) --end;
    return key.substr(0, end);
  };
  if (keys.empty()) return true;
  const std::string_view common = stem(keys[0]);
  return std::all_of(keys.begin(), keys.end(), [&](std::string_view key) { return stem(key) == common; });
}

// The rank of each of distinct keys in the code page's character order;
// keys that convert alike rank alike.
std::vector<std::size_t> KeyRanks(const std::vector<std::string_view>& keys) {
  std::vector<std::size_t> sorted(keys.size());
  std::iota(sorted.begin(), sorted.end(), std::size_t{0});
  std::vector<std::size_t> rank(keys.size());
  if (CharacterOrderIsByteOrder(keys)) {
    std::sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    for (std::size_t i = 0; i < sorted.size(); ++i) rank[sorted[i]] = i;
    return rank;
  }
  std::vector<std::string> orders;
  orders.reserve(keys.size());
  for (std::string_view key : keys) orders.push_back(CharacterOrder(Utf8ToCp932(key)));
  std::sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) { return orders[a] < orders[b]; });
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const std::size_t k = sorted[i];
    rank[k] = i > 0 && orders[sorted[i - 1]] == orders[k] ? rank[sorted[i - 1]] : i;
  }
  return rank;
}

constexpr std::uint32_t kLeftOut = UINT32_MAX;

// The index of each distinct key, in order of first appearance: a table
// of open addressing, which allocates nothing per key, for the thousands
// of keys of one list.
class DistinctKeys {
 public:
  // Room for `expected` keys.
  explicit DistinctKeys(std::size_t expected = 0) {
    keys_.reserve(expected);
    hashes_.reserve(expected);
    while (2 * expected > slots_.size()) Grow();
  }

  std::uint32_t IndexOf(std::string_view key) {
    if (2 * (keys_.size() + 1) > slots_.size()) Grow();
    const std::size_t hash = std::hash<std::string_view>{}(key);
    std::size_t at = hash & (slots_.size() - 1);
    for (; slots_[at] != 0; at = (at + 1) & (slots_.size() - 1))
      if (const std::uint32_t k = slots_[at] - 1; hashes_[k] == hash && keys_[k] == key) return k;
    slots_[at] = static_cast<std::uint32_t>(keys_.size() + 1);
    keys_.push_back(key);
    hashes_.push_back(hash);
    return slots_[at] - 1;
  }
  // kLeftOut for a key not seen.
  std::uint32_t Find(std::string_view key) const {
    if (slots_.empty()) return kLeftOut;
    const std::size_t hash = std::hash<std::string_view>{}(key);
    for (std::size_t at = hash & (slots_.size() - 1); slots_[at] != 0; at = (at + 1) & (slots_.size() - 1))
      if (const std::uint32_t k = slots_[at] - 1; hashes_[k] == hash && keys_[k] == key) return k;
    return kLeftOut;
  }
  const std::vector<std::string_view>& Keys() const { return keys_; }

 private:
  // Doubles the slots, which are kept at least twice as many as the keys.
  void Grow() {
    slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), 0);
    for (std::size_t k = 0; k < keys_.size(); ++k) {
      std::size_t at = hashes_[k] & (slots_.size() - 1);
      while (slots_[at] != 0) at = (at + 1) & (slots_.size() - 1);
      slots_[at] = static_cast<std::uint32_t>(k + 1);
    }
  }

  std::vector<std::string_view> keys_;
  std::vector<std::size_t> hashes_;
  std::vector<std::uint32_t> slots_;
};

// Items 0 to n - 1 in the order of the ranks of their keys (`keyOf(i)`, an
// index into `keys`, or kLeftOut), items of equal rank in their own order:
// each distinct key is put in order once and the items placed by its rank.
template <class KeyIndexOf>
std::vector<std::uint32_t> OrderByKey(std::size_t n, const std::vector<std::string_view>& keys, KeyIndexOf keyOf) {
  const std::vector<std::size_t> rank = KeyRanks(keys);
  std::vector<std::uint32_t> start(keys.size() + 1, 0);
  for (std::size_t i = 0; i < n; ++i)
    if (const std::uint32_t k = keyOf(i); k != kLeftOut) ++start[rank[k] + 1];
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<std::uint32_t> order(start.back());
  for (std::size_t i = 0; i < n; ++i)
    if (const std::uint32_t k = keyOf(i); k != kLeftOut) order[start[rank[k]]++] = static_cast<std::uint32_t>(i);
  return order;
}

// The order of records sorted by key n (`OrderByKey`); the records of one
// classification share their keys.
std::vector<std::uint32_t> SortedOrder(const std::vector<const CElData*>& records, int key) {
  std::unordered_map<const void*, std::uint32_t> keyOfClass;
  DistinctKeys distinct;
  std::vector<std::uint32_t> keyOf;
  keyOf.reserve(records.size());
  for (const CElData* r : records) {
    const auto [it, added] = keyOfClass.try_emplace(r->ClassificationId(), 0);
    if (added) it->second = distinct.IndexOf(r->GetKey(key));
    keyOf.push_back(it->second);
  }
  return OrderByKey(records.size(), distinct.Keys(), [&](std::size_t i) { return keyOf[i]; });
}

std::vector<const CElData*> Pointers(const std::vector<CElData>& records) {
  std::vector<const CElData*> seq;
  seq.reserve(records.size());
  for (const CElData& r : records) seq.push_back(&r);
  return seq;
}

// Sorts records by key n (`SortedOrder`).
void SortRecords(std::vector<CElData>& records, int key) {
  std::vector<CElData> sorted;
  sorted.reserve(records.size());
  for (std::uint32_t i : SortedOrder(Pointers(records), key)) sorted.push_back(std::move(records[i]));
  records = std::move(sorted);
}

// Rebuilt copies of the usable records, sorted by key n, replace the
// target's records (its room is kept for them); a record as built is
// copied once, into its place.
void SortCopies(const std::vector<CElData>& records, int key, std::vector<CElData>& target) {
  std::deque<CElData> rebuilt;
  std::vector<const CElData*> seq;
  seq.reserve(records.size());
  for (const auto& r : records) {
    if (!Usable(r)) continue;
    seq.push_back(r.IsAsBuilt() ? &r : &rebuilt.emplace_back(Rebuild(r)));
  }
  const std::vector<std::uint32_t> order = SortedOrder(seq, key);
  target.clear();
  target.reserve(seq.size());
  for (std::uint32_t i : order) target.push_back(*seq[i]);
}

// Whether two records have equal key n, known without reading the keys
// for records of one classification.
bool SameKey(const CElData& a, const CElData& b, int key) {
  return a.ClassificationId() == b.ClassificationId() || a.GetKey(key) == b.GetKey(key);
}

// The merged record (`MergedRecord`) of the first of every run of
// consecutive usable records whose keys n, rebuilt, are equal.
std::vector<CElData> FirstOfRuns(const std::vector<const CElData*>& records, int key, bool zeroExtras) {
  std::vector<CElData> out;
  for (const CElData* p : records) {
    const CElData& r = *p;
    if (!Usable(r)) continue;
    if (r.HasFormedKeys()) {
      if (out.empty() || !SameKey(out.back(), r, key)) out.push_back(MergedRecord(r, zeroExtras));
      continue;
    }
    CElData merged = MergedRecord(r, zeroExtras);
    if (out.empty() || out.back().GetKey(key) != merged.GetKey(key)) out.push_back(std::move(merged));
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
  static constexpr std::uint32_t kUnnumbered = UINT32_MAX;

  // Appends a text, worth its own value as a record evaluates its texts,
  // to calculation n of a group; a text of the raw list by its number.
  void Append(Joined& joined, std::size_t n, std::string_view text, std::uint32_t number = kUnnumbered) {
    Written* written = &unnumbered_;
    if (number != kUnnumbered) {
      if (number >= numbered_.size()) numbered_.resize(number + 1);
      written = &numbered_[number];
    }
    if (!written->known || number == kUnnumbered) {
      values_.clear();
      written->term = terms_.Term(text, &values_);
      written->values.clear();
      for (const double value : values_) written->values.emplace_back(value);
      written->known = true;
    }
    joined.texts[n].append(written->term).push_back('+');
    for (const CompensatedSum::Term& value : written->values) joined.sums[n].Add(value);
  }

  // Appends the text of a value, worth the value itself: a total adds its
  // parts' values, not the 15 digits their texts show.  The text reads
  // back as the value, so that the calculation reads as the total: the
  // value as it is shown where that reads back so ("0.799"), else the
  // shortest decimal that does ("1.6666666666666667", where
  // "1.66666666666667" twice would read 3.33333333333334 beside a total
  // of 3.33333333333333).
  void AppendValue(Joined& joined, std::size_t n, double value) {
    std::string text = CElDataList::FormatValue(value);
    if (ParseLeadingDouble(text) != value) text = FormatShortestDecimal(value);
    joined.texts[n].append(terms_.Term(text, nullptr)).push_back('+');
    joined.sums[n].Add(value);
  }

 private:
  // A text as a term, with its values ready to add.
  struct Written {
    bool known = false;
    std::string_view term;
    std::vector<CompensatedSum::Term> values;
  };
  CalculationTerms terms_;
  std::vector<double> values_;
  std::vector<Written> numbered_;
  Written unnumbered_;
};

// Gives a representative the calculations of its group, without their last
// "+", and their values; the texts are moved out of the group, so that
// they go to the first representative of the group alone.
void ApplyJoined(Joined& j, CElData& rep) {
  for (std::size_t n = 0; n < 3; ++n) {
    std::string& text = j.texts[n];
    if (!text.empty() && text.back() == '+') text.pop_back();
    const double value = j.sums[n].Value();
    rep.SetSizeText(static_cast<int>(n + 1), std::move(text), std::isfinite(value) ? value : 0.0);
  }
}

// The calculations of the groups of one list, one group per distinct key.
class Groups {
 public:
  // The group of a key, which stays while the key does.
  Joined& Of(std::string_view key) {
    const std::uint32_t g = keys_.IndexOf(key);
    if (g == groups_.size()) groups_.emplace_back();
    return groups_[g];
  }

  // Gives each representative the calculations of the group of its key n
  // (`ApplyJoined`).
  void ApplyTo(std::vector<CElData>& reps, int key) {
    Joined none;
    for (auto& r : reps) {
      const std::uint32_t g = keys_.Find(r.GetKey(key));
      ApplyJoined(g == kLeftOut ? none : groups_[g], r);
    }
  }

 private:
  DistinctKeys keys_;
  std::vector<Joined> groups_;
};

const CIndexString* FindByGroup(const CMaterialList& list, std::uint8_t group) {
  for (const auto& e : list.Entries())
    if (e.groupCode == group) return &e;
  return nullptr;
}

// A material of a merged record, with the record's calculations and their
// values.
CElData Part(const CElData& h, const CIndexString& material, const CIndexString& placeOrForm) {
  CElData part(h.GetSourceIndex(), h.GetName(), h.GetSpec(), h.GetIndex1(), h.GetIndex2(), material, material,
               placeOrForm, "", "", "", h.GetSubKey(), 0, 0, 0, 0);
  for (int n = 1; n <= 3; ++n) part.SetSizeText(n, h.GetSizeText(n), h.GetValue(n));
  return part;
}

// Notes what of composite `cable` its wires leave unopened, each
// composite and each of its numbers once, and whether they were cut.
void NoteUnopened(std::vector<CElDataList::UnopenedComponents>& unopened, const CIndexString& cable,
                  const CableWires& wires) {
  if (wires.unlisted.empty() && wires.looped.empty() && wires.tooDeep.empty() && !wires.Cut()) return;
  auto it = std::find_if(unopened.begin(), unopened.end(),
                         [&](const CElDataList::UnopenedComponents& u) { return u.cable.number == cable.number; });
  if (it == unopened.end()) it = unopened.insert(unopened.end(), {cable, {}, {}, {}, false});
  const auto add = [](std::vector<std::uint16_t>& to, const std::vector<std::uint16_t>& numbers) {
    for (std::uint16_t n : numbers)
      if (std::find(to.begin(), to.end(), n) == to.end()) to.push_back(n);
  };
  add(it->unlisted, wires.unlisted);
  add(it->looped, wires.looped);
  add(it->tooDeep, wires.tooDeep);
  it->cut |= wires.Cut();
}

}  // namespace

void CElDataList::SortedList::Clear() {
  records.clear();
  order.clear();
  ordered = false;
}

const std::vector<CElData>& CElDataList::Made(const SortedList& list) const {
  if (list.ordered) {
    list.records.clear();
    list.records.reserve(list.order.size());
    for (std::uint32_t i : list.order) list.records.push_back(raw_[i]);
    list.order.clear();
    list.ordered = false;
  }
  return list.records;
}

void CElDataList::RemoveAll() {
  RemoveAllSortedByKey1();
  RemoveAllSortedByKey3();
  RemoveAllMergedByKey2();
  RemoveAllMergedByKey3();
  RemoveAllExpanded();
  ClearRaw();
}

void CElDataList::RemoveAllRecords() {
  // The sorted lists keep their records.
  Made(byKey1_);
  Made(byKey3_);
  ClearRaw();
}

void CElDataList::ClearRaw() {
  raw_.clear();
  classifications_.clear();
  classIndex_.clear();
  classFirst_.clear();
  classOf_.clear();
  entries_.clear();
  textNumbers_.clear();
  texts_.clear();
  textValues_.clear();
  blankNumber_ = kNoNumber;
  lastNumber_ = kNoNumber;
  textsOf_.clear();
}

CElData::Entry CElDataList::SharedEntry(const CIndexString& entry) {
  const auto [first, last] = entries_.equal_range(entry.number);
  for (auto it = first; it != last; ++it)
    if (*it->second == entry) return it->second;
  return entries_.emplace(entry.number, std::make_shared<const CIndexString>(entry))->second;
}

CElDataList::Class CElDataList::Classification(const std::string& name, const std::string& spec,
                                               const std::array<const CIndexString*, 5>& entries,
                                               std::int32_t subKey) {
  std::size_t hash = std::hash<std::string>{}(name) * 31 + std::hash<std::string>{}(spec);
  for (const CIndexString* e : entries) hash = hash * 65599 + e->number;
  hash = hash * 31 + static_cast<std::size_t>(subKey);
  const auto [first, last] = classifications_.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    const CElData::Head& head = *it->second.head;
    if (head.subKey != subKey || head.name != name || head.spec != spec) continue;
    bool same = true;
    for (std::size_t i = 0; i < 5 && same; ++i) same = *head.entries[i] == *entries[i];
    if (same) return it->second;
  }
  // A new classification, first of the record appended next.
  const Class made{CElData::FormHead(name, spec,
                                     {SharedEntry(*entries[0]), SharedEntry(*entries[1]), SharedEntry(*entries[2]),
                                      SharedEntry(*entries[3]), SharedEntry(*entries[4])},
                                     subKey),
                   static_cast<std::uint32_t>(classFirst_.size())};
  classFirst_.push_back(static_cast<std::uint32_t>(raw_.size()));
  classifications_.emplace(hash, made);
  return made;
}

std::uint32_t CElDataList::ClassIndex(const CElData& record) {
  // A raw record's is kept beside it.
  const CElData* const begin = raw_.data();
  if (std::less_equal<>()(begin, &record) && std::less<>()(&record, begin + raw_.size()))
    return classOf_[static_cast<std::size_t>(&record - begin)];
  const auto [it, added] =
      classIndex_.try_emplace(record.ClassificationId(), static_cast<std::uint32_t>(classFirst_.size()));
  if (added) classFirst_.push_back(static_cast<std::uint32_t>(raw_.size()));
  return it->second;
}

void CElDataList::AppendRaw(CElData record) {
  classOf_.push_back(ClassIndex(record));
  textsOf_.push_back({TextNumber(record.GetSizeText1()), TextNumber(record.GetSizeText2()),
                      TextNumber(record.GetSizeText3())});
  raw_.push_back(std::move(record));
}

void CElDataList::AppendOfTexts(Class of, std::int32_t sourceIndex, const std::string& sizeText1,
                                const std::string& sizeText2, const std::string& sizeText3,
                                const std::array<double, 4>& extras) {
  const std::array<std::uint32_t, 3> texts = {TextNumber(sizeText1), TextNumber(sizeText2), TextNumber(sizeText3)};
  const std::array<double, 3> values = {textValues_[texts[0]], textValues_[texts[1]], textValues_[texts[2]]};
  raw_.push_back(CElData(std::move(of.head), sourceIndex, {sizeText1, sizeText2, sizeText3}, values, extras));
  classOf_.push_back(of.index);
  textsOf_.push_back(texts);
}

std::uint32_t CElDataList::TextNumber(const std::string& text) {
  // Most records have a blank text or two, and many the same text twice.
  if (text.empty() && blankNumber_ != kNoNumber) return blankNumber_;
  if (lastNumber_ != kNoNumber && texts_[lastNumber_] == text) return lastNumber_;
  const auto [it, added] = textNumbers_.try_emplace(text, static_cast<std::uint32_t>(textValues_.size()));
  if (added) {
    texts_.push_back(text);
    textValues_.push_back(EvaluateQuantityText(text));
    if (text.empty()) blankNumber_ = it->second;
  }
  lastNumber_ = it->second;
  return it->second;
}

void CElDataList::AddRecord(std::int32_t sourceIndex, const std::string& name, const std::string& spec,
                            const CIndexString& entry1, const CIndexString& entry2, const CIndexString& entry3,
                            const CIndexString& entry4, const CIndexString& entry5, const std::string& sizeText1,
                            const std::string& sizeText2, const std::string& sizeText3, std::int32_t subKey,
                            double extra1, double extra2, double extra3, double extra4) {
  AppendOfTexts(Classification(name, spec, {&entry1, &entry2, &entry3, &entry4, &entry5}, subKey), sourceIndex,
                sizeText1, sizeText2, sizeText3, {extra1, extra2, extra3, extra4});
}

void CElDataList::AddRecordLike(const CElData& like, std::int32_t sourceIndex, const std::string& sizeText1,
                                const std::string& sizeText2, const std::string& sizeText3) {
  const CElData::Head& head = *like.head_;
  const std::array<double, 4> extras = like.extras_;
  if (head.keysFormed) {
    AppendOfTexts({like.head_, ClassIndex(like)}, sourceIndex, sizeText1, sizeText2, sizeText3, extras);
    return;
  }
  AppendOfTexts(Classification(head.name, head.spec,
                               {head.entries[0].get(), head.entries[1].get(), head.entries[2].get(),
                                head.entries[3].get(), head.entries[4].get()},
                               head.subKey),
                sourceIndex, sizeText1, sizeText2, sizeText3, extras);
}

void CElDataList::AddCopy(const CElData& record) { AppendRaw(record); }

void CElDataList::Sort(int key, SortedList& list) {
  list.Clear();
  if (!std::all_of(raw_.begin(), raw_.end(), [](const CElData& r) { return !Usable(r) || r.IsAsBuilt(); })) {
    SortCopies(raw_, key, list.records);
    return;
  }
  // The records of a classification share their keys and their being
  // usable.
  DistinctKeys distinct(classFirst_.size());
  std::vector<std::uint32_t> keyOfClass;
  keyOfClass.reserve(classFirst_.size());
  for (std::uint32_t first : classFirst_) {
    const CElData& r = raw_[first];
    keyOfClass.push_back(Usable(r) ? distinct.IndexOf(r.GetKey(key)) : kLeftOut);
  }
  list.order = OrderByKey(raw_.size(), distinct.Keys(), [&](std::size_t i) { return keyOfClass[classOf_[i]]; });
  list.ordered = true;
}

void CElDataList::SortByKey1() { Sort(1, byKey1_); }

void CElDataList::SortByKey3() { Sort(3, byKey3_); }

// Merge of a sorted list: one record per run of key n, texts joined from
// every record of the source with that key, in source order.
void CElDataList::MergeInto(const SortedList& list, int key, std::vector<CElData>& target) const {
  if (list.ordered) {
    MergeOrdered(list.order, key, target);
    return;
  }
  target = FirstOfRuns(Pointers(list.records), key, false);
  Groups groups;
  TermWriter writer;
  // A group is looked up once for each run of records with its key.
  const CElData* previous = nullptr;
  Joined* group = nullptr;
  for (const CElData& h : list.records) {
    if (!previous || !SameKey(*previous, h, key)) group = &groups.Of(h.GetKey(key));
    previous = &h;
    for (std::size_t n = 0; n < 3; ++n) {
      const std::string& text = h.GetSizeText(static_cast<int>(n + 1));
      if (n == 0 || !text.empty()) writer.Append(*group, n, text);
    }
  }
  groups.ApplyTo(target, key);
}

void CElDataList::MergeOrdered(const std::vector<std::uint32_t>& order, int key, std::vector<CElData>& target) const {
  // The records of a classification share their keys, and those of the
  // order are records as built: the groups are known by classification,
  // each run's first record is copied as it is, and the others are read
  // by the numbers of their texts alone.
  DistinctKeys distinct(classFirst_.size());
  std::vector<std::uint32_t> groupOfClass;
  groupOfClass.reserve(classFirst_.size());
  for (std::uint32_t first : classFirst_) groupOfClass.push_back(distinct.IndexOf(raw_[first].GetKey(key)));
  std::vector<Joined> groups(distinct.Keys().size());
  std::vector<std::uint32_t> groupOfRun;
  TermWriter writer;
  target.clear();
  for (std::uint32_t i : order) {
    const std::uint32_t g = groupOfClass[classOf_[i]];
    if (groupOfRun.empty() || groupOfRun.back() != g) {
      target.push_back(raw_[i]);
      groupOfRun.push_back(g);
    }
    const std::array<std::uint32_t, 3>& texts = textsOf_[i];
    for (std::size_t n = 0; n < 3; ++n) {
      const std::string& text = texts_[texts[n]];
      if (n == 0 || !text.empty()) writer.Append(groups[g], n, text, texts[n]);
    }
  }
  for (std::size_t r = 0; r < target.size(); ++r) ApplyJoined(groups[groupOfRun[r]], target[r]);
}

void CElDataList::MergeByKey2() { MergeInto(byKey1_, 2, mergedKey2_); }

void CElDataList::MergeByKey3() { MergeInto(byKey3_, 3, mergedKey3_); }

void CElDataList::CollectNamePairs(CMaterialList& names, CElDataList& pairs) const {
  std::vector<CElData> seq;
  std::vector<std::string> pairNames;
  for (const CElData& r : Made(byKey1_)) {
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
    pairs.AddCopy(r);
  }
}

std::vector<CElDataList::UnopenedComponents> CElDataList::ExpandCompositeCables(const CMaterialList& cables,
                                                                               const CMaterialList& places,
                                                                               const CMaterialList& forms) {
  std::vector<CElData> made;
  std::vector<UnopenedComponents> unopened;
  // Wires: the wires of a composite cable, or the cable itself, at the
  // installation place of the conduit's group code.
  for (const auto& h : mergedKey3_) {
    if (!Usable(h)) continue;
    const CableWires wires(h.GetIndex3(), cables);
    NoteUnopened(unopened, h.GetIndex3(), wires);
    const CIndexString* place = FindByGroup(places, h.GetIndex4().groupCode);
    if (!place || (!wires.Composite() && h.GetIndex4().groupCode == 0)) continue;
    for (const CIndexString* wire : wires.Wires())
      if (wire) made.push_back(Part(h, *wire, *place));
  }
  // Conduits (numbers from 10100 on; lower ones are bare places) with the
  // work form of entry 5's group code.
  for (const auto& h : mergedKey3_) {
    if (!Usable(h) || h.GetIndex4().number < 10100) continue;
    if (const CIndexString* form = FindByGroup(forms, h.GetIndex5().groupCode))
      made.push_back(Part(h, h.GetIndex4(), *form));
  }
  SortRecords(made, 3);
  expanded_ = FirstOfRuns(Pointers(made), 3, true);
  Groups groups;
  TermWriter writer;
  for (const auto& x : made) {
    Joined& j = groups.Of(x.GetKey4());
    writer.AppendValue(j, 0, x.GetValue1());
    if (!x.GetSizeText2().empty()) writer.AppendValue(j, 1, x.GetValue2());
    if (!x.GetSizeText3().empty()) writer.AppendValue(j, 2, x.GetValue3());
  }
  groups.ApplyTo(expanded_, 4);
  return unopened;
}

std::string CElDataList::FormatValue(double value) { return FormatDecimalValue(value); }

void CElDataList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    const std::vector<CElData>* lists[] = {&raw_,         &Made(byKey1_), &Made(byKey3_),
                                           &mergedKey2_, &mergedKey3_,   &expanded_};
    for (const auto* list : lists) {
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
  RemoveAll();
  for (CElData& r : read[0]) AppendRaw(std::move(r));
  byKey1_.records = std::move(read[1]);
  byKey3_.records = std::move(read[2]);
  mergedKey2_ = std::move(read[3]);
  mergedKey3_ = std::move(read[4]);
  expanded_ = std::move(read[5]);
}
