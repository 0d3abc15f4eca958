/*
 * Builds an equipment record from its source texts and passes it through an archive. The
 * constructor derives the joined texts and the item number once, from the parts and the code.
 * Later edits to a part or to the code do not update them.
 */
#include "catalog/StringTable1331.h"

#include "geometry/util/NumberFormat.h"
#include "geometry/util/TextHelpers.h"
#include "platform/Archive.h"
#include "platform/Cp932.h"

namespace {

std::string JoinParts(const std::string& a, const std::string& b, const std::string& c) {
  // The closing blank stays, so Name + Spec needs no separator: "A", "" and "B" give "A B ".
  std::string out = a + " " + b + " " + c + " ";
  CollapseBlanks(out);
  return out;
}

// The first `count` characters (code points) of a text.
std::string FirstChars(const std::string& text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < text.size(); ++n) NextUtf8CodePoint(text, pos);
  return text.substr(0, pos);
}

}  // namespace

CStringTable1331::CStringTable1331(std::string code, std::string name1, std::string name2, std::string name3,
                                   std::string spec1, std::string spec2, std::string spec3, std::string unit,
                                   std::int32_t recordNo)
    : Code(std::move(code)),
      Name1(std::move(name1)),
      Name2(std::move(name2)),
      Name3(std::move(name3)),
      Spec1(std::move(spec1)),
      Spec2(std::move(spec2)),
      Spec3(std::move(spec3)),
      Unit(std::move(unit)),
      RecordNo(recordNo) {
  TrimTrailingBlanks(Unit);
  Name = JoinParts(Name1, Name2, Name3);
  Spec = JoinParts(Spec1, Spec2, Spec3);
  NameSpec = Name + Spec;
  // Cutting to 8 characters before skipping 2 keeps later digits out of the number: "AB00123499"
  // leaves "001234", hence 1234.
  std::string chars = FirstChars(Code, 8);
  std::size_t pos = 0;
  for (int n = 0; n < 2 && pos < chars.size(); ++n) NextUtf8CodePoint(chars, pos);
  ItemNo = ParseLeadingInt(std::string_view(chars).substr(pos));
}

std::string CStringTable1331::CodePrefix(std::size_t count) const { return FirstChars(Code, count); }

void CStringTable1331::Serialize(CArchive& ar) {
  // This order is the stored layout. Derived texts are archived as they stand, not rebuilt.
  std::string* texts[] = {&Code, &Name1, &Name2, &Name3, &Spec1, &Spec2, &Spec3, &Unit, &Name, &Spec, &NameSpec};
  for (std::string* t : texts) ArchiveIo(ar, *t);
  ArchiveIo(ar, RecordNo);
  ArchiveIo(ar, ItemNo);
}
