/*
 * Hands view, canvas and kind to `SummaryTableCommand`, whose behaviour it uses.
 */
#include "takeoff/CommandAddTable4.h"

CommandAddTable4::CommandAddTable4(ViewHost* view, TDPrnCanvas2d* canvas) : SummaryTableCommand(view, canvas, kKind) {}
