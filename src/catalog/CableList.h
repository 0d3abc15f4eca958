#pragma once
#include "catalog/MaterialList.h"

/// Wires and cables: 850 entries numbered 20100 to 30626, single wires and
/// cables (no links) and composite runs whose links name their components.
/// A new object holds the built-in entries (built-in flag 1).
///
/// The table is kept as drawings and ".es1" files know it: 20652 stands
/// twice (the second row, "CE3.5sq-3C E3.5sq×2", is listed in the combos but
/// never found by number), and six rows carry links that differ from their
/// names (28882, 28883, 30121, 30302, 30373, 30401); totals count the links.
class CCableList : public CMaterialList {
 public:
  static constexpr const char* kClassName = "CCableList";

  CCableList() { CCableList::LoadDefaults(); }

  /// Takes another list's entries (the flag stays; see CMaterialList).
  using CMaterialList::operator=;

  /// Sets the built-in flag and appends the built-in entries in table order
  /// (called on an empty list).
  void LoadDefaults() override;
};
