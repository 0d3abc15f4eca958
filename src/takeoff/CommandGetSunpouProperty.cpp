#include "takeoff/CommandGetSunpouProperty.h"

CommandGetSunpouProperty::CommandGetSunpouProperty(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
