/*
 * Collects polygon corners click by click, cuts the polygon into triangles and writes the sum of
 * their areas as one quantity text. PointRelease fills Corners and moves the step from 0 to 2;
 * Enter or a right click on the first corner calls AddPolygonArea, which adds the figures and goes
 * to the text step. From there the base class handles the text, using TextStepOrigin and
 * PreviewEdge. Corners is shared by picking, preview and Escape, and must hold at least one point
 * whenever a further corner is measured from the last one.
 */
#include "takeoff/CommandAddSunpouPolygon.h"

#include <cmath>
#include <memory>

#include "geometry/GeoPrimitives.h"
#include "geometry/Triangulate.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Rounding.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {
/// How near (pixels) a click finds a corner already given.
constexpr double kCornerSearchPx = 15.0;
/// The outlines of the triangles: dashed, colour 102.
constexpr std::uint8_t kOutlineStyle = 2;
constexpr std::uint16_t kOutlineColour = 102;
/// Base-point codes of the texts: lower right, centre.
constexpr int kLowerRight = 2;
constexpr int kCentre = 4;
}  // namespace

CommandAddSunpouPolygon::CommandAddSunpouPolygon(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffAreaCommand(view, canvas, kKind) {}

void CommandAddSunpouPolygon::SetStep(int step) {
  TakeoffAreaCommand::SetStep(step);
  // Step 0 is where a figure starts afresh; going on to the text step leaves the corners in place.
  if (step == 0) Corners.clear();
}

std::optional<GeoPoint2> CommandAddSunpouPolygon::FindPoint(unsigned flags, int x, int y) {
  std::optional<GeoPoint2> found = takeoff_input::SnapPoint(*this, flags, x, y);
  if (!Canvas) return found;
  const auto pixels = [this, x, y](GeoPoint2 p) {
    Canvas->WorldToDevice(p.x, p.y);
    return std::hypot(p.x - x, p.y - y);
  };
  // A corner must be at least as near as the snapped point, or within 15 pixels if nothing was
  // snapped. On a tie the corner wins: with both 6 pixels away the corner is returned, with the
  // exact coordinates the closing test in PointRelease needs.
  double best = found ? pixels(*found) : kCornerSearchPx;
  for (const GeoPoint2& corner : Corners) {
    const double d = pixels(corner);
    if (d <= best) {
      best = d;
      found = corner;
    }
  }
  return found;
}

void CommandAddSunpouPolygon::AddCorner(GeoPoint2 p) {
  // With 199 corners stored, the next one makes 200 > 199: the message is shown and the whole list
  // is dropped, not just the new point. The step stays at 2, which PointRelease recognises by the
  // empty list.
  if (Corners.size() + 1 > kMaxCorners) {
    MessagePrintf("ポイント数は、%dまでです", static_cast<int>(kMaxCorners));
    // The next release starts again.
    Corners.clear();
    return;
  }
  Corners.push_back(p);
}

void CommandAddSunpouPolygon::PointRelease(bool left, unsigned flags, int x, int y) {
  const int step = GetStep();
  if (step == 2 && Corners.empty()) {
    // After the corner limit: no point is taken.
    SetStep(0);
    return;
  }
  const bool drag = !left && takeoff_input::IsRightDrag(PressPos, x, y);
  GeoPoint2 p;
  if (left) {
    // A left click takes the free position, a right drag a midpoint, and a right click an existing
    // point or corner; a right button that finds nothing leaves the state as it was.
    p = takeoff_input::FreePoint(*this, x, y);
  } else if (drag) {
    if (takeoff_input::TakeReleasePoint(*this, false, flags, x, y, takeoff_input::DragRule::Midpoint, p) ==
        takeoff_input::DragFind::None)
      return;
  } else if (auto found = FindPoint(flags, x, y)) {
    p = *found;
  } else {
    return;
  }
  if (step == 0) {
    AddCorner(p);
    SetStep(1);
    return;
  }
  const GeoPoint2 previous = Corners.back();
  // Modifier keys act relative to the last corner. After a drag only Shift is passed on from the
  // flags.
  p = takeoff_input::ApplyModifierKeys(previous, p, drag ? flags & mouse_flags::kShift : flags, StepAngleDeg, 0.0);
  // A click on the last corner again gives no side.
  if (takeoff_input::SamePoint(p, previous)) return;
  if (step == 1) {
    AddCorner(p);
    SetStep(2);
    return;
  }
  // The exact comparison works because FindPoint returns a stored corner unchanged. A left click
  // never closes the polygon. With only two corners AddPolygonArea refuses and the corners stay.
  if (!left && PointDistance(p.x, p.y, Corners.front().x, Corners.front().y) == 0) {
    // Back on the first corner: the polygon is closed.
    AddPolygonArea();
    return;
  }
  AddCorner(p);
}

bool CommandAddSunpouPolygon::AddPolygonArea() {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc || Corners.size() < 3) return false;
  const AreaPage page = ReadAreaPage(true);
  const std::optional<std::string> height = ReadMultiplierFigure(page);
  if (!height) {
    NoteRefusalShown();
    return false;
  }
  std::vector<GeoPoint2> triangles;
  TriangulatePolygon(Corners, &triangles);
  // The list holds three points per triangle. Everything that can refuse comes before the first
  // solid is added, so a failure leaves the drawing as it was.
  const std::size_t n = triangles.size() / 3;
  if (n == 0) return false;

  const CSunpouZokusei& record = tools->Records().PipeAttributes;
  const double k = page.scale / page.unitFactor;
  const char* areaUnit = page.unitFactor == 1000.0 ? "m^u2" : "mm^u2";
  // Only builds the text and returns ownership; the caller decides whether it is added as a plain
  // label or as the waiting quantity text.
  const auto addText = [&](const std::string& string, int code, GeoPoint2 at, double sizeX, double sizeY,
                           double angle, std::uint32_t curve, std::uint16_t flags) {
    auto text = std::make_unique<CDataMoji>();
    text->penColour = 4;
    text->curveNumber = curve;
    text->flags = flags;
    text->sizeX = sizeX;
    text->sizeY = sizeY;
    text->textKind = kQuantityTextKind;
    text->angle = angle;
    text->layerGroup = doc->WriteLayerGroup();
    text->layer = doc->WriteLayer();
    text->SetText(string, code, false, {}, {}, at.x, at.y);
    text->ComputeExtent(doc->blocks, nullptr);
    return text;
  };

  std::string quantity = page.Head() + "(";
  double sumX = 0, sumY = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const GeoPoint2* v = &triangles[i * 3];
    // A solid takes four points here, so the third corner is given twice to make a triangle.
    AddFillSolid({v[0], v[1], v[2], v[2]});
    double side[3];
    for (int j = 0; j < 3; ++j)
      side[j] = MeasuredFullSize(PointDistance(v[j].x, v[j].y, v[(j + 1) % 3].x, v[(j + 1) % 3].y), k);
    // Half the cross product of two sides: exact for corners on exact
    // decimals, where the sides' lengths are not (a 7.5 m x 2.25 m half
    // rectangle is 8.4375 m², not 8.43749999999999).
    const DecimalDigits area = MeasuredTriangleArea({v[0].x, v[1].x, v[2].x}, {v[0].y, v[1].y, v[2].y}, k);
    const double gx = (v[0].x + v[1].x + v[2].x) / 3.0;
    const double gy = (v[0].y + v[1].y + v[2].y) / 3.0;
    sumX += gx;
    sumY += gy;
    // The plus sign goes only between terms: two triangles give (a1+a2), a single one (a1).
    quantity += FormatFixed3(area) + (i + 1 < n ? "+" : "");
    // A single triangle needs no breakdown: its area already stands in the quantity text, so
    // labels and outlines are left out.
    if (n == 1) continue;

    // Flags are 0 for the part labels, so only the text with the sum carries kQuantityFlag.
    doc->AddEntityHeld(addText("[" + FormatFixed3(area) + areaUnit + "]", kCentre, {gx, gy}, record.Mojihaba * 0.5,
                               record.Mojitaka * 0.5, 0.0, page.curveNumber, 0));
    for (int j = 0; j < 3; ++j) {
      const GeoPoint2 a = v[j], b = v[(j + 1) % 3];
      if (CData* line = AddWithCurrentPen(std::make_unique<CDataSen>(a.x, a.y, b.x, b.y))) {
        // The pen style and colour are set on the added line, replacing what the current pen gave
        // it.
        line->penStyle = kOutlineStyle;
        line->penColour = kOutlineColour;
      }
    }
    for (int j = 0; j < 3; ++j) {
      const GeoPoint2 a = v[j], b = v[(j + 1) % 3];
      const GeoPoint2 middle{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5};
      doc->AddEntityHeld(addText(FormatFixed3(side[j]), kLowerRight, middle, record.SunpouMojihaba2,
                                 record.SunpouMojitaka2, DirectionAngleDeg(a.x, a.y, b.x, b.y), 0, 0));
    }
  }
  quantity += ")";
  // The factor follows the closing bracket, so it multiplies the whole sum.
  if (!height->empty()) quantity += "×" + *height;

  // The plain mean of the triangles' centroids, not weighted by area: centroids at x = 1 and x = 4
  // give 2.5 whatever their sizes. n is at least 1 here.
  const GeoPoint2 middle{sumX / static_cast<double>(n), sumY / static_cast<double>(n)};
  AddQuantityText(addText(quantity, kCentre, middle, record.Mojihaba, record.Mojitaka, 0.0, page.curveNumber,
                          kQuantityFlag));
  TakeoffAreaCommand::SetStep(kTextStep);
  return true;
}

GeoPoint2 CommandAddSunpouPolygon::TextStepOrigin() {
  const CDataMoji* text = Pending.Text(ActiveDocument());
  return text ? takeoff_input::Middle(text->corners[0], text->corners[2]) : GeoPoint2{};
}

void CommandAddSunpouPolygon::PreviewEdge(const CDataMoji& waiting, GeoPoint2& from, GeoPoint2& to) const {
  from = waiting.corners[0];
  to = waiting.corners[2];
}

void CommandAddSunpouPolygon::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  const int step = GetStep();
  if (key == vkey::kReturn) {
    // Enter goes straight to CommandBaseEditer, past the area command's own handling, and builds
    // only while corners are being given.
    CommandBaseEditer::OnKeyDown(key, repeat, flags);
    if (step == 1 || step == 2) AddPolygonArea();
    return;
  }
  if (key == vkey::kEscape && step < kTextStep && !Corners.empty()) {
    CommandBaseEditer::OnKeyDown(key, repeat, flags);
    // Going back to one corner leaves the step at 2; the next point is simply appended, and the
    // three-corner check still guards the closing.
    Corners.pop_back();
    if (Corners.empty()) SetStep(0);
    InvalidateView();
    return;
  }
  TakeoffAreaCommand::OnKeyDown(key, repeat, flags);
}

void CommandAddSunpouPolygon::DrawPreview(unsigned flags, int x, int y) {
  if (GetStep() >= kTextStep) {
    TakeoffAreaCommand::DrawPreview(flags, x, y);
    return;
  }
  if (DragActive || Corners.empty()) return;
  std::vector<GeoPoint2> band = Corners;
  // The cursor point goes through the same modifier rule as a click, so the band shows where a
  // left click would put the corner.
  band.push_back(takeoff_input::ApplyModifierKeys(Corners.back(), takeoff_input::FreePoint(*this, x, y), flags,
                                                  StepAngleDeg, 0.0));
  ShowPolylines({band});
}
