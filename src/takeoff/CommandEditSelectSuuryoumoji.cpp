/*
 * Selects quantity texts by handing windows to the document and testing clicked texts itself, so
 * the shared code ranges decide neither.
 */
#include "takeoff/CommandEditSelectSuuryoumoji.h"

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "model/HitList.h"
#include "model/TakeoffCodes.h"

CommandEditSelectSuuryoumoji::CommandEditSelectSuuryoumoji(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffSelectCommand(view, canvas, kKind) {}

int CommandEditSelectSuuryoumoji::SelectWindow(unsigned, double x1, double y1, double x2, double y2) {
  return ActiveDocument()->SelectQuantityInRect(x1, y1, x2, y2);
}

void CommandEditSelectSuuryoumoji::ToggleAt(bool, unsigned, int x, int y) {
  // The first quantity text within 4 pixels: kind 30000 and the quantity
  // flag alone.
  const double tolerance = ToleranceMm(4.0);
  // A negative tolerance means there is no usable pick distance, so the click changes nothing.
  if (tolerance < 0.0) return;
  double wx = x, wy = y;
  Canvas->DeviceToWorld(wx, wy);
  CHitList hits;
  ActiveDocument()->CollectHitsAtPoint(0, hits, wx, wy, tolerance, false);
  for (CData* hit : hits) {
    auto* text = dynamic_cast<CDataMoji*>(hit);
    // The flags must equal the quantity flag exactly; a text with a further bit set is passed
    // over.
    if (!text || text->textKind != 30000 || text->flags != kQuantityFlag) continue;
    text->selected = text->selected ? 0 : 1;
    // Stops at the first match, so of two overlapping texts only one changes per click.
    break;
  }
}
