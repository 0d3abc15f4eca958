#include "takeoff/CommandGetSunpouHaisenProperty.h"

CommandGetSunpouHaisenProperty::CommandGetSunpouHaisenProperty(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
