#pragma once
#include "catalog/MaterialList.h"

/// Work forms 30000 to 30900; the group code is the work form.
/// A new object holds the built-in entries (built-in flag 1).
class CWorkFormList : public CMaterialList {
 public:
  static constexpr const char* kClassName = "CWorkFormList";

  CWorkFormList() { CWorkFormList::LoadDefaults(); }

  /// Takes another list's entries (the flag stays; see CMaterialList).
  using CMaterialList::operator=;

  /// Sets the built-in flag and appends the built-in entries in table order
  /// (called on an empty list).
  void LoadDefaults() override;
};
