// The drawing extent and the selection extent of the document.

#include "model/BlockDrawTransform.h"
#include "model/CData.h"
#include "model/CJwwDoc.h"
#include "model/EntityBoxes.h"

const EntityBox& CJwwDoc::ComputeExtent() {
  ExtentAccumulator box;
  const BlockDrawTransform* transform = nullptr;
  for (const auto& e : entities) {
    e->ComputeExtent(blocks, transform);
    box.Add(e->extent);
    transform = &kIdentityBlockTransform;
  }
  drawingExtent = box.Box();
  return drawingExtent;
}

const EntityBox& CJwwDoc::ComputeSelectionExtent() {
  ExtentAccumulator box;
  for (const auto& e : entities) {
    if (e->selected == 0) continue;
    e->ComputeSelectionExtent(blocks, &kIdentityBlockTransform);
    box.Add(e->selectionExtent);
  }
  selectionExtent = box.Box();
  return selectionExtent;
}
