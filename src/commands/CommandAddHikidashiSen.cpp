// Moving a text with a leader and an underline.
#include "commands/CommandAddHikidashiSen.h"

#include <cmath>
#include <memory>

#include "commands/TextCommandSupport.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {

// Lines shorter than this, in drawing units, are not drawn.
constexpr double kShortest = 0.01;

GeoPoint2 Mid(GeoPoint2 a, GeoPoint2 b) { return DrawingInput::Midpoint(a, b); }

bool LongEnough(GeoPoint2 a, GeoPoint2 b) { return std::hypot(b.x - a.x, b.y - a.y) >= kShortest; }

std::unique_ptr<CDataSen> Line(GeoPoint2 a, GeoPoint2 b) {
  auto line = std::make_unique<CDataSen>();
  line->startX = a.x;
  line->startY = a.y;
  line->endX = b.x;
  line->endY = b.y;
  return line;
}

}  // namespace

CommandAddHikidashiSen::CommandAddHikidashiSen(ViewHost* view, TDPrnCanvas2d* canvas)
    : TextPickCommand(view, canvas, kKind) {}

void CommandAddHikidashiSen::Begin() {
  DrawingCommand::Begin();
  DropPicked();
  AngleStep = 15.0;
  SkipEraseCount = 1;
  ClearTextPage();
}

// Chooses where the leader starts. A left click takes the middle of the edge c[0] to c[3], which
// is the one underlined later; Shift takes its end c[0], Shift with Ctrl its end c[3]. A right
// click takes the text's centre, or with Shift the middle of c[0] to c[1], and with Ctrl as well
// that of c[2] to c[3]. Ctrl alone changes nothing, and a click that finds no text leaves the
// state as it was.
void CommandAddHikidashiSen::Pick(unsigned flags, int x, int y, bool right) {
  const textcommand::PickedText picked = PickTextAt(x, y, false);
  if (!picked.text) return;
  HoldPicked(picked);
  const std::array<GeoPoint2, 4> c = textcommand::TextCorners(*picked.text);
  const bool shift = (flags & mouse_flags::kShift) != 0;
  const bool ctrl = (flags & mouse_flags::kControl) != 0;
  if (!right) {
    Anchor = !shift ? Mid(c[0], c[3]) : ctrl ? c[3] : c[0];
  } else {
    Anchor = !shift ? Mid(c[0], c[2]) : ctrl ? Mid(c[2], c[3]) : Mid(c[0], c[1]);
  }
  StartMoving(*picked.text);
  SkipEraseCount = 1;
}

GeoPoint2 CommandAddHikidashiSen::Constrained(GeoPoint2 point, unsigned flags) const {
  return ConstrainedByLinePage(Anchor, point, AngleStep, flags);
}

void CommandAddHikidashiSen::TakePoint(int step, GeoPoint2 point, unsigned flags) {
  if (step != 1) return;
  if (!PickedText()) {
    // The picked text has gone meanwhile (an undo in a temporary command).
    DropPicked();
    SetStep(0);
    return;
  }
  const GeoPoint2 destination = Constrained(point, flags);
  // A point of a right drag that is a centre or a midpoint, or a midpoint
  // of two points, is where a leader goes; the text stays.
  const bool leaderOnly = releaseStep_ == 3 || (!leftRelease_ && rightDrag_);
  if (leaderOnly) {
    LeaderOnly(destination);
  } else if (!MoveWithLeader(destination)) {
    // The text was refused: it stays picked and the step stays at 1, so another point can be given
    // once the text is changed.
    return;
  }
  if (leftRelease_ && HandBackToReturnCommand()) {
    View->ShowToolsForCurrentCommand();
  } else {
    DropPicked();
    SetStep(0);
  }
  SkipEraseCount = 1;
}

// False means only that the page's text was refused. A missing document or text, or a move that is
// too short, returns true without a change, and TakePoint then finishes as usual.
bool CommandAddHikidashiSen::MoveWithLeader(GeoPoint2 destination) {
  CTORMELINDoc* doc = Doc();
  ToolHost* tools = View ? View->Tools() : nullptr;
  CDataMoji* picked = PickedText();
  if (!doc || !tools || !picked || !LongEnough(Anchor, destination)) return true;
  const CDataSunpou* dimension = PickedDimension();
  const std::string text = tools->Pages().Moji.GetText();
  // Checked before the edit scope opens, so a refusal leaves the drawing untouched.
  if (textcommand::RefuseUnwritable(text)) return false;
  CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
  picked->Assign(tools->Records().TextTemplate);
  textcommand::LayOut(*picked, *doc, text, 0, destination, true);
  // The corners are read after LayOut, so the underline lies at the new place, while Anchor still
  // holds the point at the old one.
  const std::array<GeoPoint2, 4> c = textcommand::TextCorners(*picked);
  GeoPoint2 from = Anchor;
  GeoPoint2 to = destination;
  // For a dimension's text the leader runs from the middle of the dimension line to the text's
  // first corner, instead of from Anchor to the destination.
  if (dimension) {
    const CDataSen& line = dimension->line;
    from = Mid({line.startX, line.startY}, {line.endX, line.endY});
    to = c[0];
  }
  if (LongEnough(from, to)) doc->AddEntityWithCurrentPen(Line(from, to), 0, 0, 0);
  if (LongEnough(c[0], c[3])) doc->AddEntityWithCurrentPen(Line(c[0], c[3]), 0, 0, 0);
  textcommand::FinishPageText(*tools, text);
  doc->SelectAll(0);
  edit.MarkChanged();
  return true;
}

void CommandAddHikidashiSen::LeaderOnly(GeoPoint2 destination) {
  // Adds nothing when too short; TakePoint still ends the step.
  if (!LongEnough(Anchor, destination)) return;
  std::vector<std::unique_ptr<CData>> leader;
  leader.push_back(Line(Anchor, destination));
  AddFigure(std::move(leader));
}

void CommandAddHikidashiSen::Preview(unsigned flags, GeoPoint2 cursor) {
  if (Step != 1 || !PickedHit()) return;
  // Uses the same constraint as TakePoint, so the band shows the direction a click would give.
  ShowBand({{Anchor, Constrained(cursor, flags)}});
}
