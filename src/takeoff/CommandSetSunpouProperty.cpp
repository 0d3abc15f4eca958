#include "takeoff/CommandSetSunpouProperty.h"

CommandSetSunpouProperty::CommandSetSunpouProperty(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
