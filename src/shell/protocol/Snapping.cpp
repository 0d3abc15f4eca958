// Snapping, picking and selection at the cursor: the only way commands
// search the drawing.  Each operation converts its screen tolerance with
// the canvas's scale, turns the client position into a drawing point and
// lets the active document search, under the busy cursor.
#include <vector>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CTORMELINDoc.h"
#include "model/CanvasPickView.h"
#include "model/HitList.h"
#include "model/PickCandidates.h"
#include "model/PickView.h"
#include "shell/protocol/MouseListener.h"
#include "shell/protocol/ViewHost.h"

namespace {

/// What every search needs: the document, the canvas's pick view, the
/// tolerance in drawing units and the drawing point of the cursor.
struct SearchFrame {
  CTORMELINDoc* doc = nullptr;
  PickView view;
  double toleranceMm = 0;
  double x = 0, y = 0;
};

/// False when no search may run: no view, document or canvas, or a scale
/// of zero.
bool OpenSearch(ViewHost* host, TDPrnCanvas2d* canvas, double pixels, int clientX, int clientY, SearchFrame& frame) {
  if (!host || !canvas) return false;
  frame.doc = host->Document();
  if (!frame.doc) return false;
  frame.view = PickViewOf(*canvas);
  if (!frame.view.ToleranceMm(pixels, &frame.toleranceMm)) return false;
  frame.x = clientX;
  frame.y = clientY;
  canvas->DeviceToWorld(frame.x, frame.y);
  return true;
}

using PointSearch = bool (CJwwDoc::*)(CPickCandidates&, double, double, double, const std::vector<CGeoPoint>&,
                                      double*, double*);

/// The outputs change only when something was found.
bool Found(bool ok, double foundX, double foundY, double& worldX, double& worldY, bool& found) {
  if (ok) {
    worldX = foundX;
    worldY = foundY;
  }
  found = ok;
  return ok;
}

/// Toggles the selection of the hits: mode 1 shapes, mode 2 texts; the
/// first hit, with Shift the last, with Ctrl every one.
void ToggleForMode(CHitList& hits, int mode, unsigned flags) {
  if (mode == 1 || mode == 2) ToggleByKeys(hits, mode == 2, static_cast<int>(flags));
}

}  // namespace

bool MouseListener::SnapToPoint(unsigned, int x, int y, double& worldX, double& worldY, bool& found) {
  BusyCursorScope busy(View);
  SearchFrame frame;
  if (!OpenSearch(View, Canvas, kSearchPointTolerancePx, x, y, frame)) return false;
  CPickCandidates candidates;
  double fx = 0, fy = 0;
  const bool ok = frame.doc->FindSearchPoint(candidates, frame.view, frame.x, frame.y, frame.toleranceMm, {}, &fx, &fy);
  candidates.Clear();
  return Found(ok, fx, fy, worldX, worldY, found);
}

namespace {

bool NearestSearch(ViewHost* host, TDPrnCanvas2d* canvas, PointSearch search, int x, int y, double& worldX,
                   double& worldY, bool& found) {
  BusyCursorScope busy(host);
  SearchFrame frame;
  if (!OpenSearch(host, canvas, kNearestPointTolerancePx, x, y, frame)) return false;
  CPickCandidates candidates;
  double fx = 0, fy = 0;
  const bool ok = (frame.doc->*search)(candidates, frame.x, frame.y, frame.toleranceMm, {}, &fx, &fy);
  candidates.Clear();
  return Found(ok, fx, fy, worldX, worldY, found);
}

}  // namespace

bool MouseListener::SnapToMidpoint(unsigned, int x, int y, double& worldX, double& worldY, bool& found) {
  return NearestSearch(View, Canvas, &CJwwDoc::FindNearestCandidate, x, y, worldX, worldY, found);
}

bool MouseListener::SnapToCircleCentre(unsigned, int x, int y, double& worldX, double& worldY, bool& found) {
  return NearestSearch(View, Canvas, &CJwwDoc::FindNearestPoint, x, y, worldX, worldY, found);
}

CData* MouseListener::PickNearestEntity(unsigned, int x, int y, int) {
  BusyCursorScope busy(View);
  SearchFrame frame;
  if (!OpenSearch(View, Canvas, kPickTolerancePx, x, y, frame)) return nullptr;
  CHitList hits;
  const int result = frame.doc->SelectLineAtPoint(hits, frame.x, frame.y, frame.toleranceMm, true);
  return result > 0 && !hits.empty() ? hits.front() : nullptr;
}

int MouseListener::PickIntoSelection(unsigned flags, int x, int y, int mode) {
  BusyCursorScope busy(View);
  SearchFrame frame;
  if (!OpenSearch(View, Canvas, kPickTolerancePx, x, y, frame)) return 0;
  CHitList hits;
  const int count =
      frame.doc->CollectHitsAtPoint(static_cast<int>(flags), hits, frame.x, frame.y, frame.toleranceMm, false);
  if (count > 0) ToggleForMode(hits, mode, flags);
  return count;
}

int MouseListener::PickIntoSelectionFiltered(unsigned flags, int x, int y, int mode, std::uint32_t lowestCode,
                                             std::uint32_t highestCode, int) {
  BusyCursorScope busy(View);
  SearchFrame frame;
  if (!OpenSearch(View, Canvas, kPickTolerancePx, x, y, frame)) return 0;
  CHitList hits;
  const int count =
      frame.doc->CollectDimensionHitsInRange(hits, frame.x, frame.y, frame.toleranceMm, lowestCode, highestCode);
  if (count > 0) ToggleForMode(hits, mode, flags);
  return count;
}

namespace {

CData* FirstOrLast(const CHitList& hits, int which) {
  if (hits.empty()) return nullptr;
  if (which == 1) return hits.front();
  if (which == 2) return hits.back();
  return nullptr;
}

}  // namespace

CData* MouseListener::PickFirstHit(unsigned flags, int x, int y, int which) {
  BusyCursorScope busy(View);
  SearchFrame frame;
  if (!OpenSearch(View, Canvas, kPickTolerancePx, x, y, frame)) return nullptr;
  CHitList hits;
  // The last-hit search runs through the entities from the last one back.
  frame.doc->PickAtPoint(static_cast<int>(flags), hits, frame.x, frame.y, frame.toleranceMm, true, which == 2);
  return FirstOrLast(hits, which);
}

CData* MouseListener::PickDimensionHit(unsigned, int x, int y, int which) {
  BusyCursorScope busy(View);
  SearchFrame frame;
  if (!OpenSearch(View, Canvas, kPickTolerancePx, x, y, frame)) return nullptr;
  CHitList hits;
  frame.doc->PickDimensionAtPoint(hits, frame.x, frame.y, frame.toleranceMm, true);
  return FirstOrLast(hits, which);
}
