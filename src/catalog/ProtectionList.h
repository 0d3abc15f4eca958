#pragma once
#include "catalog/MaterialList.h"

/// Installation places 10000 to 10010; the group code is the place.
/// A new object holds the built-in entries (built-in flag 1).
class CProtectionList : public CMaterialList {
 public:
  static constexpr const char* kClassName = "CProtectionList";

  CProtectionList() { CProtectionList::LoadDefaults(); }

  /// Takes another list's entries (the flag stays; see CMaterialList).
  using CMaterialList::operator=;

  /// Sets the built-in flag and appends the built-in entries in table order
  /// (called on an empty list).
  void LoadDefaults() override;
};
