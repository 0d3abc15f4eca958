/*
 * Appends this list's built-in rows once the base defaults have run.
 */
#include "catalog/PipeList.h"

#include "catalog/BuiltinTables.h"

void CPipeList::LoadDefaults() {
  CMaterialList::LoadDefaults();
  AppendBuiltinRows(catalog::builtin::kPipeRows, catalog::builtin::kPipeRowsCount);
}
