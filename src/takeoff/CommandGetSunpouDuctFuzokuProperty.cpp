/*
 * Constructs the command under its own kind for one view and canvas.
 */
#include "takeoff/CommandGetSunpouDuctFuzokuProperty.h"

CommandGetSunpouDuctFuzokuProperty::CommandGetSunpouDuctFuzokuProperty(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
