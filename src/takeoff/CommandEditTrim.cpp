/*
 * Sets the shared stretch command to the pipe family of lines.
 */
#include "takeoff/CommandEditTrim.h"

CommandEditTrim::CommandEditTrim(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffStretchCommand(view, canvas, kKind, TakeoffLineFamily::Pipe) {}
