#include "catalog/ProtectionList.h"

#include "catalog/BuiltinTables.h"

// The base step runs first, then this list's built-in rows are appended.
void CProtectionList::LoadDefaults() {
  CMaterialList::LoadDefaults();
  AppendBuiltinRows(catalog::builtin::kProtectionRows, catalog::builtin::kProtectionRowsCount);
}
