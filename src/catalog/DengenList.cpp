/*
 * Fills a power source list with built-in rows after the base defaults.
 */
#include "catalog/DengenList.h"

#include "catalog/BuiltinTables.h"

void CDengenList::LoadDefaults() {
  CMaterialList::LoadDefaults();
  AppendBuiltinRows(catalog::builtin::kDengenRows, catalog::builtin::kDengenRowsCount);
}
