/*
 * Marks the list as built-in through the base class, then appends its rows.
 */
#include "catalog/KNoList.h"

#include "catalog/BuiltinTables.h"

void CKNoList::LoadDefaults() {
  CMaterialList::LoadDefaults();
  AppendBuiltinRows(catalog::builtin::kKNoRows, catalog::builtin::kKNoRowsCount);
}
