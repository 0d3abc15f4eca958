// The takeoff-dimension builders of the command base and the picks that
// make a picked item's attributes the current ones.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Rounding.h"
#include "model/CDataMoji.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/MouseListener.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/DuctSizes.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {

/// Common steps after the dimension was built from the line: its text and
/// the full-width digits, laid out again at the line's middle.
void FinishText(CDataSunpou& dim, const std::string& text, const CSunpouZokusei& record) {
  if (!text.empty()) dim.text.text = text;
  if (record.SunpouFlg & kFullWidthDigitsFlag) {
    dim.text.flags |= kFullWidthDigitsFlag;
    dim.text.text = SunpouGroupCode::RunText(dim.text.text, true);
  }
  if (!text.empty() || (record.SunpouFlg & kFullWidthDigitsFlag)) {
    const double midX = (dim.line.startX + dim.line.endX) * 0.5;
    const double midY = (dim.line.startY + dim.line.endY) * 0.5;
    dim.text.LayOutTextBox(1, midX, midY, record.MojiOffX, record.MojiOffY);
  }
}

/// Appends the dimension as one undo step (views shown from the cache);
/// `appendText` follows its text inside the step.
CDataSunpou* Append(CTORMELINDoc& doc, std::unique_ptr<CDataSunpou> dim, const std::string& appendText = {},
                    const CSunpouZokusei* record = nullptr) {
  CTORMELINDoc::EditScope edit(doc, ViewUpdate::ShowCached);
  auto* added = static_cast<CDataSunpou*>(doc.AddEntity(std::move(dim), 0.0, 0.0, 0.0));
  if (added && !appendText.empty() && record) {
    added->text.text += appendText;
    const double midX = (added->line.startX + added->line.endX) * 0.5;
    const double midY = (added->line.startY + added->line.endY) * 0.5;
    added->text.LayOutTextBox(1, midX, midY, record->MojiOffX, record->MojiOffY);
  }
  return added;
}

/// A wiring dimension of the record, not yet appended; with a circuit (1
/// to 254) its number goes into the first code only.
std::unique_ptr<CDataSunpou> MakeWiring(CTORMELINDoc& doc, const CSunpouZokusei& record, const CDataSen& line,
                                        const std::string& text, std::uint32_t circuit) {
  auto dim = std::make_unique<CDataSunpou>();
  dim->ConstructFromLine(line, doc, record, 1);
  if (circuit != 0)
    dim->text.curveNumber = SunpouGroupCode::WithCircuit(dim->text.curveNumber, static_cast<std::uint8_t>(circuit));
  FinishText(*dim, text, record);
  return dim;
}

/// One wiring dimension, one undo step each, with `count` after its text
/// for every circuit 1 to 254 flagged in the record; the last one, or null
/// when none was made.
CDataSunpou* BuildPerCircuit(MouseListener& command, CTORMELINDoc& doc, const CSunpouZokusei& record,
                             const CDataSen& line, const std::string& text, const std::string& count) {
  CDataSunpou* last = nullptr;
  for (std::uint32_t circuit = 1; circuit < CToolDlgSunpouHaisen::kSeveralCircuits; ++circuit) {
    if (record.MultKairoNo[circuit] != 1) continue;
    last = Append(doc, MakeWiring(doc, record, line, text, circuit), count, &record);
    command.RepaintFromCache();
  }
  return last;
}

/// What every attribute pick takes of any entity: its layer becomes the
/// write layer, its pen goes into `penTarget`; of a takeoff dimension also
/// the text template, `penTarget` := the line part and the text page's
/// settings.  Returns the dimension, or null for another entity.
CDataSunpou* TakePickedPen(ToolHost& tools, CTORMELINDoc& doc, CData& entity, CDataSen& penTarget) {
  MainFrameRecords& r = tools.Records();
  CToolDialogbar& pages = tools.Pages();
  doc.SetWriteLayer(entity.layerGroup & 0x0F, entity.layer & 0x0F);
  penTarget.penStyle = entity.penStyle;
  penTarget.penColour = entity.penColour;
  pages.Pen.SetWidth(entity.penWidth);
  pages.Brush.Refresh();
  auto* dim = dynamic_cast<CDataSunpou*>(&entity);
  if (!dim) return nullptr;
  r.TextTemplate.Assign(dim->text);
  penTarget.CopyAttributes(dim->line);
  pages.Moji.SetVertical(dim->text.flags & 0x20);
  pages.Moji.SetTextStyle(0, &dim->text);
  return dim;
}

/// The picked text part's kind, size and spacing.
void TakeTextSize(CSunpouZokusei& record, const CDataMoji& text) {
  record.MojiShu = text.textKind;
  record.Mojihaba = text.sizeX;
  record.Mojitaka = text.sizeY;
  record.Mojikankaku = text.spacing;
}

}  // namespace

CDataSunpou* MouseListener::AddSunpouFromLine(const CDataSen& line, const std::string& text) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!Canvas || !tools || !doc) return nullptr;
  const CSunpouZokusei record = tools->Records().PipeAttributes;
  auto dim = std::make_unique<CDataSunpou>();
  dim->ConstructFromLine(line, *doc, record, 0);
  FinishText(*dim, text, record);
  return Append(*doc, std::move(dim));
}

std::optional<std::string> MouseListener::CountAfterRun(const std::string& run, const std::string& typed) {
  std::optional<std::string> count = SunpouGroupCode::CountAfter(run, typed);
  if (!count) {
    StatusPrintf("<<＆の「%s」を%sに掛ける数として読めません>>", typed.c_str(), run.c_str());
    NoteRefusalShown();
  }
  return count;
}

CDataSunpou* MouseListener::AddDuctSunpouFromLine(const CDataSen& line, const std::string& text) {
  return AddDuctSunpouFromLine(line, text, false, false);
}

bool MouseListener::CanBuildDuctSunpou() {
  ToolHost* tools = View ? View->Tools() : nullptr;
  if (!Canvas || !tools || !ActiveDocument()) return false;
  // A size that gives no code is refused: the dimension would otherwise
  // carry the code of an earlier size.
  const CToolDlgSunpou_d& page = tools->Pages().Sunpou_d;
  const bool sized = page.FieldSize().has_value();
  if (!sized || page.Kind.SelectedText().empty()) {
    MessagePrintf("%s", SizeRefusal(!sized && page.SizeOffTheGrid()));
    return false;
  }
  return true;
}

CDataSunpou* MouseListener::AddDuctSunpouFromLine(const CDataSen& line, const std::string& text, bool linkNumber,
                                                  bool held) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!Canvas || !tools || !doc) return nullptr;
  if (!CanBuildDuctSunpou()) return nullptr;
  CToolDlgSunpou_d& page = tools->Pages().Sunpou_d;
  const std::optional<CToolDlgSunpou_d::Size> size = page.FieldSize();
  MainFrameRecords& r = tools->Records();
  r.DuctAttributes.SenHabaGroupNo = static_cast<std::int32_t>(size->code);
  r.DuctAttributes.MojiColorNo = r.DuctAttributes.MojiLinkColorNo = std::to_string(r.DuctAttributes.DuctColorNo);
  r.PenNumberTable.Insert(size->code, page.SizeName(), static_cast<std::uint16_t>(size->w10),
                          static_cast<std::uint16_t>(r.DuctAttributes.DuctColorNo), {});
  r.DuctLineTemplate().curveNumber = size->code;

  const CSunpouZokusei record = r.DuctAttributes;
  auto dim = std::make_unique<CDataSunpou>();
  dim->ConstructFromLine2(line, *doc, record);
  dim->points[0].curveNumber = static_cast<std::uint32_t>(page.Kind.SelectedData(0));
  FinishText(*dim, text, record);
  if (linkNumber) dim->curveNumber = SunpouGroupCode::NextLinkNumber(*doc);
  CDataSunpou* added = nullptr;
  if (held) {
    dim->ComputeExtent(doc->blocks, nullptr);
    added = static_cast<CDataSunpou*>(doc->AddEntityHeld(std::move(dim)));
  } else {
    added = Append(*doc, std::move(dim));
  }
  RepaintFromCache();
  return added;
}

int MouseListener::SetCodeBits(CDataSunpou* dimension, std::uint32_t circuit) {
  // A circuit beyond 8 bits would spill into the count and group fields.
  if (!dimension || (circuit & 0xFFFF) == 0 || circuit > 255) return 0;
  const std::uint32_t text = dimension->text.curveNumber;
  const std::uint32_t line = dimension->line.curveNumber;
  dimension->text.curveNumber = (text & ~0x0FF00000u) | (circuit << 20);
  dimension->line.curveNumber = (line & 0x000FFFFFu) | (text & 0xF0000000u) | (circuit << 20);
  return 1;
}

void MouseListener::PickAttributesToTools(CData* entity, bool reloadLists) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!entity || !Canvas || !tools || !doc) return;
  CToolDialogbar& pages = tools->Pages();
  MainFrameRecords& r = tools->Records();
  if (CDataSunpou* dim = TakePickedPen(*tools, *doc, *entity, r.PenTemplate())) {
    pages.Sunpou.SelectByCode(static_cast<int>(r.TextTemplate.curveNumber), r.PenTemplate().curveNumber);
    TakeTextSize(r.PipeAttributes, dim->text);
    if (reloadLists) {
      r.QuantityTextTemplate.Assign(dim->text);
      pages.Sunpou.ReloadLists();
    }
  }
  pages.Pen.Refresh();
  InvalidateView();
}

void MouseListener::PickSunpouAttributesToTools(CData* entity) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!entity || !Canvas || !tools || !doc) return;
  MainFrameRecords& r = tools->Records();
  if (CDataSunpou* dim = TakePickedPen(*tools, *doc, *entity, r.PenTemplate())) {
    TakeTextSize(r.WiringAttributes, dim->text);
    r.SetWiringTemplate(*dim);
    tools->Pages().SunpouHaisen.ReloadLists();
  }
  tools->Pages().Pen.Refresh();
  InvalidateView();
}

void MouseListener::PickDuctAttributesToTools(CData* entity, bool fitting) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!entity || !Canvas || !tools || !doc) return;
  MainFrameRecords& r = tools->Records();
  CToolDialogbar& pages = tools->Pages();
  if (CDataSunpou* dim = TakePickedPen(*tools, *doc, *entity, r.DuctLineTemplate())) {
    r.SetDuctTemplate(*dim);
    r.QuantityTextTemplate.Assign(dim->text);
    TakeTextSize(r.DuctAttributes, dim->text);
    DuctPageBase& page = fitting ? static_cast<DuctPageBase&>(pages.Sunpou_d_fuzoku)
                                 : static_cast<DuctPageBase&>(pages.Sunpou_d);
    page.SelectByCode(static_cast<int>(r.TextTemplate.curveNumber), r.DuctLineTemplate().curveNumber);
    page.SetFromSunpou();
  }
  pages.Pen.Refresh();
  InvalidateView();
}

void MouseListener::PickPropertiesToTools(CData* entity, bool left) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!entity || !Canvas || !tools || !doc) return;
  MainFrameRecords& r = tools->Records();
  CToolDialogbar& pages = tools->Pages();
  CDataSen& pen = r.PenTemplate();
  pen.CopyAttributes(*entity);
  const CDataMoji* text = nullptr;
  if (CDataSunpou* dim = TakePickedPen(*tools, *doc, *entity, pen)) {
    pages.Sunpou.SelectByCode(static_cast<int>(r.TextTemplate.curveNumber), pen.curveNumber);
    r.PipeAttributes.MojiShu = dim->text.textKind;
    text = &dim->text;
  } else if (auto* moji = dynamic_cast<CDataMoji*>(entity)) {
    r.TextTemplate.Assign(*moji);
    pages.Moji.SetVertical(moji->flags & 0x20);
    pages.Moji.SetTextStyle(static_cast<int>(moji->textKind), moji);
    text = moji;
  } else if (auto* solid = dynamic_cast<CDataSolid*>(entity); solid && left) {
    // The top byte of a solid's colour is its alpha; the palette has none.
    const int colour = Canvas->Palette().FindColor(solid->rgb & 0x00FFFFFFu);
    if (colour > 0) pages.Pen.SetColor(colour);
  }
  // Cut to three decimals, once the noise of a moved or turned text's
  // corners is gone (90 degrees may be held as 89.99999999999999).
  if (text) {
    const double angle = std::trunc(RoundHalfUpDecimals(text->angle, 9) * 1000.0) / 1000.0;
    pages.Moji.SetAngleText(FormatDoubleG(angle));
  }
  // A picked entity of the selection would make every new one selected.
  pen.selected = 0;
  r.TextTemplate.selected = 0;
  pages.Pen.Refresh();
  InvalidateView();
}

CDataSunpou* MouseListener::AddWiringSunpouFromLine(const CDataSen& line, const std::string& text) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!Canvas || !tools || !doc) return nullptr;
  CToolDlgSunpouHaisen& page = tools->Pages().SunpouHaisen;
  page.PackCodes();
  const CSunpouZokusei record = tools->Records().WiringAttributes;
  // The count is read against the run's text before anything is built; a
  // circuit number changes the codes only, so every circuit's text is this.
  std::unique_ptr<CDataSunpou> dim = MakeWiring(*doc, record, line, text, 0);
  const std::optional<std::string> count = CountAfterRun(dim->text.text, page.Count.Text());
  if (!count) return nullptr;
  // The dimension carries the number just packed; the next one the one after.
  page.AdvanceBasePoint();
  if (record.MultKairoNo[CToolDlgSunpouHaisen::kSeveralCircuits] == 1)
    return BuildPerCircuit(*this, *doc, tools->Records().WiringAttributes, line, text, *count);
  CDataSunpou* added = Append(*doc, std::move(dim), *count, &record);
  RepaintFromCache();
  return added;
}

CDataSunpou* MouseListener::AddWiringSunpouPerCircuit(const CDataSen& line, const std::string& text) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!Canvas || !tools || !doc) return nullptr;
  const CSunpouZokusei record = tools->Records().WiringAttributes;
  const std::optional<std::string> count =
      CountAfterRun(MakeWiring(*doc, record, line, text, 0)->text.text, tools->Pages().SunpouHaisen.Count.Text());
  if (!count) return nullptr;
  return BuildPerCircuit(*this, *doc, record, line, text, *count);
}
