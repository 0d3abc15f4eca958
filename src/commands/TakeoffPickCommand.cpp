/*
 * Runs a pick for one click and then gives up control. Both button releases go through Release,
 * which stores the click, calls the derived class's Pick and returns to the earlier command, or
 * runs a fallback view command when there is none.
 */
#include "commands/TakeoffPickCommand.h"

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"

TakeoffPickCommand::TakeoffPickCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : CommandBaseEditer(view, canvas, kind) {}

void TakeoffPickCommand::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  Release(true, flags, x, y);
}

void TakeoffPickCommand::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  Release(false, flags, x, y);
}

void TakeoffPickCommand::Release(bool left, unsigned flags, int x, int y) {
  if (ReleaseBelongsToDrag() || !Canvas || !View || !View->Tools() || !ActiveDocument()) return;
  double wx = x, wy = y;
  Canvas->DeviceToWorld(wx, wy);
  // Both positions are stored before Pick runs, so the derived class can already read them there.
  ClickPoint = {wx, wy};
  ClickPixel = {x, y};
  Pick(left, flags, x, y);
  if (!HandBackToReturnCommand()) View->RunViewCommand(FallbackCommand(left));
}

void TakeoffPickCommand::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key == vkey::kEscape && GetStep() == 1) {
    SetStep(0);
    InvalidateView();
  }
}
