// The drawing extent and the selection extent of the document, and the
// extent of a figure.

#include "model/BlockDrawTransform.h"
#include "model/BlockNumbers.h"
#include "model/CData.h"
#include "model/CJwsDoc.h"
#include "model/CJwwDoc.h"
#include "model/EntityBoxes.h"

namespace {

/// Every entity measured with the definitions (the first with no transform,
/// every other with the identity) and united.
EntityBox ExtentOf(const EntityList& entities, const BlockList& blocks) {
  const BlockLookupScope lookup(blocks);
  ExtentAccumulator box;
  const BlockDrawTransform* transform = nullptr;
  for (const auto& e : entities) {
    e->ComputeExtent(blocks, transform);
    box.Add(e->extent);
    transform = &kIdentityBlockTransform;
  }
  return box.Box();
}

}  // namespace

const EntityBox& CJwwDoc::ComputeExtent() {
  drawingExtent = ExtentOf(entities, blocks);
  return drawingExtent;
}

const EntityBox& CJwsDoc::ComputeExtent() {
  figureExtent = ExtentOf(entities, blocks);
  return figureExtent;
}

const EntityBox& CJwwDoc::ComputeSelectionExtent() {
  const BlockLookupScope lookup(blocks);
  ExtentAccumulator box;
  for (const auto& e : entities) {
    if (e->selected == 0) continue;
    e->ComputeSelectionExtent(blocks, &kIdentityBlockTransform);
    box.Add(e->SelectionExtent());
  }
  selectionExtent = box.Box();
  return selectionExtent;
}
