/*
 * Joins a row's texts into keys and orders rows by code.
 */
#include "summary/CStringTable2.h"

CStringTable2::CStringTable2(std::string name, std::string spec, std::string calculation, double value,
                             std::int32_t code)
    : Name(std::move(name)), Spec(std::move(spec)), Calculation(std::move(calculation)), Value(value), Code(code) {
  NameSpecKey = Name + Spec;
  CodeKey = std::to_string(Code) + NameSpecKey;
}

bool CStringTable2::operator<(const CStringTable2& other) const {
  // Only the left row's flag counts, so rows sorted together must share it.
  return Descending == 0 ? Code < other.Code : Code > other.Code;
}
