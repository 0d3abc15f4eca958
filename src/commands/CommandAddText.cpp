// Writing a text at a clicked point through the input box.
#include "commands/CommandAddText.h"

#include <memory>

#include "commands/TextCommandSupport.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {
constexpr std::uint32_t kMarkerArgb = 0xFFFF0000;
}  // namespace

CommandAddText::CommandAddText(ViewHost* view, TDPrnCanvas2d* canvas) : DrawingCommand(view, canvas, kKind) {}

// The midpoint of a point pair comes from a right drag along one segment, so no second point step
// is needed and both step lookups below return -1.
DrawingCommand::RightDrag CommandAddText::RightDragAt(int) const { return RightDrag::Midpoint; }

int CommandAddText::PointBStep(int) const { return -1; }

int CommandAddText::StepOfPointB(int) const { return -1; }

void CommandAddText::OnLButtonUp(unsigned flags, int x, int y) {
  // The button and the client point are stored before the base class handles the release, because
  // TakePoint reads both: leftRelease_ for the marker and release_ for the place of the input box.
  leftRelease_ = true;
  release_ = ClientPoint{x, y};
  DrawingCommand::OnLButtonUp(flags, x, y);
}

void CommandAddText::OnRButtonUp(unsigned flags, int x, int y) {
  leftRelease_ = false;
  release_ = ClientPoint{x, y};
  DrawingCommand::OnRButtonUp(flags, x, y);
}

void CommandAddText::TakePoint(int step, GeoPoint2 point, unsigned) {
  if (step != 0 || !View) return;
  Position = point;
  HasPosition = true;
  // Only a left click moves the marker before the input box opens; after a right click it moves
  // with the next Preview.
  if (leftRelease_) ShowMarker();
  const std::optional<std::string> typed = View->AskText("書込み文字", "", release_.x, release_.y);
  CTORMELINDoc* doc = Doc();
  // A cancelled box gives no value and an unwritable text is refused, both before the edit scope
  // opens, so neither touches the drawing.
  if (typed && doc && !textcommand::RefuseUnwritable(*typed)) {
    CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
    auto text = std::make_unique<CDataMoji>(*typed, 0, point.x, point.y, 3.0, 3.0, 0.0, 0.0, 0.0);
    // The text has been moved into the document here, so the layout works through the returned
    // pointer and is skipped when that is null.
    if (CDataMoji* added = doc->AddTextWithCurrentStyle(std::move(text), 0.0, 0.0, 0.0))
      added->LayOutTextBox(0, point.x, point.y, 0.0, 0.0);
  }
  SetStep(0);
}

void CommandAddText::Preview(unsigned, GeoPoint2) { ShowMarker(); }

void CommandAddText::ShowMarker() {
  if (!View) return;
  if (!HasPosition) {
    View->ClearOverlay();
    return;
  }
  ToolHost* tools = View->Tools();
  // Without a tool host the height is 0 and the stroke shrinks to the point itself. With a
  // position of (10, 5) and a sizeY of 3 it runs from (10, 5) to (10, 8).
  const double height = tools ? tools->Records().TextTemplate.sizeY : 0.0;
  ShowBand({{Position, GeoPoint2{Position.x, Position.y + height}}}, kMarkerArgb);
}
