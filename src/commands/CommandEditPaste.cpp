// Placing the copy buffer.
#include "commands/CommandEditPaste.h"

#include <algorithm>
#include <memory>

#include "commands/CommandEditBasePoint.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CData.h"
#include "model/CTORMELINDoc.h"
#include "model/CopyBuffer.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {
/// Yellow.
constexpr std::uint32_t kMarkerArgb = 0xFFFFFF00;
/// The box around contents too large to draw at every move.
constexpr std::uint32_t kContentsArgb = 0xFFFF00FF;
constexpr double kPi = 3.1415926535898;
/// Up to this many entities the preview draws them; more show as one box
/// around them all.
constexpr std::size_t kDrawnEntities = 2000;
}  // namespace

CommandEditPaste::CommandEditPaste(ViewHost* view, TDPrnCanvas2d* canvas) : DrawingCommand(view, canvas, kKind) {}

DrawingCommand::RightDrag CommandEditPaste::RightDragAt(int) const { return RightDrag::PointAOrCentre; }
int CommandEditPaste::PointBStep(int step) const { return step == 0 ? 2 : -1; }
int CommandEditPaste::StepOfPointB(int step) const { return step == 2 ? 0 : -1; }

// Used by both TakePoint and Preview, so the scale and rotation shown at the cursor are the ones
// used for placing. Settings whose source is absent keep the defaults of PasteOptions.
PasteOptions CommandEditPaste::Options() const {
  PasteOptions options;
  if (const CToolDialogbar* pages = Pages()) {
    options.scaleX = pages->Edit.ScaleX;
    options.scaleY = pages->Edit.ScaleY;
    // The page holds degrees, the options radians: 90 becomes about 1.5708.
    options.angleRad = pages->Edit.RotationDeg * kPi / 180.0;
  }
  if (View) {
    const ViewHost::PasteMode mode = View->PasteSwitches();
    options.toWriteGroup = mode.toWriteGroup;
    options.toWriteLayer = mode.toWriteLayer;
    if (ToolHost* tools = View->Tools()) {
      const CDataSen& pen = tools->Records().PenTemplate();
      // The pen's colour and line type are set only when their switch is on; otherwise the option
      // keeps its default.
      if (mode.withWriteColour) options.penColour = pen.penColour;
      if (mode.withWriteLineType) options.penStyle = pen.penStyle;
    }
  }
  return options;
}

void CommandEditPaste::TakePoint(int, GeoPoint2 point, unsigned) {
  CTORMELINDoc* doc = Doc();
  if (!doc) return;
  doc->PlaceCopyBuffer(point.x, point.y, Options());
  if (View) View->UpdateAllViews(0);
  // Back to step 0 also after a point pair that ended at step 2, so the next click places the
  // contents again.
  SetStep(0);
}

void CommandEditPaste::Preview(unsigned, GeoPoint2 cursor) {
  CTORMELINDoc* doc = Doc();
  if (!doc || !View || !Canvas) return;
  PreviewOverlay overlay;
  overlay.polylines.push_back(CommandEditBasePoint::OriginMarker(*Canvas, doc->editBaseX, doc->editBaseY, kMarkerArgb));
  const PasteOptions options = Options();
  const EntityList& entities = doc->copyBuffer.entities;
  // The contents themselves, highlighted at the cursor; beyond the size
  // that would slow the pointer down, one box around them all.
  const bool drawn = entities.size() <= kDrawnEntities;
  overlay.blocks = OverlayBlocks::CopyBuffer;
  EntityBox all{};
  bool first = true;
  for (const auto& source : entities) {
    // Works on a clone, since Transform changes the entity and the buffer must stay as it is for
    // the next move and the placement itself.
    std::shared_ptr<CData> copy = source->Clone();
    copy->Transform(0.0, 0.0, cursor.x, cursor.y, options.scaleX, options.scaleY, options.angleRad);
    // The extent is computed after the transform, because the box below has to enclose the entity
    // where it is placed, and with the buffer's own blocks.
    copy->ComputeExtent(doc->copyBuffer.blocks, nullptr);
    if (drawn) {
      copy->selected = 1;
      overlay.entities.push_back(std::move(copy));
      // Above the limit this is not reached: each clone gives only its box and is released at the
      // end of its pass, so large contents are never held twice in full.
      continue;
    }
    const EntityBox box = copy->extent;
    if (first) {
      // The first box is taken as it is. Merging it with the zeroed start value would stretch the
      // result to the drawing's zero point.
      all = box;
    } else {
      // The far edges must be worked out before minX and minY change, because they are derived
      // from them. Merging minX 0, width 10 with minX -5, width 8 keeps the right edge at 10 and
      // gives minX -5, width 15; with minX changed first, the edge would come out at 5.
      const double maxX = std::max(all.minX + all.width, box.minX + box.width);
      const double maxY = std::max(all.minY + all.height, box.minY + box.height);
      all.minX = std::min(all.minX, box.minX);
      all.minY = std::min(all.minY, box.minY);
      all.width = maxX - all.minX;
      all.height = maxY - all.minY;
    }
    first = false;
  }
  // An empty buffer counts as drawn, so it shows the origin marker alone and the zeroed box is not
  // outlined.
  if (!drawn) overlay.polylines.push_back(BoxOutline(all, kContentsArgb));
  View->SetOverlay(std::move(overlay));
}

void CommandEditPaste::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  // CommandBaseEditer is called directly, so DrawingCommand's key handling does not run for any
  // key; Escape then undoes without changing the step.
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key != vkey::kEscape) return;
  if (CTORMELINDoc* doc = Doc()) doc->Undo();
  InvalidateView();
}
