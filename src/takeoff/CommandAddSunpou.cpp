#include "takeoff/CommandAddSunpou.h"

CommandAddSunpou::CommandAddSunpou(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
