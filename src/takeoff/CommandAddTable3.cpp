/*
 * Sets the command up with its kind, view and canvas, nothing more.
 */
#include "takeoff/CommandAddTable3.h"

CommandAddTable3::CommandAddTable3(ViewHost* view, TDPrnCanvas2d* canvas) : SummaryTableCommand(view, canvas, kKind) {}
