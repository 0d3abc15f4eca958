/*
 * Places pipe accessories, each made of a ring marker and a short slanted dimension carrying its
 * text. A release first yields a point, either directly or as the middle between two points picked
 * one after the other, and the point then goes through the virtual Place, so a derived command can
 * reuse the clicks and put down another item. After a direct placement the step is still 0, and
 * the next click places the next item.
 */
#include "takeoff/CommandAddSunpou3.h"

#include <memory>
#include <optional>
#include <string>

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

CommandAddSunpou3::CommandAddSunpou3(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

CommandAddSunpou3::CommandAddSunpou3(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : CommandBaseEditer(view, canvas, kind) {}

void CommandAddSunpou3::Begin() {
  takeoff_input::SetPipePageMode(*this, 1);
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
  const std::string run = "[" + name + "]1";
  // Settled before the edit scope opens, so a refused count leaves neither a marker nor an undo
  // step behind.
  const std::optional<std::string> count = CountAfterRun(run, page.Suffix.Text());
  if (!count) return;
  const std::string text = run + *count;

  // Holds the marker and the dimension together as one undo step.
  CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
  takeoff_input::AddRingMarker(*doc, p);
  const double k = Zokusei.TachiagariBairitsu;
  // The stub rises at about 60 degrees and is about 20 times the riser factor long: with a factor
  // of 2 it runs 20 to the right and 34.6 up.
  AddSunpouFromLine(CDataSen(p.x, p.y, p.x + 10.0 * k, p.y + 17.3 * k), text);
}

void CommandAddSunpou3::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  Release(true, flags, x, y);
}

void CommandAddSunpou3::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  Release(false, flags, x, y);
}

void CommandAddSunpou3::Release(bool left, unsigned flags, int x, int y) {
  if (ReleaseBelongsToDrag() || !Canvas || !View || !View->Tools() || !ActiveDocument()) return;
  GeoPoint2 p;
  // PointA was stored by the release before. With A at (0,0) and B at (100,40) the item lands at
  // (50,20); found or not, the step returns to 0.
  if (GetStep() == kCentreStep) {
    // Point B; a right click that finds nothing ends the centre pick.
    if (takeoff_input::TakeReleasePoint(*this, left, flags, x, y, takeoff_input::DragRule::None, p) !=
        takeoff_input::DragFind::None)
      Place(takeoff_input::Middle(PointA, p));
    SetStep(0);
    return;
  }
  switch (
      takeoff_input::TakeReleasePoint(*this, left, flags, x, y, takeoff_input::DragRule::PointCentreOrMidpoint, p)) {
    case takeoff_input::DragFind::None:
      return;
    case takeoff_input::DragFind::CentreA:
      // Kept until the next release, which supplies the other point; nothing is placed yet.
      PointA = p;
      SetStep(kCentreStep);
      return;
    case takeoff_input::DragFind::Point:
      Place(p);
      return;
  }
}

void CommandAddSunpou3::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  ResetOrUndoOnEscape(*this, key, repeat, flags);
  if (key == 'A' && View) View->RunViewCommand(takeoff_input::kTextMoveCommand);
}
