#include "takeoff/CommandAddSunpou3.h"

CommandAddSunpou3::CommandAddSunpou3(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
