/*
 * Passes the view, canvas and fixed kind to the base.
 */
#include "commands/CommandGetKakudo1.h"

CommandGetKakudo1::CommandGetKakudo1(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
