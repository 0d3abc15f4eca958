/*
 * Gathers the point taking, key rules and small builders that takeoff commands call as free
 * functions. TakeReleasePoint is the centre of the input part: it sends a left release to
 * FreePoint, a right drag to a search at the press position and a plain right release to
 * SnapPoint. Its result tells whether the point is final or only point A of a centre pick. The
 * rest constrains directions, asks for the riser value, adds the ring marker and switches the pipe
 * page.
 */
#include "takeoff/TakeoffInput.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "geometry/GeoPrimitives.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Rounding.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/PageValues.h"
#include "toolbars/ToolHost.h"

namespace takeoff_input {

namespace {

constexpr double kPi = 3.14159265358979323846;

GeoPoint2 RoundedDirection(GeoPoint2 origin, GeoPoint2 point, double stepDeg) {
  const double angle = DirectionAngleDeg(origin.x, origin.y, point.x, point.y);
  const double rounded = RoundHalfUpDecimals(angle / stepDeg, 0) * stepDeg;
  const double distance = std::hypot(point.x - origin.x, point.y - origin.y);
  // Shortens the distance to the projection on the rounded direction, so the result is the foot of
  // the perpendicular from the cursor. With a step of 15, a point at 50 degrees and distance 100
  // goes to 45 degrees and length 100 × cos 5° = 99.62.
  const double length = distance * std::cos((angle - rounded) * kPi / 180.0);
  return {origin.x + length * std::cos(rounded * kPi / 180.0), origin.y + length * std::sin(rounded * kPi / 180.0)};
}

}  // namespace

bool IsRightDrag(ClientPoint press, int x, int y) {
  // The horizontal difference keeps its sign, so a drag to the left does not count; the vertical
  // one may go either way but must stay under the limit.
  return x - press.x > kRightDragPx && std::abs(y - press.y) < kRightDragPx;
}

GeoPoint2 FreePoint(const CommandBaseEditer& command, int x, int y) {
  double wx = x, wy = y;
  // Without a canvas the pixel position comes back unconverted.
  if (command.Canvas) command.Canvas->DeviceToWorld(wx, wy);
  return {wx, wy};
}

DragFind SearchAtRightDrag(CommandBaseEditer& command, unsigned flags, bool withCentrePick, GeoPoint2& found) {
  // The search is made where the button went down: the release lies off to the right and only
  // marks the gesture.
  const ClientPoint at = command.PressPos;
  double x = 0, y = 0;
  bool hit = false;
  // The order sets the priority: with a centre pick allowed, an existing point wins and becomes
  // point A, ahead of a circle centre and then a midpoint.
  if (withCentrePick && command.SnapToPoint(flags, at.x, at.y, x, y, hit) && hit) {
    found = {x, y};
    return DragFind::CentreA;
  }
  if ((command.SnapToCircleCentre(flags, at.x, at.y, x, y, hit) && hit) ||
      (command.SnapToMidpoint(flags, at.x, at.y, x, y, hit) && hit)) {
    found = {x, y};
    return DragFind::Point;
  }
  return DragFind::None;
}

std::optional<GeoPoint2> SnapPoint(CommandBaseEditer& command, unsigned flags, int x, int y) {
  double wx = 0, wy = 0;
  bool hit = false;
  if (command.SnapToPoint(flags, x, y, wx, wy, hit) && hit) return GeoPoint2{wx, wy};
  return std::nullopt;
}

DragFind TakeReleasePoint(CommandBaseEditer& command, bool left, unsigned flags, int x, int y, DragRule rule,
                          GeoPoint2& found) {
  if (left) {
    found = FreePoint(command, x, y);
    return DragFind::Point;
  }
  // A right drag that finds nothing ends in None and is not tried again as a plain snap at the
  // release position. In that case `found` is left untouched, so callers must look at the result
  // first.
  if (rule != DragRule::None && IsRightDrag(command.PressPos, x, y)) {
    if (rule != DragRule::Midpoint) return SearchAtRightDrag(command, flags, rule == DragRule::PointCentreOrMidpoint, found);
    double wx = 0, wy = 0;
    bool hit = false;
    const ClientPoint at = command.PressPos;
    if (!(command.SnapToMidpoint(flags, at.x, at.y, wx, wy, hit) && hit)) return DragFind::None;
    found = {wx, wy};
    return DragFind::Point;
  }
  if (auto snapped = SnapPoint(command, flags, x, y)) {
    found = *snapped;
    return DragFind::Point;
  }
  return DragFind::None;
}

GeoPoint2 ApplyModifierKeys(GeoPoint2 origin, GeoPoint2 point, unsigned flags, double stepDeg, double ctrlStepDeg) {
  const bool shift = flags & mouse_flags::kShift;
  const bool ctrl = flags & mouse_flags::kControl;
  // Both keys are tested before either alone. A step that is not positive falls back to
  // kAngleStepDeg here, whereas Ctrl alone with no positive step leaves the point as it is.
  if (ctrl && shift) return RoundedDirection(origin, point, stepDeg > 0.0 ? stepDeg : kAngleStepDeg);
  if (ctrl) return ctrlStepDeg > 0.0 ? RoundedDirection(origin, point, ctrlStepDeg) : point;
  if (shift) {
    // Shift keeps the longer direction: from (0, 0), the point (30, 40) becomes (0, 40). On a tie
    // the level direction wins, so (40, 40) becomes (40, 0).
    if (std::fabs(point.y - origin.y) > std::fabs(point.x - origin.x)) return {origin.x, point.y};
    return {point.x, origin.y};
  }
  return point;
}

bool SamePoint(GeoPoint2 a, GeoPoint2 b) { return PointDistance(a.x, a.y, b.x, b.y) == 0.0; }

GeoPoint2 Middle(GeoPoint2 a, GeoPoint2 b) { return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5}; }

GeoPoint2 RiserStubEnd(GeoPoint2 start, double factor, bool reversed) {
  const double sign = reversed ? -1.0 : 1.0;
  // With factor 2 from (0, 0) the end is (20, 34.6), and reversed (-20, -34.6): the same length,
  // turned by half a circle.
  return {start.x + sign * 10.0 * factor, start.y + sign * 17.3 * factor};
}

std::optional<std::string> AskRiserValue(CommandBaseEditer& command, const CSunpouZokusei& built) {
  ToolHost* tools = command.View ? command.View->Tools() : nullptr;
  if (!tools) return std::nullopt;
  const bool fullWidthDigits = built.SunpouFlg & kFullWidthDigitsFlag;
  const auto counted = [fullWidthDigits](const std::string& value) {
    // A blank value passes this check without a message; it is turned away after the dialog
    // instead, where it counts like a cancel.
    if (TrimBlanks(value).empty() || SunpouGroupCode::RiserValueCounted(value, fullWidthDigits)) return true;
    StatusPrintf("<<値の入力の「%s」を数値として読めません>>", value.c_str());
    MouseListener::NoteRefusalShown();
    return false;
  };
  CSunpouZokusei& record = tools->Records().PipeAttributes;
  std::optional<std::string> value = command.View->AskRiserValue(record.TachiagariH, counted);
  // A blank value builds no riser rather than one labelled with its stub.
  if (!value || TrimBlanks(*value).empty()) return std::nullopt;
  // Stored only once a value is accepted, so a cancelled or blank entry leaves the previous one to
  // be offered next time.
  record.TachiagariH = *value;
  return value;
}

CDataSen LineOf(GeoPoint2 start, GeoPoint2 end) { return CDataSen(start.x, start.y, end.x, end.y); }

CData* AddRingMarker(CTORMELINDoc& doc, GeoPoint2 centre) {
  // The ring's style draws it from the values in the corners: centre,
  // outer radius and flatness, tilt and start angle, sweep and inner radius.
  constexpr std::uint32_t kMarkerRgb = 0x880000FF;
  constexpr std::uint16_t kMarkerPenStyle = 106;
  auto marker = std::make_unique<CDataSolid>();
  // Read by the layout above: outer radius 4 with flatness 1, tilt and start angle 0, a sweep of a
  // full turn and inner radius 2, so a closed ring between radii 2 and 4.
  marker->corners = {centre, GeoPoint2{4.0, 1.0}, GeoPoint2{0.0, 0.0}, GeoPoint2{2.0 * kPi, 2.0}};
  marker->rgb = kMarkerRgb;
  CData* added = doc.AddSolidEntity(std::move(marker), 0.0, 0.0, 0.0);
  if (added) {
    added->penStyle = kMarkerPenStyle;
    // The flag is added with OR, which keeps the flags the entity already has.
    added->flags |= kQuantityFlag;
  }
  return added;
}

void TellUnwritableQuantityText(const std::string& name, const std::string& size, const std::string& typed) {
  StatusPrintf("名称[%s] 適用[%s] ×[%s] の数量文字は、その名称・適用・数量に読み戻せないため記入しませんでした",
               name.c_str(), size.c_str(), typed.c_str());
  MouseListener::NoteRefusalShown();
}

}  // namespace takeoff_input

void takeoff_input::SetPipePageMode(CommandBaseEditer& command, int mode) {
  ToolHost* tools = command.View ? command.View->Tools() : nullptr;
  if (!tools) return;
  CToolDlgSunpou& page = tools->Pages().Sunpou;
  // Mode and label are both set before Refresh, so that the page is refreshed with the two in
  // agreement.
  page.ListMode = mode;
  page.SizeLabel = mode == 1 ? "名称" : "サイズ";
  page.Refresh();
}
