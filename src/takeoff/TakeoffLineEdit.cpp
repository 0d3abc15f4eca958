/*
 * Picks a dimension of one takeoff family for the commands that cut or stretch it, and reads the
 * points they work with. `PickDimension` checks the family, takes the dimension's settings over
 * into the tools and holds it in `picked_`, from which `PickedDimension` fetches it later.
 * `MeasuredText` then writes the text of a changed line from the family's record and the held
 * dimension's own count. `FamilyRecord` and `MeasuredText` use the view without testing it, so
 * `CanWork` must hold before they are called.
 */
#include "takeoff/TakeoffLineEdit.h"

#include <utility>

#include "geometry/util/Messages.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/EscapeHandling.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

// Wiring is told by its flag alone, pipe and duct by the range of the code. The flag is tested for
// these two as well, so a wiring run whose code falls into one of their ranges is not taken for a
// pipe or duct.
bool BelongsToFamily(const CDataSunpou& dimension, TakeoffLineFamily family) {
  const bool wiring = dimension.flags == kWiringDimensionFlag;
  switch (family) {
    case TakeoffLineFamily::Pipe:
      return !wiring && SunpouGroupCode::kPipe.Contains(dimension.line.curveNumber);
    case TakeoffLineFamily::Duct:
      return !wiring && SunpouGroupCode::kDuct.Contains(dimension.line.curveNumber);
    case TakeoffLineFamily::Wiring:
      return wiring;
  }
  return false;
}

TakeoffLineEditCommand::TakeoffLineEditCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind,
                                               TakeoffLineFamily family)
    : CommandBaseEditer(view, canvas, kind), family_(family) {}

void TakeoffLineEditCommand::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  // Undoing while a dimension is held would bring back what the next cut or
  // stretch then changes a second time.
  ResetOrUndoOnEscape(*this, key, repeat, flags);
}

bool TakeoffLineEditCommand::OnEntitiesRebuilt() { return picked_.Clear(); }

bool TakeoffLineEditCommand::CanWork() const { return Canvas && View && View->Tools() && View->Document(); }

CDataSunpou* TakeoffLineEditCommand::PickedDimension() { return picked_.Dimension(ActiveDocument()); }

const CSunpouZokusei& TakeoffLineEditCommand::FamilyRecord() const {
  const MainFrameRecords& r = View->Tools()->Records();
  switch (family_) {
    case TakeoffLineFamily::Duct:
      return r.DuctAttributes;
    case TakeoffLineFamily::Wiring:
      return r.WiringAttributes;
    case TakeoffLineFamily::Pipe:
      break;
  }
  // The pipe record also serves as the fallback, so a reference can be returned in every case.
  return r.PipeAttributes;
}

std::string TakeoffLineEditCommand::MeasuredText(const CDataSunpou& dimension, const CDataSen& line) const {
  // The length is measured for the new line, but in the layer group of the existing dimension and
  // with the full-width setting of its text, so a rebuilt run reads like the one it came from.
  std::string text = CDataSunpou::MeasureLength(line, *View->Document(), dimension.layerGroup, FamilyRecord());
  text = SunpouGroupCode::RunText(text, dimension.text.flags & kFullWidthDigitsFlag);
  // The count after the length multiplies the run in the family's bar: a
  // wiring run's (which its code 2 keeps as well) and a pipe run's "＆"
  // text alike.
  text += SunpouGroupCode::CountText(dimension.text.text);
  return text;
}

CDataSunpou* TakeoffLineEditCommand::PickDimension(unsigned flags, int x, int y, const char* selectedText) {
  CTORMELINDoc* doc = ActiveDocument();
  auto* dim = dynamic_cast<CDataSunpou*>(PickDimensionHit(flags, x, y, 1));
  // The cast gives null both for no hit and for a hit that is not a `CDataSunpou`.
  if (!doc || !dim) return nullptr;
  // Tested before anything is taken over: a dimension of another family changes neither the tools
  // nor `picked_`.
  if (!BelongsToFamily(*dim, family_)) {
    StatusPrintf("<<検索対象要素はありませんでした>>");
    return nullptr;
  }
  // The settings taken over ride with the cut or stretch: no undo step of
  // their own.
  CTORMELINDoc::PickScope pick(*doc);
  // Each family has its own settings in the tools, so the pick must fill the ones that
  // `FamilyRecord` later reads for it.
  switch (family_) {
    case TakeoffLineFamily::Pipe:
      PickAttributesToTools(dim);
      break;
    case TakeoffLineFamily::Duct:
      PickDuctAttributesToTools(dim, false);
      break;
    case TakeoffLineFamily::Wiring:
      PickSunpouAttributesToTools(dim);
      // The runs rebuilt from this one carry its count, in their text and
      // in code 2 alike.
      View->Tools()->Pages().SunpouHaisen.TakeCountOf(dim->text.text);
      break;
  }
  ShowStepHint(selectedText);
  dim->selected = 1;
  // The scope above lasts until the return, so marking and holding the dimension still fall inside
  // it.
  picked_.HoldDimension(*doc, *dim);
  return dim;
}

std::optional<TakeoffLineEditCommand::TakenPoint> TakeoffLineEditCommand::TakePoint(bool left, unsigned flags, int x,
                                                                                    int y) {
  if (left) return TakenPoint{takeoff_input::FreePoint(*this, x, y)};
  // With the press at (100, 100), a release at (160, 120) is a drag, being 60 right and 20 below;
  // one at (150, 100) is not, as 50 is not more than 50.
  if (!takeoff_input::IsRightDrag(PressPos, x, y)) {
    if (auto found = takeoff_input::SnapPoint(*this, flags, x, y)) return TakenPoint{*found};
    return std::nullopt;
  }
  GeoPoint2 p;
  // `true` lets existing points be searched first, which is what makes `CentreA` possible. The two
  // flags of the result tell the caller whether the point is only A of a centre pick or a centre
  // or midpoint to use as it is.
  switch (takeoff_input::SearchAtRightDrag(*this, flags, true, p)) {
    case takeoff_input::DragFind::CentreA:
      return TakenPoint{p, true, false};
    case takeoff_input::DragFind::Point:
      return TakenPoint{p, false, true};
    case takeoff_input::DragFind::None:
      break;
  }
  return std::nullopt;
}

// No drag is tested for point B: a right release searches where the button came up, not where it
// was pressed, and finding nothing gives an empty result.
std::optional<GeoPoint2> TakeoffLineEditCommand::TakePointB(bool left, unsigned flags, int x, int y) {
  if (left) return takeoff_input::FreePoint(*this, x, y);
  return takeoff_input::SnapPoint(*this, flags, x, y);
}
