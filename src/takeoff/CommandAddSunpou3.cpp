#include "takeoff/CommandAddSunpou3.h"

#include <memory>

#include "catalog/TextFile.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/EscapeHandling.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

using namespace takeoff_input;

CommandAddSunpou3::CommandAddSunpou3(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

CommandAddSunpou3::CommandAddSunpou3(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : CommandBaseEditer(view, canvas, kind) {}

void CommandAddSunpou3::Begin() {
  SetPipePageMode(*this, 1);
  CommandBaseEditer::Begin();
  SetStep(0);
}

void CommandAddSunpou3::CreateAccessorySunpou(GeoPoint2 p) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc) return;
  Zokusei = tools->Records().PipeAttributes;
  const CToolDlgSunpou& page = tools->Pages().Sunpou;
  std::string name = page.Size.Text();
  catalog::TrimSpaces(name);
  const std::string text = "[" + name + "]1" + page.Suffix.Text();

  CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
  AddRingMarker(*doc, p);
  const double k = Zokusei.TachiagariBairitsu;
  AddSunpouFromLine(CDataSen(p.x, p.y, p.x + 10.0 * k, p.y + 17.3 * k), text);
}

void CommandAddSunpou3::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !View || !View->Tools() || !ActiveDocument()) return;
  const GeoPoint2 free = FreePoint(*this, x, y);
  if (GetStep() == kCentreStep) {
    Place(Middle(PointA, free));
    SetStep(0);
  } else {
    Place(free);
  }
}

void CommandAddSunpou3::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !View || !View->Tools() || !ActiveDocument()) return;
  if (GetStep() == kCentreStep) {
    if (auto found = SnapPoint(*this, flags, x, y)) Place(Middle(PointA, *found));
    SetStep(0);
    return;
  }
  GeoPoint2 p;
  if (IsRightDrag(PressPos, x, y)) {
    switch (SearchAtRightDrag(*this, flags, true, p)) {
      case DragFind::None:
        return;
      case DragFind::CentreA:
        PointA = p;
        SetStep(kCentreStep);
        return;
      case DragFind::Point:
        break;
    }
  } else if (auto found = SnapPoint(*this, flags, x, y)) {
    p = *found;
  } else {
    return;
  }
  Place(p);
}

void CommandAddSunpou3::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  ResetOrUndoOnEscape(*this, key, repeat, flags);
  if (key == 'A' && View) View->RunViewCommand(kTextMoveCommand);
}
