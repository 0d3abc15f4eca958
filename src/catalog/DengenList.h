#pragma once
#include "catalog/MaterialList.h"

/// Power sources: numbers and group codes 0 to 15.
/// A new object holds the built-in entries (built-in flag 1).
class CDengenList : public CMaterialList {
 public:
  static constexpr const char* kClassName = "CDengenList";

  CDengenList() { CDengenList::LoadDefaults(); }

  /// Takes another list's entries (the flag stays; see CMaterialList).
  using CMaterialList::operator=;

  /// Sets the built-in flag and appends the built-in entries in table order
  /// (called on an empty list).
  void LoadDefaults() override;
};
