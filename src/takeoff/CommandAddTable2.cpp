/*
 * Registers the command under its own kind with its view and canvas.
 */
#include "takeoff/CommandAddTable2.h"

CommandAddTable2::CommandAddTable2(ViewHost* view, TDPrnCanvas2d* canvas) : SummaryTableCommand(view, canvas, kKind) {}
