// Transforms of the whole entity list or of one layer group.

#include "model/CData.h"
#include "model/CJwwDoc.h"

void CJwwDoc::TransformAll(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                           double angleRad) {
  // The index is dropped before the coordinates change, since it finds entities by where they lie.
  InvalidatePickIndex();
  for (const auto& e : entities) e->Transform(baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad);
}

void CJwwDoc::TransformGroupOf(int group, double baseX, double baseY, double offsetX, double offsetY, double factorX,
                               double factorY, double angleRad) {
  // Invalidated even when no entity belongs to the group. The match below is on the group number
  // alone, so hidden or locked layers move too.
  InvalidatePickIndex();
  for (const auto& e : entities)
    if (e->layerGroup == group) e->Transform(baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad);
}
