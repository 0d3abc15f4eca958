/*
 * Finds the dimension under a click and passes it to PickSunpouAttributesToTools, which takes over
 * its attributes.
 */
#include "takeoff/CommandAddSunpouMultNoHaisen.h"


CommandAddSunpouMultNoHaisen::CommandAddSunpouMultNoHaisen(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffPickCommand(view, canvas, kKind) {}

void CommandAddSunpouMultNoHaisen::Pick(bool left, unsigned flags, int x, int y) {
  PickSunpouAttributesToTools(PickDimensionHit(flags, x, y, left ? 1 : 2));
}
