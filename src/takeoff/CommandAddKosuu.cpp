/*
 * Turns mouse input into quantity texts on the drawing. A press passes through PressWithCtrl,
 * which may arm ReleaseSwallowed; the release then asks ReleaseTakesStep whether it counts,
 * resolves a point and hands it to CreateKosuuText. That method composes the text from the count
 * page, adds it with a ring marker inside one edit scope and copies it into the shared records as
 * the quantity text template. Step 0 writes at the point itself, while kCentreStep writes midway
 * from PointA, so PointA has to be set before that step is entered.
 */
#include "takeoff/CommandAddKosuu.h"

#include <cmath>
#include <memory>
#include <optional>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Expression.h"
#include "geometry/util/TextHelpers.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "model/HitList.h"
#include "model/QuantityText.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {

/// Search radius of the unit text pick, pixels.
constexpr double kPickTolerancePx = 4.0;

}  // namespace

CommandAddKosuu::CommandAddKosuu(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddKosuu::Begin() {
  CommandBaseEditer::Begin();
  SetStep(0);
  ReleaseSwallowed = false;
  SkipEraseCount = 0;
}

std::optional<std::string> CommandAddKosuu::ComposeText() const {
  ToolHost* tools = View ? View->Tools() : nullptr;
  if (!tools) return std::nullopt;
  const CToolDlgKosuu& page = tools->Pages().Kosuu;
  // The multiplier is written as typed, never evaluated (in brackets when
  // the text would not read back with it as its count); a field left empty
  // counts one, as a bare name does.
  std::string count = TypedCountText(page.Multiplier.Text());
  if (count.empty()) count = "1";
  // The brackets are added here and not on the page: "m" in the unit field becomes "[m]", and an
  // empty field stays an empty string so that no bare "[]" is written.
  const std::string unit = page.Unit.Text().empty() ? std::string() : "[" + page.Unit.Text() + "]";
  return ComposeQuantityText(page.Name.Text(), page.Spec.Text(), count, unit);
}

void CommandAddKosuu::CreateKosuuText(GeoPoint2 p) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc) return;
  MainFrameRecords& records = tools->Records();
  const CToolDlgKosuu& page = tools->Pages().Kosuu;
  const std::optional<std::string> composed = ComposeText();
  // Refusal is settled before the edit scope opens, so a page that makes no text leaves the
  // document untouched.
  if (!composed) {
    takeoff_input::TellUnwritableQuantityText(page.Name.Text(), page.Spec.Text(), page.Multiplier.Text());
    return;
  }
  const std::string& text = *composed;
  const auto equipment = static_cast<std::uint32_t>(page.Spec.SelectedData(-1));

  CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
  auto fresh = std::make_unique<CDataMoji>();
  fresh->startX = p.x;
  fresh->startY = p.y;
  fresh->endX = p.x;
  fresh->endY = p.y;
  fresh->text = text;
  // Ownership moves to the document here and leaves `fresh` null, so the rest works through the
  // returned pointer. Colour, angle and sizes are set after this call and therefore win over
  // whatever the add gave the text.
  CDataMoji* written = doc->AddTextWithCurrentStyle(std::move(fresh), 0.0, 0.0, 0.0);
  if (!written) return;
  written->penColour = 4;
  written->angle = page.TextAngle;
  // The width is half of the record's value while the height is taken whole: a record of 3.0 by
  // 3.0 gives 1.5 by 3.0.
  written->sizeX = records.PipeAttributes.SunpouMojihaba1 * 0.5;
  written->sizeY = records.PipeAttributes.SunpouMojitaka1;
  written->curveNumber = equipment;
  written->flags |= kQuantityFlag;
  written->textKind = kQuantityTextKind;
  written->SetText(text, records.TextAnchor, doc->BaseOffsetFlag != 0, doc->BaseOffsetX, doc->BaseOffsetY, p.x, p.y);
  takeoff_input::AddRingMarker(*doc, p);
  // The copy is taken last so that the template also carries the quantity flag, the kind and the
  // final text.
  records.QuantityTextTemplate = *written;
  Placement = p;
  edit.MarkChanged();
}

int CommandAddKosuu::PickUnitText(int x, int y) {
  BusyCursorScope busy(View);
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc || !Canvas) return 0;
  const double scale = std::fabs(Canvas->ScaleY());
  // The scale divides the tolerance below, so a value near zero must stop here; written as a
  // negated comparison, the test also turns away NaN.
  if (!(scale > 1e-6)) return 0;
  const GeoPoint2 at = takeoff_input::FreePoint(*this, x, y);
  CHitList hits;
  // The tolerance is fixed on screen and converted to drawing units: with a scale of 2 the 4
  // pixels become a radius of 2 units.
  CollectHitsInList(hits, doc->entities, doc->blocks, at.x, at.y, kPickTolerancePx / scale);
  // The first text in list order is taken and hits of other kinds are skipped; distances are not
  // compared.
  for (CData* hit : hits) {
    const auto* text = dynamic_cast<const CDataMoji*>(hit);
    if (!text) continue;
    ComboList& unit = tools->Pages().Kosuu.Unit;
    unit.SetText(text->text);
    if (unit.FindExact(text->text) < 0) unit.Add(text->text);
    return 1;
  }
  return 0;
}

void CommandAddKosuu::PressWithCtrl(unsigned flags, int x, int y) {
  if (flags & mouse_flags::kControl) {
    // A Ctrl press that hits no text leaves the flag as it is, whereas a press without Ctrl clears
    // it.
    if (PickUnitText(x, y) == 1) ReleaseSwallowed = true;
  } else {
    ReleaseSwallowed = false;
  }
}

void CommandAddKosuu::OnLButtonDown(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonDown(flags, x, y);
  PressWithCtrl(flags, x, y);
}

void CommandAddKosuu::OnRButtonDown(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonDown(flags, x, y);
  PressWithCtrl(flags, x, y);
}

bool CommandAddKosuu::ReleaseTakesStep(int x, int y) {
  // The flag works once: it is cleared as it is used, so the following release counts again.
  // LastRelease is stored here because the callers return before their own assignment when this
  // gives false.
  if (ReleaseSwallowed) {
    ReleaseSwallowed = false;
    LastRelease = {x, y};
    return false;
  }
  if (ReleaseBelongsToDrag()) return false;
  return Canvas && View && View->Tools() && ActiveDocument();
}

void CommandAddKosuu::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (!ReleaseTakesStep(x, y)) return;
  // The left button takes the free cursor position without looking for an existing point; that
  // search belongs to the right button. The step is not changed, so clicks can follow one another.
  const GeoPoint2 free = takeoff_input::FreePoint(*this, x, y);
  // At the centre step each further click writes midway from the same A.
  CreateKosuuText(GetStep() == kCentreStep ? takeoff_input::Middle(PointA, free) : free);
  LastRelease = {x, y};
  SkipEraseCount = 10;
}

void CommandAddKosuu::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (!ReleaseTakesStep(x, y)) return;
  // The order of the tests matters: at the centre step a release is taken as point B even if the
  // mouse was dragged. The step returns to 0 even when no point is found, which ends the pick
  // without a text.
  if (GetStep() == kCentreStep) {
    if (auto found = takeoff_input::SnapPoint(*this, flags, x, y))
      CreateKosuuText(takeoff_input::Middle(PointA, *found));
    SetStep(0);
  } else if (takeoff_input::IsRightDrag(PressPos, x, y)) {
    GeoPoint2 p;
    switch (takeoff_input::SearchAtRightDrag(*this, flags, true, p)) {
      case takeoff_input::DragFind::None:
        break;
      case takeoff_input::DragFind::CentreA:
        PointA = p;
        SetStep(kCentreStep);
        break;
      case takeoff_input::DragFind::Point:
        CreateKosuuText(p);
        SetStep(0);
        break;
    }
  } else if (auto found = takeoff_input::SnapPoint(*this, flags, x, y)) {
    CreateKosuuText(*found);
    SetStep(0);
  }
  LastRelease = {x, y};
  SkipEraseCount = 10;
}

void CommandAddKosuu::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key != vkey::kEscape) return;
  // Undo is reached from step 0 only, so Escape during a centre pick drops the pick and leaves the
  // drawing as it is.
  if (GetStep() == 0) {
    if (CTORMELINDoc* doc = ActiveDocument()) doc->Undo();
  } else {
    SetStep(0);
  }
  InvalidateView();
}
