#include "commands/CommandAddPolygon.h"

CommandAddPolygon::CommandAddPolygon(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
