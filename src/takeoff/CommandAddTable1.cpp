/*
 * Constructs the command under its own kind for one view and canvas.
 */
#include "takeoff/CommandAddTable1.h"

CommandAddTable1::CommandAddTable1(ViewHost* view, TDPrnCanvas2d* canvas) : SummaryTableCommand(view, canvas, kKind) {}
