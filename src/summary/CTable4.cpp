#include "summary/CTable4.h"

CTable4::CTable4(std::string name, std::string size, std::string spec, double quantity, std::int32_t orderCode)
    : Name(std::move(name)), Size(std::move(size)), Spec(std::move(spec)), Quantity(quantity), OrderCode(orderCode) {
  Key = Name + Size;
}

bool CTable4::operator<(const CTable4& other) const {
  // Values are compared, not their difference, which could overflow.
  return Descending == 0 ? OrderCode < other.OrderCode : OrderCode > other.OrderCode;
}
