#include "takeoff/CommandAddSunpou4.h"

CommandAddSunpou4::CommandAddSunpou4(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
