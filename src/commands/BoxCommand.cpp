// Boxes by corners and at a fixed size.
#include "commands/BoxCommand.h"

#include <cmath>

#include "geometry/GeoPrimitives.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "toolbars/CToolDialogbar.h"

namespace {
constexpr const char* kBasePointPrompt = "基準点を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心";
constexpr const char* kPlainBasePointPrompt = "基準点を指定してください <L>任意点 <R>検索点";
constexpr const char* kDirectionPrompt = "配置位置方向を指定してください <L><R>方向点";
constexpr double kDegToRad = kGeoPi / 180.0;
}  // namespace

BoxCommand::BoxCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind) : DrawingCommand(view, canvas, kind) {
  SetCornerPrompts();
}

void BoxCommand::Begin() {
  DrawingCommand::Begin();
  First = {};
  FixedBox = {};
  // Comes after the resets because it builds FixedBox from First and shows the prompt.
  ApplyToolSize();
}

// Without tool pages the command works by corners.
bool BoxCommand::FixedMode() const {
  const CToolDialogbar* pages = Pages();
  return pages && pages->Sikaku.SizeSet();
}

DrawingInput::Box BoxCommand::FixedBoxAround(GeoPoint2 centre) const {
  const CToolDialogbar* pages = Pages();
  if (!pages) return {};
  const CToolDlgSikaku& page = pages->Sikaku;
  // Radians are needed here, while CornerBox hands the page's angle on unconverted.
  const double tilt = page.AngleSet() ? page.Angle * kDegToRad : 0.0;
  return DrawingInput::BoxAroundCentre(centre, ToDrawingMm(page.SizeW), ToDrawingMm(page.SizeH), tilt);
}

DrawingInput::Box BoxCommand::CornerBox(GeoPoint2 second, unsigned flags) const {
  const CToolDialogbar* pages = Pages();
  const bool tiltSet = pages && pages->Sikaku.AngleSet();
  return DrawingInput::BoxByCorners(First, second, tiltSet, tiltSet ? pages->Sikaku.Angle : 0.0,
                                    (flags & mouse_flags::kShift) != 0);
}

void BoxCommand::ApplyToolSize() {
  if (FixedMode()) {
    FixedBox = FixedBoxAround(First);
    const char* base = MidpointSteps() ? kBasePointPrompt : kPlainBasePointPrompt;
    Prompts.assign({base, kDirectionPrompt, kDirectionPrompt, kDirectionPrompt});
  } else if (MidpointSteps()) {
    SetCornerPrompts();
  } else {
    SetCornerPromptsNoMidpoint();
  }
  ShowPrompt();
}

// Point B of step 0 is asked at step 2 and that of step 1 at step 3; -1 means there is none. The
// direction point of the fixed-size mode has no point B. StepOfPointB is the exact inverse, so the
// two must change together.
int BoxCommand::PointBStep(int step) const {
  if (!MidpointSteps()) return -1;
  if (step == 0) return 2;
  return step == 1 && !FixedMode() ? 3 : -1;
}

int BoxCommand::StepOfPointB(int step) const {
  if (!MidpointSteps()) return -1;
  if (step == 2) return 0;
  return step == 3 && !FixedMode() ? 1 : -1;
}

DrawingCommand::RightDrag BoxCommand::RightDragAt(int step) const {
  if (!MidpointSteps()) return step == 0 ? RightDrag::Midpoint : RightDrag::None;
  return step == 1 && FixedMode() ? RightDrag::None : RightDrag::PointAOrCentre;
}

void BoxCommand::TakePoint(int step, GeoPoint2 point, unsigned flags) {
  if (step == 0) {
    // First must be stored before ApplyToolSize, which centres FixedBox on it.
    First = point;
    ApplyToolSize();
    SetStep(1);
    return;
  }
  if (FixedMode()) {
    // Reads the page again, so that a size typed after the base point still counts. The step then
    // returns to 0 whatever AddBoxFigure answers.
    ApplyToolSize();
    AddBoxFigure(DrawingInput::PlaceByNearestReference(FixedBox, point), true);
    SetStep(0);
    return;
  }
  // A refused box keeps First and waits for another second corner.
  SetStep(AddBoxFigure(CornerBox(point, flags), false) ? 0 : 1);
}

// Builds its boxes afresh from the page and leaves FixedBox alone, so a changed size shows at the
// next cursor move. At step 0 the box is centred on the cursor; by corners there is nothing to
// show until First is set.
void BoxCommand::Preview(unsigned flags, GeoPoint2 cursor) {
  if (FixedMode()) {
    if (Step == 0) {
      ShowBand(Outline(FixedBoxAround(cursor)));
    } else if (Step == 1) {
      ShowBand(Outline(DrawingInput::PlaceByNearestReference(FixedBoxAround(First), cursor)));
    }
    return;
  }
  if (Step == 1) ShowBand(Outline(CornerBox(cursor, flags)));
}

std::vector<std::vector<GeoPoint2>> BoxCommand::RectangleOutline(const DrawingInput::Box& box) {
  // The first corner is repeated to close the line.
  return {{box.corners[0], box.corners[1], box.corners[2], box.corners[3], box.corners[0]}};
}

std::vector<std::vector<GeoPoint2>> BoxCommand::InscribedEllipseOutline(const DrawingInput::Box& box) const {
  std::vector<std::vector<GeoPoint2>> band;
  // Guards the division by box.dx below; the negated test also turns away NaN.
  if (!(std::fabs(box.dx) > 0)) return band;
  const GeoPoint2 centre = box.Centre();
  band.push_back(EllipseOutline(centre, std::fabs(box.dx * 0.5), std::fabs(box.dy / box.dx), 0, kGeoFullTurn,
                                box.tiltRad));
  // A small circle of two pixels at the centre.
  const double scale = Canvas ? std::fabs(Canvas->ScaleX()) : 0.0;
  // Dividing by the scale keeps the circle's size on screen: at a scale of 4 the radius is 0.5
  // drawing units.
  if (scale > 0) band.push_back(EllipseOutline(centre, 2.0 / scale, 1.0, 0, kGeoFullTurn, 0));
  return band;
}
