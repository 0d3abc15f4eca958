/*
 * Runs the shared takeoff selection, which the class narrows through `WindowRange`.
 */
#include "takeoff/CommandEditSelectSunpou.h"


CommandEditSelectSunpou::CommandEditSelectSunpou(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffSelectCommand(view, canvas, kKind) {}
