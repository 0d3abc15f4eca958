/*
 * Sets the shared cut command to the pipe family of lines.
 */
#include "takeoff/CommandEditDelLine.h"

CommandEditDelLine::CommandEditDelLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffCutCommand(view, canvas, kKind, TakeoffLineFamily::Pipe) {}
