/*
 * Fills a work-form list: the base class's defaults first, then the built-in rows in table order.
 */
#include "catalog/WorkFormList.h"

#include "catalog/BuiltinTables.h"

void CWorkFormList::LoadDefaults() {
  CMaterialList::LoadDefaults();
  AppendBuiltinRows(catalog::builtin::kWorkFormRows, catalog::builtin::kWorkFormRowsCount);
}
