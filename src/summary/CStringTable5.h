#pragma once
/// A total row of the duct bar: the fields, keys and order of `CTable5`.

#include "summary/CTable5.h"

class CStringTable5 : public CTable5 {
 public:
  using CTable5::CTable5;
  std::unique_ptr<CStringTable5> Clone() const { return std::make_unique<CStringTable5>(*this); }
};
