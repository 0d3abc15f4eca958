/*
 * Sets the shared cut command to the wiring family of lines.
 */
#include "takeoff/CommandEditDelHaisenLine.h"

CommandEditDelHaisenLine::CommandEditDelHaisenLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffCutCommand(view, canvas, kKind, TakeoffLineFamily::Wiring) {}
