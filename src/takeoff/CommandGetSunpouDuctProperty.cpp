/*
 * Picks an entity and passes its duct attributes to the tools; only the left button limits the hit
 * to takeoff dimensions.
 */
#include "takeoff/CommandGetSunpouDuctProperty.h"


CommandGetSunpouDuctProperty::CommandGetSunpouDuctProperty(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffPickCommand(view, canvas, kKind) {}

void CommandGetSunpouDuctProperty::Pick(bool left, unsigned flags, int x, int y) {
  PickDuctAttributesToTools(left ? PickDimensionHit(flags, x, y, 1) : PickFirstHit(flags, x, y, 1), false);
}
