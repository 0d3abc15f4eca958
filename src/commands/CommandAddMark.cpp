// Placing the chosen block.
#include "commands/CommandAddMark.h"

#include "geometry/util/Messages.h"
#include "model/BlockNumbers.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {
constexpr double kPi = 3.1415926535898;
/// The box of a block too large to draw at every move.
constexpr std::uint32_t kInsertionArgb = 0xFFFF00FF;
/// Up to this many members the preview draws the block.
constexpr std::size_t kDrawnMembers = 2000;
}  // namespace

CommandAddMark::CommandAddMark(ViewHost* view, TDPrnCanvas2d* canvas) : DrawingCommand(view, canvas, kKind) {}

DrawingCommand::RightDrag CommandAddMark::RightDragAt(int) const { return RightDrag::Midpoint; }
int CommandAddMark::PointBStep(int) const { return -1; }
int CommandAddMark::StepOfPointB(int) const { return -1; }

std::unique_ptr<CDataBlock> CommandAddMark::InsertionAt(GeoPoint2 point) const {
  CTORMELINDoc* doc = Doc();
  ToolHost* tools = View ? View->Tools() : nullptr;
  if (!doc || !tools) return nullptr;
  const int number = tools->Records().CurrentBlockNumber;
  // An insertion of a number without a definition would show nothing and
  // be dropped by the next purge.
  if (number < 0 || !FirstDefinitionNumbered(doc->blocks, static_cast<std::uint32_t>(number))) return nullptr;
  auto insertion = std::make_unique<CDataBlock>();
  insertion->blockNumber = static_cast<std::uint32_t>(number);
  const CToolDlgEdit& edit = tools->Pages().Edit;
  insertion->Transform(0.0, 0.0, point.x, point.y, edit.ScaleX, edit.ScaleY, edit.RotationDeg * kPi / 180.0);
  insertion->ComputeExtent(doc->blocks, nullptr);
  return insertion;
}

void CommandAddMark::TakePoint(int, GeoPoint2 point, unsigned) {
  CTORMELINDoc* doc = Doc();
  if (!doc || !View || !View->Tools()) return;
  std::unique_ptr<CDataBlock> insertion = InsertionAt(point);
  if (!insertion) {
    ErrorPrintf("参照データがありません。\nブロックデータを追加してください。");
    SetStep(0);
    return;
  }
  doc->AddEntityWithCurrentPen(std::move(insertion), 0.0, 0.0, 0.0);
  SetStep(0);
}

void CommandAddMark::Preview(unsigned, GeoPoint2 cursor) {
  if (GetStep() != 0 || !View || !Canvas) return;
  std::unique_ptr<CDataBlock> insertion = InsertionAt(cursor);
  if (!insertion) return;
  PreviewOverlay overlay;
  // The block highlighted at the cursor; a definition too large to draw at
  // every move shows as its box.
  const CDataList* definition = FirstDefinitionNumbered(Doc()->blocks, insertion->blockNumber);
  if (definition->members.size() <= kDrawnMembers) {
    insertion->selected = 1;
    overlay.entities.push_back(std::move(insertion));
  } else {
    overlay.polylines.push_back(BoxOutline(insertion->extent, kInsertionArgb));
  }
  View->SetOverlay(std::move(overlay));
}
