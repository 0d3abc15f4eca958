/*
 * Runs the shared takeoff selection with a code range worked out from the shown tool page whenever
 * `WindowRange` is called.
 */
#include "takeoff/CommandEditSelectSunpouDFuzoku.h"

#include "takeoff/DuctSelectRange.h"

CommandEditSelectSunpouDFuzoku::CommandEditSelectSunpouDFuzoku(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffSelectCommand(view, canvas, kKind) {}

TakeoffSelectCommand::CodeRange CommandEditSelectSunpouDFuzoku::WindowRange() const {
  return DuctOrFittingCodes(View);
}
