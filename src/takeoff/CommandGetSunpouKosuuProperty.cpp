#include "takeoff/CommandGetSunpouKosuuProperty.h"

CommandGetSunpouKosuuProperty::CommandGetSunpouKosuuProperty(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
