/*
 * Builds, edits and stores quantity records. The field-wise constructor passes names, entries and
 * sub-key to FormHead, which writes all four keys into one text, and then evaluates the quantity
 * texts itself. Copies share the resulting head through a pointer to const, so Load fills a new
 * head and swaps it in instead of changing one that other records use. Two flags, keysFormed and
 * valuesRead_, tell the record lists whether a record may be copied or must be rebuilt.
 */
#include "catalog/ElData.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "geometry/util/Expression.h"
#include "platform/Archive.h"

namespace {

// Writes a number as "%0*d" does, its digits after its minus sign padded
// with zeros to `width` characters, at `at`; returns the end.
char* WritePadded(char* at, long long value, std::size_t width) {
  // Sub-key 7 at width 3 gives "007"; negative or wider values take the general path below.
  if (value >= 0 && ((width == 6 && value < 1000000) || (width == 3 && value < 1000))) {
    // A catalogue number or a sub-key: `width` digits, from the right.
    auto rest = static_cast<std::uint32_t>(value);
    for (std::size_t i = width; i-- > 0; rest /= 10) at[i] = static_cast<char>('0' + rest % 10);
    return at + width;
  }
  char digits[24];
  // Negating in unsigned arithmetic also gives the magnitude of the lowest value, whose signed
  // negation would overflow.
  const unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const auto count = static_cast<std::size_t>(end - digits);
  if (value < 0) *at++ = '-';
  const std::size_t sign = value < 0 ? 1 : 0;
  // The sign counts towards the width: -5 at width 3 becomes "-05". A number wider than the width
  // is written whole, so 1000 stays "1000".
  for (std::size_t i = count + sign; i < width; ++i) *at++ = '0';
  return std::copy(digits, end, at);
}

// The entry every default record shows.
const std::shared_ptr<const CIndexString>& DefaultEntry() {
  // One entry made on first use serves every default head, which therefore allocates no entries of
  // its own.
  static const auto entry = std::make_shared<const CIndexString>();
  return entry;
}

}  // namespace

CElData::Head::Head() { entries.fill(DefaultEntry()); }

void CElData::Head::SetKeys(const std::array<std::string_view, 4>& keys) {
  std::size_t size = 0;
  for (std::string_view key : keys) size += key.size();
  // The views passed in must not point into this head's keyText, which is emptied before they are
  // copied.
  keyText.clear();
  keyText.reserve(size);
  for (std::size_t k = 0; k < 4; ++k) {
    keyAt[k] = static_cast<std::uint32_t>(keyText.size());
    keySize[k] = static_cast<std::uint32_t>(keys[k].size());
    keyText.append(keys[k]);
  }
}

CElData::CElData() : head_(std::make_shared<const Head>()) {}

CElData::CElData(std::int32_t sourceIndex, std::string name, std::string spec, CIndexString entry1,
                 CIndexString entry2, CIndexString entry3, CIndexString entry4, CIndexString entry5,
                 std::string sizeText1, std::string sizeText2, std::string sizeText3, std::int32_t subKey,
                 double extra1, double extra2, double extra3, double extra4)
    : head_(FormHead(std::move(name), std::move(spec),
                     {std::make_shared<const CIndexString>(std::move(entry1)),
                      std::make_shared<const CIndexString>(std::move(entry2)),
                      std::make_shared<const CIndexString>(std::move(entry3)),
                      std::make_shared<const CIndexString>(std::move(entry4)),
                      std::make_shared<const CIndexString>(std::move(entry5))},
                     subKey)),
      sizeTexts_{std::move(sizeText1), std::move(sizeText2), std::move(sizeText3)},
      extras_{extra1, extra2, extra3, extra4},
      sourceIndex_(sourceIndex) {
  // Reads the member texts, since the parameters have already been moved from.
  for (std::size_t i = 0; i < 3; ++i) values_[i] = EvaluateQuantityText(sizeTexts_[i]);
}

CElData::CElData(std::shared_ptr<const Head> head, std::int32_t sourceIndex, std::array<std::string, 3> sizeTexts,
                 std::array<double, 3> values, std::array<double, 4> extras)
    : head_(std::move(head)),
      sizeTexts_(std::move(sizeTexts)),
      values_(values),
      extras_(extras),
      sourceIndex_(sourceIndex) {}

std::shared_ptr<const CElData::Head> CElData::FormHead(std::string name, std::string spec,
                                                       std::array<Entry, 5> entries, std::int32_t subKey) {
  auto head = std::make_shared<Head>(std::move(entries));
  const std::array<Entry, 5>& numbered = head->entries;
  // As "%s%s%06u%06u%06u%06u%06u%03d" writes name, spec, the five numbers
  // and the sub-key (key 1); key 2 is key 1 without the sub-key, keys 3
  // and 4 the numbers of entries 3, 4, 5 and 3, 5.
  const std::string_view names[] = {name.c_str(), spec.c_str()};
  // Ten numbers of six digits and a sub-key of at most eleven characters.
  char numbers[10 * 6 + 12];
  char* at = numbers;
  // Entries 1 to 5 with sub-key 7 fill the buffer with 30 digits, then "007", then 18 digits for
  // key 3 and 12 for key 4, so the ends lie at 30, 33, 51 and 63.
  for (const Entry& e : numbered) at = WritePadded(at, e->number, 6);
  const char* const key2End = at;
  at = WritePadded(at, subKey, 3);
  const char* const key1End = at;
  for (std::size_t i = 2; i < 5; ++i) at = WritePadded(at, numbered[i]->number, 6);
  const char* const key3End = at;
  at = WritePadded(at, numbered[2]->number, 6);
  at = WritePadded(at, numbered[4]->number, 6);
  std::string& text = head->keyText;
  text.reserve(names[0].size() + names[1].size() + static_cast<std::size_t>(at - numbers));
  // The names were taken through c_str(), so a key holds each only up to its first zero byte.
  text.append(names[0]).append(names[1]).append(numbers, at);
  // Where a place in `numbers` lies in the text.
  const auto inText = [&](const char* p) {
    // Counted back from the end, because the buffer is the tail of the text. With 4 bytes of name
    // and spec the text has 67, and key 3 starts at 67 - (63 - 33) = 37.
    return static_cast<std::uint32_t>(text.size() - static_cast<std::size_t>(at - p));
  };
  // Keys 1 and 2 both start at 0, key 2 being a prefix of key 1.
  head->keyAt = {0, 0, inText(key1End), inText(key3End)};
  head->keySize = {inText(key1End), inText(key2End), inText(key3End) - inText(key1End), inText(at) - inText(key3End)};
  // Moved only now: the views in names point into these strings until the text is appended.
  head->name = std::move(name);
  head->spec = std::move(spec);
  head->subKey = subKey;
  head->keysFormed = true;
  return head;
}

void CElData::SetSizeText(int n, std::string text) {
  auto i = static_cast<std::size_t>(n - 1);
  sizeTexts_[i] = std::move(text);
  // valuesRead_ is not set back to true here, as another value may still differ from what its text
  // evaluates to.
  values_[i] = EvaluateQuantityText(sizeTexts_[i]);
}

void CElData::SetSizeText(int n, std::string text, double value) {
  auto i = static_cast<std::size_t>(n - 1);
  sizeTexts_[i] = std::move(text);
  values_[i] = value;
  // The given value may differ from the evaluated text, so IsAsBuilt must turn false.
  valuesRead_ = false;
}

void CElData::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    Store(ar);
  else
    Load(ar);
}

void CElData::Store(CArchive& ar) const {
  // The order of fields here must match the order in which Load reads them.
  ar << sourceIndex_ << head_->name << head_->spec;
  for (const auto& e : head_->entries) e->Store(ar);
  for (const auto& t : sizeTexts_) ar << t;
  for (double v : values_) ar << v;
  ar << std::string(GetKey1()) << std::string(GetKey3());
  for (double x : extras_) ar << x;
}

void CElData::Load(CArchive& ar) {
  // The sub-key and keys 2 and 4 stay as they were; the rest is read into a
  // classification of this record's own.
  auto head = std::make_shared<Head>();
  head->subKey = head_->subKey;
  ar >> sourceIndex_ >> head->name >> head->spec;
  for (auto& e : head->entries) {
    // Each entry is a new object, as the default one in its place is shared and const.
    auto entry = std::make_shared<CIndexString>();
    entry->Load(ar);
    e = std::move(entry);
  }
  for (auto& t : sizeTexts_) ar >> t;
  for (double& v : values_) ar >> v;
  std::string key1, key3;
  ar >> key1 >> key3;
  // The views of keys 2 and 4 point into the old head, which head_ keeps alive until the swap
  // below.
  head->SetKeys({key1, GetKey2(), key3, GetKey4()});
  for (double& x : extras_) ar >> x;
  // The new head has keysFormed false, since its keys were read and not formed; copies made
  // earlier keep the old head.
  head_ = std::move(head);
  valuesRead_ = false;
}
