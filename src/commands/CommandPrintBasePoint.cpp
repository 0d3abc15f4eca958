/*
 * Turns one click, or the midpoint of two points, into the document's print origin and then gives
 * up control. The release handlers work out the point and Take stores it. A right drag from a
 * found point sets point A and step 2, and the next point completes the pair.
 */
#include "commands/CommandPrintBasePoint.h"

#include <cstdlib>

#include "commands/CommandFilePrinter.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/ViewHost.h"

namespace {
constexpr unsigned kEscape = 0x1B;
constexpr int kPrintCommand = 33382;
constexpr int kPointBStep = 2;
}  // namespace

CommandPrintBasePoint::CommandPrintBasePoint(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandPrintBasePoint::Begin() {
  CommandBaseEditer::Begin();
  SetStep(0);
}

void CommandPrintBasePoint::HandBack() {
  // Without a command to return to, the print command is started by its number.
  if (!HandBackToReturnCommand() && View) View->RunViewCommand(kPrintCommand);
}

void CommandPrintBasePoint::Take(double x, double y) {
  // Choosing the point already set records no change in the document.
  if (CTORMELINDoc* doc = ActiveDocument(); doc && (doc->PrintOriginX != x || doc->PrintOriginY != y)) {
    doc->PrintOriginX = x;
    doc->PrintOriginY = y;
    CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
    edit.MarkChanged();
  }
  InvalidateView();
  HandBack();
  ShowPointMarker(*this, x, y, 0xFFFF0000);
}

void CommandPrintBasePoint::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas) return;
  double worldX = x, worldY = y;
  Canvas->DeviceToWorld(worldX, worldY);
  // At step 2 the point is averaged with A: A (10, 20) and a click at (30, 60) give (20, 40).
  if (GetStep() == kPointBStep)
    Take((PointAX + worldX) / 2, (PointAY + worldY) / 2);
  else
    Take(worldX, worldY);
}

void CommandPrintBasePoint::OnRButtonDown(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonDown(flags, x, y);
  RightPress = {x, y};
}

void CommandPrintBasePoint::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag()) return;
  double worldX = 0, worldY = 0;
  bool found = false;
  if (GetStep() == kPointBStep) {
    SnapToPoint(flags, x, y, worldX, worldY, found);
    // A miss keeps point A and the step, so B can be tried again.
    if (found) Take((PointAX + worldX) / 2, (PointAY + worldY) / 2);
    return;
  }
  const bool rightDrag = x - RightPress.x > DragThreshold && std::abs(y - RightPress.y) < DragThreshold;
  if (rightDrag) {
    SnapToPoint(flags, RightPress.x, RightPress.y, worldX, worldY, found);
    if (found) {
      PointAX = worldX;
      PointAY = worldY;
      SetStep(kPointBStep);
      // Returning here keeps this command current while it waits for B.
      return;
    }
    SnapToCircleCentre(flags, RightPress.x, RightPress.y, worldX, worldY, found);
    if (!found) SnapToMidpoint(flags, RightPress.x, RightPress.y, worldX, worldY, found);
  } else {
    SnapToPoint(flags, x, y, worldX, worldY, found);
  }
  if (found) {
    Take(worldX, worldY);
  } else {
    // Outside step 2 a search without a result still ends the command, with the base point
    // unchanged.
    InvalidateView();
    HandBack();
  }
}

void CommandPrintBasePoint::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key == kEscape && (GetStep() == 1 || GetStep() == kPointBStep)) SetStep(0);
}
