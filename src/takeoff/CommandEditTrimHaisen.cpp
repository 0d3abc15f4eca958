/*
 * Sets the shared stretch command to the wiring family of lines.
 */
#include "takeoff/CommandEditTrimHaisen.h"

CommandEditTrimHaisen::CommandEditTrimHaisen(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffStretchCommand(view, canvas, kKind, TakeoffLineFamily::Wiring) {}
