#include "takeoff/CommandAddTable1.h"

CommandAddTable1::CommandAddTable1(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
