/*
 * Selects by a window and then works on that selection. TakePoint passes the first two points to
 * TakeWindowCorner, which selects and moves on to step 2; from there the release handlers change
 * lines or the selection instead of taking points.
 */
#include "commands/CommandParaEditer.h"

#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"

CommandParaEditer::CommandParaEditer(ViewHost* view, TDPrnCanvas2d* canvas) : DrawingCommand(view, canvas, kKind) {
  Prompts.assign({"始点を指定してください <L>任意点 <R>検索点", "終点を指定してください <L>任意点 <R>検索点",
                  "追加・除外図形指示　<L>線・円・点、<R>文字"});
}

void CommandParaEditer::TakePoint(int step, GeoPoint2 point, unsigned) {
  TakeWindowCorner(step, point, FirstCorner, SecondCorner);
}

// Replaces the base class's release handling, for which step 2 would by default mean waiting for
// point B.
void CommandParaEditer::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  CTORMELINDoc* doc = Doc();
  if (ReleaseBelongsToDrag() || !Canvas || !doc) return;
  if (Step == 2) {
    doc->LengthenSelectedLines();
  } else {
    TakePoint(Step, WorldAt(x, y), flags);
  }
  LastBand = ClientPoint{x, y};
}

void CommandParaEditer::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !Doc()) return;
  GeoPoint2 point;
  if (Step == 2) {
    PickIntoSelection(flags, x, y, 2);
    InvalidateView();
  } else if (Step == 0) {
    // The first corner needs a found point, while the second falls back to the free point under
    // the cursor.
    if (!FoundPointAt(flags, x, y, point)) return;
    TakePoint(0, point, flags);
  } else {
    if (!FoundPointAt(flags, x, y, point)) point = WorldAt(x, y);
    TakePoint(1, point, flags);
  }
  LastBand = ClientPoint{x, y};
}

void CommandParaEditer::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key != vkey::kEscape) return;
  if (CTORMELINDoc* doc = Doc()) doc->Undo();
  SetStep(0);
  InvalidateView();
}

void CommandParaEditer::Preview(unsigned, GeoPoint2 cursor) {
  if (Step != 1) return;
  const GeoPoint2 a = FirstCorner;
  // The first corner is repeated as the fifth point to close the rectangle.
  ShowBand({{a, {cursor.x, a.y}, cursor, {a.x, cursor.y}, a}}, 0xFFFF0000);
}
