#include "takeoff/CommandAddKosuu2.h"

CommandAddKosuu2::CommandAddKosuu2(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
