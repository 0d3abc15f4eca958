#include "takeoff/CommandGetSunpouDuctProperty.h"

CommandGetSunpouDuctProperty::CommandGetSunpouDuctProperty(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
