/*
 * Builds one pipe dimension from a line and adds it to the drawing. The dimension is completed
 * outside the document first: measured, renumbered, its text replaced, widened and given its
 * count, then laid out. Only then does the document take it over, so a refused count leaves no
 * half-built entity behind.
 */
#include "takeoff/PipeSunpouBuild.h"

#include <memory>
#include <optional>

#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/MouseListener.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {

/// The text laid out again at the middle of the line, as the build placed
/// the length.
void LayOutAgain(CDataSunpou& dim, const CSunpouZokusei& record) {
  // A line from (0, 0) to (100, 40) anchors the text at (50, 20), with the record's offsets passed
  // along.
  dim.text.LayOutTextBox(1, (dim.line.startX + dim.line.endX) * 0.5, (dim.line.startY + dim.line.endY) * 0.5,
                         record.MojiOffX, record.MojiOffY);
}

}  // namespace

CDataSunpou* CreatePipeSunpou(MouseListener& command, const CDataSen& line, const std::string& text, bool linkNumber,
                              PipeFinish finish) {
  ToolHost* tools = command.View ? command.View->Tools() : nullptr;
  CTORMELINDoc* doc = command.View ? command.View->Document() : nullptr;
  if (!command.Canvas || !tools || !doc) return nullptr;
  const CSunpouZokusei record = tools->Records().PipeAttributes;
  auto dim = std::make_unique<CDataSunpou>();
  dim->ConstructFromLine(line, *doc, record, 0);
  // Must follow `ConstructFromLine`; otherwise the number set there would replace the link number.
  if (linkNumber) dim->curveNumber = SunpouGroupCode::NextLinkNumber(*doc);
  if (!text.empty()) dim->text.text = text;
  if (record.SunpouFlg & kFullWidthDigitsFlag) {
    dim->text.flags |= kFullWidthDigitsFlag;
    // Converts before the count is joined on, so `CountAfterRun` sees the run in its final width.
    dim->text.text = SunpouGroupCode::RunText(dim->text.text, true);
  }
  const std::optional<std::string> count = command.CountAfterRun(dim->text.text, tools->Pages().Sunpou.Suffix.Text());
  if (!count) return nullptr;
  dim->text.text += *count;
  // The text may have changed since the line was measured, so its box is laid out again, and the
  // extent is computed from the new box.
  LayOutAgain(*dim, record);
  dim->ComputeExtent(doc->blocks, nullptr);

  CDataSunpou* added = nullptr;
  if (finish == PipeFinish::HoldForText) {
    added = static_cast<CDataSunpou*>(doc->AddEntityHeld(std::move(dim)));
  } else {
    CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
    // Ownership passes to the document; `added` is only a view of the entity. The edit scope ends
    // with this block, before the repaint.
    added = static_cast<CDataSunpou*>(doc->AddEntity(std::move(dim), 0.0, 0.0, 0.0));
  }
  command.RepaintFromCache();
  return added;
}
