#include "commands/CommandAddPolygon2.h"

CommandAddPolygon2::CommandAddPolygon2(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
