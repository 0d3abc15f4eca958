/*
 * Sets the shared stretch command to the duct family of lines.
 */
#include "takeoff/CommandEditTrimDuct.h"

CommandEditTrimDuct::CommandEditTrimDuct(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffStretchCommand(view, canvas, kKind, TakeoffLineFamily::Duct) {}
