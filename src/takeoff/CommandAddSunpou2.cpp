#include "takeoff/CommandAddSunpou2.h"

CommandAddSunpou2::CommandAddSunpou2(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
