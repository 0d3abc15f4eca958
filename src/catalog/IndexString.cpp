/*
 * Builds a catalogue entry, extracts its component numbers and moves it through an archive, where
 * Store and Load must keep the same field order and widths.
 */
#include "catalog/IndexString.h"

#include "platform/Archive.h"

CIndexString::CIndexString(std::uint16_t number_, std::uint8_t groupCode_, std::string name_, std::uint16_t colorNo_,
                           std::uint16_t lineWidth_, std::vector<std::uint16_t> links_)
    : number(number_),
      groupCode(groupCode_),
      name(std::move(name_)),
      colorNo(colorNo_),
      lineWidth(lineWidth_),
      links(std::move(links_)) {}

void CIndexString::AppendLinks(std::vector<std::uint16_t>& out) const {
  // Earlier contents of `out` stay and repeats are kept: links 3, 0, 3 append 3, 3.
  for (std::uint16_t link : links)
    if (link != 0) out.push_back(link);
}

void CIndexString::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    Store(ar);
  else
    Load(ar);
}

void CIndexString::Store(CArchive& ar) const {
  ar << static_cast<std::uint32_t>(number) << groupCode << name << colorNo << lineWidth;
  ar.WriteCount(static_cast<std::uint32_t>(links.size()));
  for (std::uint16_t link : links) ar << link;
}

void CIndexString::Load(CArchive& ar) {
  std::uint32_t no = 0;
  ar >> no >> groupCode >> name >> colorNo >> lineWidth;
  // Keeps the low 16 bits, so a stored 65537 becomes 1.
  number = static_cast<std::uint16_t>(no);
  std::uint32_t count = ar.ReadCount(2);
  // Drops the entry's previous links and sizes the list for the loop to fill in place.
  links.assign(count, 0);
  for (auto& link : links) ar >> link;
}
