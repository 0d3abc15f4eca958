/*
 * Sets the shared cut command to the duct family of lines.
 */
#include "takeoff/CommandEditDelDuctLine.h"

CommandEditDelDuctLine::CommandEditDelDuctLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffCutCommand(view, canvas, kKind, TakeoffLineFamily::Duct) {}
