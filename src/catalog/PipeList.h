#pragma once
#include "catalog/MaterialList.h"

/// Installation places, then conduits, raceways, racks and messenger wires; the group code of a conduit is its installation place.
/// A new object holds the built-in entries (built-in flag 1).
class CPipeList : public CMaterialList {
 public:
  static constexpr const char* kClassName = "CPipeList";

  CPipeList() { CPipeList::LoadDefaults(); }

  /// Takes another list's entries (the flag stays; see CMaterialList).
  using CMaterialList::operator=;

  /// Sets the built-in flag and appends the built-in entries in table order
  /// (called on an empty list).
  void LoadDefaults() override;
};
