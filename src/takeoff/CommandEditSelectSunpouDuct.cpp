/*
 * Runs the shared takeoff selection; the range is asked anew at each `WindowRange` call, so it
 * follows the page shown then.
 */
#include "takeoff/CommandEditSelectSunpouDuct.h"

#include "takeoff/DuctSelectRange.h"

CommandEditSelectSunpouDuct::CommandEditSelectSunpouDuct(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffSelectCommand(view, canvas, kKind) {}

TakeoffSelectCommand::CodeRange CommandEditSelectSunpouDuct::WindowRange() const {
  return DuctOrFittingCodes(View);
}
