/*
 * Places a duct fitting at a point as a dimension on a short slanted line, with a ring marker at
 * the point itself. CreateFuzokuSunpou first takes size, kind and text from the fitting page and
 * stops with null if one is missing. It then writes the size code and colour into the shared duct
 * record, the pen table and the line template, and builds the dimension from a copy of that
 * record. Dimension and marker get one link number and are added in one edit.
 */
#include "takeoff/CommandAddSunpou_dfuzoku.h"

#include <memory>
#include <optional>

#include "geometry/util/Messages.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/DuctSizes.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

CommandAddSunpou_dfuzoku::CommandAddSunpou_dfuzoku(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandAddSunpou3(view, canvas, kKind) {}

void CommandAddSunpou_dfuzoku::Begin() {
  // Calls CommandBaseEditer directly, so no Begin of the classes between runs; the step is
  // therefore set here.
  CommandBaseEditer::Begin();
  SetStep(0);
}

CDataSunpou* CommandAddSunpou_dfuzoku::CreateFuzokuSunpou(GeoPoint2 p) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc) return nullptr;
  CToolDlgSunpou_d_fuzoku& page = tools->Pages().Sunpou_d_fuzoku;
  const std::optional<CToolDlgSunpou_d_fuzoku::Size> size = page.FieldSize();
  if (!size) {
    // No size says nothing; a size off the grid is told why, and a size
    // typed that gives none is asked for.
    const bool offTheGrid = page.SizeOffTheGrid();
    if (offTheGrid || page.SizeMistyped()) MessagePrintf("%s", SizeRefusal(offTheGrid));
    return nullptr;
  }
  if (page.Kind.SelectedText().empty()) {
    MessagePrintf("%s", kNoSizeMessage);
    return nullptr;
  }
  std::optional<std::string> fitting = page.FittingText();
  if (!fitting) {
    NoteRefusalShown();
    return nullptr;
  }
  const std::string name = page.SizeName();
  std::string text = std::move(*fitting);

  MainFrameRecords& r = tools->Records();
  const int colour = r.DuctAttributes.DuctFuzokuhinColorNo;
  r.DuctAttributes.SenHabaGroupNo = static_cast<std::int32_t>(size->code);
  r.DuctAttributes.MojiColorNo = r.DuctAttributes.MojiLinkColorNo = std::to_string(colour);
  r.PenNumberTable.Insert(size->code, name, static_cast<std::uint16_t>(size->w10), static_cast<std::uint16_t>(colour),
                          {});
  r.DuctLineTemplate().curveNumber = size->code;
  Zokusei = r.PipeAttributes;

  // Copied only after the group number and colours were written above, so that the new dimension
  // carries them.
  const CSunpouZokusei record = r.DuctAttributes;
  // The factor comes from the pipe record just copied to Zokusei, not from the duct record.
  const double f = Zokusei.TachiagariBairitsu;
  auto dim = std::make_unique<CDataSunpou>();
  // The offset 10 by 17.3 makes a line at about 60 degrees: with f = 1 it is about 20 long, with f
  // = 2 about 40.
  dim->ConstructFromLine(CDataSen(p.x, p.y, p.x + 10.0 * f, p.y + 17.3 * f), *doc, record, 0);
  dim->points[0].curveNumber = static_cast<std::uint32_t>(page.Kind.SelectedData(0));
  if (record.SunpouFlg & kFullWidthDigitsFlag) {
    dim->text.flags |= kFullWidthDigitsFlag;
    // The text is converted before it is stored and laid out, so the box is measured on the
    // full-width characters.
    text = SunpouGroupCode::RunText(text, true);
  }
  dim->text.text = text;
  dim->text.LayOutTextBox(1, (dim->line.startX + dim->line.endX) * 0.5, (dim->line.startY + dim->line.endY) * 0.5,
                          record.MojiOffX, record.MojiOffY);
  // Taken once, before anything is added, and given to both entities so that they share it.
  const std::uint32_t link = SunpouGroupCode::NextLinkNumber(*doc);
  dim->curveNumber = link;

  CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
  auto* added = static_cast<CDataSunpou*>(doc->AddEntity(std::move(dim), 0.0, 0.0, 0.0));
  // Without a marker the dimension is still kept.
  if (CData* marker = takeoff_input::AddRingMarker(*doc, p)) marker->curveNumber = link;
  edit.Commit();
  RepaintFromCache();
  return added;
}
