/*
 * Runs the shared takeoff selection with one fixed code range.
 */
#include "takeoff/CommandEditSelectSunpouFuzoku.h"


CommandEditSelectSunpouFuzoku::CommandEditSelectSunpouFuzoku(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffSelectCommand(view, canvas, kKind) {}
