#include "takeoff/CommandAddKosuu.h"

CommandAddKosuu::CommandAddKosuu(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
