#include "model/CJwwDoc.h"

#include "model/CData.h"
#include "model/CDataList.h"

CJwwDoc::CJwwDoc() { ResetToNewDrawing(); }

CJwwDoc::~CJwwDoc() = default;

void CJwwDoc::ResetToNewDrawing() {
  ResetHeaderToDefaults(700);
  DeleteAllEntities();
}

void CJwwDoc::DeleteAllEntities() {
  entities.clear();
  blocks.clear();
}
