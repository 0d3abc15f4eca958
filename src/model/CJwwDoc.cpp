/*
 * Gives a drawing its default header, empty lists and unset extent; emptying the lists also
 * invalidates the pick index.
 */
#include "model/CJwwDoc.h"

#include "model/CData.h"
#include "model/CDataList.h"

CJwwDoc::CJwwDoc() { ResetToNewDrawing(); }

CJwwDoc::~CJwwDoc() = default;

void CJwwDoc::ResetToNewDrawing() {
  ResetHeaderToDefaults(700);
  DeleteAllEntities();
  drawingExtent = EntityBox{DBL_MAX, DBL_MAX, 0.0, 0.0};
}

void CJwwDoc::DeleteAllEntities() {
  entities.clear();
  blocks.clear();
  InvalidatePickIndex();
}
