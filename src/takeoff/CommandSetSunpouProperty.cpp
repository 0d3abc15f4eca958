/*
 * Passes a dimension's attributes to the tools; both buttons look for dimensions only and differ
 * in which hit they take.
 */
#include "takeoff/CommandSetSunpouProperty.h"


CommandSetSunpouProperty::CommandSetSunpouProperty(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffPickCommand(view, canvas, kKind) {}

void CommandSetSunpouProperty::Pick(bool left, unsigned flags, int x, int y) {
  PickAttributesToTools(PickDimensionHit(flags, x, y, left ? 1 : 2), false);
}
