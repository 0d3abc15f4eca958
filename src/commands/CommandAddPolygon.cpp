// The flood fill.
#include "commands/CommandAddPolygon.h"

#include <vector>

#include "commands/SolidTriangles.h"
#include "geometry/util/Messages.h"
#include "model/CData.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"

namespace {
/// Red.
constexpr std::uint32_t kWindowArgb = 0xFFFF0000;
}  // namespace

CommandAddPolygon::CommandAddPolygon(ViewHost* view, TDPrnCanvas2d* canvas) : DrawingCommand(view, canvas, kKind) {
  Prompts.assign({"対象線分の範囲をとなる始点を指定してください <L>任意点 <R>検索点",
                  "対象線分の範囲をとなる終点を指定してください <L>任意点 <R>検索点",
                  "追加・除外図形指示　<L>線・円・点、<R>文字 <Enter>図形選択決定",
                  "流し込む点を指定してください <L>任意点 <R>検索点"});
}

void CommandAddPolygon::Begin() {
  DrawingCommand::Begin();
  ButtonDown = false;
}

void CommandAddPolygon::OnLButtonDown(unsigned flags, int x, int y) {
  DrawingCommand::OnLButtonDown(flags, x, y);
  ButtonDown = true;
}

// Serves only the window corners of steps 0 and 1; the release handlers deal with steps 2 and 3
// themselves.
void CommandAddPolygon::TakePoint(int step, GeoPoint2 point, unsigned) {
  CTORMELINDoc* doc = Doc();
  if (!doc) return;
  TakeWindowCorner(step, point, FirstCorner, SecondCorner);
}

void CommandAddPolygon::AfterRelease(int x, int y) {
  ButtonDown = false;
  LastBand = ClientPoint{x, y};
  // The release may have changed the selection, so the edit page's button is brought up to date.
  if (CToolDialogbar* pages = Pages()) pages->Edit.UpdateSelectByAttributeButton();
}

void CommandAddPolygon::OnLButtonUp(unsigned flags, int x, int y) {
  // Calls the handler of CommandBaseEditer directly and not that of DrawingCommand, because the
  // steps are dispatched here.
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !Doc()) return;
  if (Step == 3) {
    FillRegionWithSolids(WorldAt(x, y));
  } else if (Step == 2) {
    PickIntoSelection(flags, x, y, 1);
    InvalidateView();
  } else {
    TakePoint(Step, WorldAt(x, y), flags);
  }
  AfterRelease(x, y);
}

void CommandAddPolygon::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !Doc()) return;
  GeoPoint2 point;
  if (Step == 3) {
    FillRegionWithSolids(WorldAt(x, y));
  } else if (Step == 2) {
    PickIntoSelection(flags, x, y, 2);
    InvalidateView();
  } else if (Step == 0) {
    // The first corner needs a found point. Without one the release is ignored and AfterRelease is
    // skipped, so ButtonDown and LastBand keep their values.
    if (!FoundPointAt(flags, x, y, point)) return;
    TakePoint(0, point, flags);
  } else {
    // The second corner is more lenient: when no point is found, the bare cursor position closes
    // the window.
    if (!FoundPointAt(flags, x, y, point)) point = WorldAt(x, y);
    TakePoint(1, point, flags);
  }
  AfterRelease(x, y);
}

// Collects the segments of the current selection afresh at each call, so changes to the selection
// count for the next fill. Returns 0 when there is no document or the fill yields no solids; in
// the latter case FillPoint is still updated and the command stays at step 3.
int CommandAddPolygon::FillRegionWithSolids(GeoPoint2 point) {
  CTORMELINDoc* doc = Doc();
  if (!doc) return 0;
  FillPoint = point;
  std::vector<CGeoLine> segments;
  doc->CollectSelectedSegments(segments);
  RegionFill fill = FillRegion(segments, point, SolidColour(), Canvas);
  segments.clear();
  int added = 0;
  if (!fill.solids.empty()) added = static_cast<int>(AddSolids(std::move(fill.solids)).size());
  ButtonDown = false;
  // The selection stays: further points fill other regions of it.
  SetStep(3);
  return added;
}

void CommandAddPolygon::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  ButtonDown = false;
  if (key == vkey::kReturn) {
    // Enter matters only while single entities are being picked; at other steps it does nothing
    // more here.
    if (Step == 2) SetStep(3);
    return;
  }
  if (key != vkey::kEscape) return;
  CTORMELINDoc* doc = Doc();
  if (!doc) return;
  if (Step >= 1) {
    SetStep(0);
  } else {
    doc->Undo();
  }
  // Reached both after stepping back and after the undo, so each Escape with a document leaves
  // nothing selected.
  doc->SelectAll(0);
  InvalidateView();
}

int CommandAddPolygon::OnSetCursor() {
  // Returns 0 during a drag and outside step 3, leaving the fill cursor unset.
  if (Step != 3 || DragActive || Dragging || !View) return 0;
  View->SetFillCursor();
  return 1;
}

void CommandAddPolygon::Preview(unsigned, GeoPoint2 cursor) {
  if (Step != 1) return;
  const GeoPoint2 a = FirstCorner;
  // Five points close the rectangle: corners (0,0) and (4,3) give (0,0), (4,0), (4,3), (0,3),
  // (0,0).
  ShowBand({{a, {cursor.x, a.y}, cursor, {a.x, cursor.y}, a}}, kWindowArgb);
}
