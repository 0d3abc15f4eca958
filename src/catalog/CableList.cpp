/*
 * Fills a cable list with built-in rows after the base defaults.
 */
#include "catalog/CableList.h"

#include "catalog/BuiltinTables.h"

void CCableList::LoadDefaults() {
  CMaterialList::LoadDefaults();
  AppendBuiltinRows(catalog::builtin::kCableRows, catalog::builtin::kCableRowsCount);
}
