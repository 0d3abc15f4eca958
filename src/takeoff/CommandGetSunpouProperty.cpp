/*
 * Picks an entity and passes its attributes to the tools; only the left button limits the hit to
 * takeoff dimensions.
 */
#include "takeoff/CommandGetSunpouProperty.h"


CommandGetSunpouProperty::CommandGetSunpouProperty(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffPickCommand(view, canvas, kKind) {}

void CommandGetSunpouProperty::Pick(bool left, unsigned flags, int x, int y) {
  PickAttributesToTools(left ? PickDimensionHit(flags, x, y, 1) : PickFirstHit(flags, x, y, 1));
}
