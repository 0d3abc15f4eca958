// Lengthening the selected lines (the window selection's third click).

#include <cmath>
#include <typeinfo>

#include "geometry/util/Messages.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"

// Extends selected entities of exactly type CDataSen by one unit at each end along their
// direction: (0,0)-(3,4) becomes (-0.6,-0.8)-(3.6,4.8). Lines shorter than 0.01 are skipped,
// having no dependable direction to divide out. Each line's extent is refreshed before the
// document's, and the edit is marked only if something changed.
int CTORMELINDoc::LengthenSelectedLines() {
  StatusPrintf("線変形");
  EditScope edit(*this, ViewUpdate::FitPaper);
  int changed = 0;
  for (const auto& entity : entities) {
    if (const CData& e = *entity; e.selected == 0 || typeid(e) != typeid(CDataSen)) continue;
    auto& line = static_cast<CDataSen&>(*entity);
    const double ax = line.endX - line.startX, ay = line.endY - line.startY;
    const double squared = ax * ax + ay * ay;
    if (squared < 0.0001) continue;
    const double length = std::sqrt(squared);
    const double dx = ax / length, dy = ay / length;
    line.startX -= dx;
    line.startY -= dy;
    line.endX += dx;
    line.endY += dy;
    line.ComputeExtent(blocks, nullptr);
    ++changed;
  }
  if (changed > 0) {
    ComputeExtent();
    InvalidatePickIndex();
    edit.MarkChanged();
  }
  return changed;
}
