#include "catalog/ElData.h"

#include <charconv>
#include <string_view>

#include "geometry/util/Expression.h"
#include "platform/Archive.h"

namespace {

// A number as "%0*d" writes it: its digits, after its minus sign, padded
// with zeros to `width` characters.
std::string PaddedNumber(long long value, std::size_t width) {
  char digits[24];
  const unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const std::size_t count = static_cast<std::size_t>(end - digits) + (value < 0 ? 1 : 0);
  std::string text = value < 0 ? "-" : "";
  if (count < width) text.append(width - count, '0');
  return text.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

CElData::CElData() : head_(std::make_shared<const Head>()) {}

CElData::CElData(std::int32_t sourceIndex, std::string name, std::string spec, CIndexString entry1,
                 CIndexString entry2, CIndexString entry3, CIndexString entry4, CIndexString entry5,
                 std::string sizeText1, std::string sizeText2, std::string sizeText3, std::int32_t subKey,
                 double extra1, double extra2, double extra3, double extra4)
    : head_(FormHead(std::move(name), std::move(spec),
                     {std::move(entry1), std::move(entry2), std::move(entry3), std::move(entry4), std::move(entry5)},
                     subKey)),
      sizeTexts_{std::move(sizeText1), std::move(sizeText2), std::move(sizeText3)},
      extras_{extra1, extra2, extra3, extra4},
      sourceIndex_(sourceIndex) {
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
                                                       std::array<CIndexString, 5> entries, std::int32_t subKey) {
  auto head = std::make_shared<Head>();
  // As "%s%s%06u%06u%06u%06u%06u%03d" writes name, spec, the five numbers
  // and the sub-key (key 1), and its parts (keys 2 to 4).
  std::string numbers[5];
  for (std::size_t i = 0; i < 5; ++i) numbers[i] = PaddedNumber(entries[i].number, 6);
  std::string& key2 = head->keys[1];
  key2.append(std::string_view(name.c_str())).append(std::string_view(spec.c_str()));
  for (const std::string& n : numbers) key2 += n;
  head->keys[0] = key2 + PaddedNumber(subKey, 3);
  head->keys[2] = numbers[2] + numbers[3] + numbers[4];
  head->keys[3] = numbers[2] + numbers[4];
  head->name = std::move(name);
  head->spec = std::move(spec);
  head->entries = std::move(entries);
  head->subKey = subKey;
  head->keysFormed = true;
  return head;
}

void CElData::SetSizeText(int n, std::string text) {
  auto i = static_cast<std::size_t>(n - 1);
  sizeTexts_[i] = std::move(text);
  values_[i] = EvaluateQuantityText(sizeTexts_[i]);
}

void CElData::SetSizeText(int n, std::string text, double value) {
  auto i = static_cast<std::size_t>(n - 1);
  sizeTexts_[i] = std::move(text);
  values_[i] = value;
  valuesRead_ = false;
}

void CElData::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    Store(ar);
  else
    Load(ar);
}

void CElData::Store(CArchive& ar) const {
  ar << sourceIndex_ << head_->name << head_->spec;
  for (const auto& e : head_->entries) e.Store(ar);
  for (const auto& t : sizeTexts_) ar << t;
  for (double v : values_) ar << v;
  ar << head_->keys[0] << head_->keys[2];
  for (double x : extras_) ar << x;
}

void CElData::Load(CArchive& ar) {
  // The sub-key and keys 2 and 4 stay as they were; the rest is read into a
  // classification of this record's own.
  auto head = std::make_shared<Head>();
  head->subKey = head_->subKey;
  head->keys[1] = head_->keys[1];
  head->keys[3] = head_->keys[3];
  ar >> sourceIndex_ >> head->name >> head->spec;
  for (auto& e : head->entries) e.Load(ar);
  for (auto& t : sizeTexts_) ar >> t;
  for (double& v : values_) ar >> v;
  ar >> head->keys[0] >> head->keys[2];
  for (double& x : extras_) ar >> x;
  head_ = std::move(head);
  valuesRead_ = false;
}
