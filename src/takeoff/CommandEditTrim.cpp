#include "takeoff/CommandEditTrim.h"

CommandEditTrim::CommandEditTrim(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
