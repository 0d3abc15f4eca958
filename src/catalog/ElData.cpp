#include "catalog/ElData.h"

#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "platform/Archive.h"

CElData::CElData(std::int32_t sourceIndex, std::string name, std::string spec, CIndexString entry1,
                 CIndexString entry2, CIndexString entry3, CIndexString entry4, CIndexString entry5,
                 std::string sizeText1, std::string sizeText2, std::string sizeText3, std::int32_t subKey,
                 double extra1, double extra2, double extra3, double extra4)
    : sourceIndex_(sourceIndex),
      name_(std::move(name)),
      spec_(std::move(spec)),
      entries_{std::move(entry1), std::move(entry2), std::move(entry3), std::move(entry4), std::move(entry5)},
      sizeTexts_{std::move(sizeText1), std::move(sizeText2), std::move(sizeText3)},
      subKey_(subKey),
      extras_{extra1, extra2, extra3, extra4} {
  unsigned n[5];
  for (int i = 0; i < 5; ++i) n[i] = entries_[static_cast<std::size_t>(i)].number;
  keys_[0] = FormatString("%s%s%06u%06u%06u%06u%06u%03d", name_.c_str(), spec_.c_str(), n[0], n[1], n[2], n[3],
                          n[4], static_cast<int>(subKey_));
  keys_[1] = FormatString("%s%s%06u%06u%06u%06u%06u", name_.c_str(), spec_.c_str(), n[0], n[1], n[2], n[3], n[4]);
  keys_[2] = FormatString("%06u%06u%06u", n[2], n[3], n[4]);
  keys_[3] = FormatString("%06u%06u", n[2], n[4]);
  for (std::size_t i = 0; i < 3; ++i) values_[i] = EvaluateQuantityText(sizeTexts_[i]);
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
}

void CElData::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    Store(ar);
  else
    Load(ar);
}

void CElData::Store(CArchive& ar) const {
  ar << sourceIndex_ << name_ << spec_;
  for (const auto& e : entries_) e.Store(ar);
  for (const auto& t : sizeTexts_) ar << t;
  for (double v : values_) ar << v;
  ar << keys_[0] << keys_[2];
  for (double x : extras_) ar << x;
}

void CElData::Load(CArchive& ar) {
  ar >> sourceIndex_ >> name_ >> spec_;
  for (auto& e : entries_) e.Load(ar);
  for (auto& t : sizeTexts_) ar >> t;
  for (double& v : values_) ar >> v;
  ar >> keys_[0] >> keys_[2];
  for (double& x : extras_) ar >> x;
}
