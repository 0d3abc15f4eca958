// Picks, corners, layout and the code-page check of the text commands.
#include "commands/TextCommandSupport.h"

#include <cmath>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Rounding.h"
#include "geometry/util/Messages.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "model/HitList.h"
#include "platform/Cp932.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace textcommand {

// Finds a text under the cursor, measures its box, lays it out and exchanges it with the text
// page. PickText divides its pixel tolerance by the canvas scale, so 4 pixels at a scale of 2
// reach 2 drawing units. For a dimension it returns a pointer to the text inside it, which is
// valid only as long as that dimension exists.
PickedText PickText(CTORMELINDoc& doc, const TDPrnCanvas2d& canvas, GeoPoint2 at, bool backwards) {
  const double scale = std::fabs(canvas.ScaleY());
  if (!(scale > 1e-6)) return {};
  CHitList hits;
  doc.CollectHitsAtPoint(0, hits, at.x, at.y, kPickPixels / scale, backwards);
  for (CData* hit : hits) {
    if (auto* text = dynamic_cast<CDataMoji*>(hit)) return {text, hit, nullptr};
    if (auto* dimension = dynamic_cast<CDataSunpou*>(hit)) return {&dimension->text, hit, dimension};
  }
  return {};
}

std::array<GeoPoint2, 4> TextCorners(const CDataMoji& text) {
  // The layout runs on a copy, so asking for the corners leaves the drawing's text unchanged.
  CDataMoji box = text;
  box.LayOutTextBox(0, text.startX, text.startY, 0.0, 0.0);
  return {box.corners[0], box.corners[1], box.corners[2], box.corners[3]};
}

void LayOut(CDataMoji& text, const CTORMELINDoc& doc, std::string newText, int baseCode, GeoPoint2 at,
            bool withShifts) {
  // The shifts apply only when both the caller and the drawing ask for them.
  const bool shifts = withShifts && doc.BaseOffsetFlag != 0;
  text.SetText(std::move(newText), baseCode, shifts, doc.BaseOffsetX, doc.BaseOffsetY, at.x, at.y);
}

void TakeOverPickedText(ToolHost& tools, const CDataMoji& text) {
  tools.Records().TextTemplate.Assign(text);
  CToolDlgMoji& page = tools.Pages().Moji;
  page.SetVertical(text.flags & 0x20);
  // 12.34567 becomes 12345.67, rounds to 12346 and is shown as 12.346.
  page.SetAngleText(FormatString("%g", RoundHalfUpDecimals(text.angle * 1000.0, 0) / 1000.0));
  page.SetText(text.text);
}

void FinishPageText(ToolHost& tools, const std::string& text) {
  CToolDlgMoji& page = tools.Pages().Moji;
  page.AddToHistory(text);
  page.SetText("");
}

bool RefuseUnwritable(const std::string& text) {
  const std::string missing = Cp932MissingCharacters(text);
  // False lets the caller go on writing; true means the user has already seen the message.
  if (missing.empty()) return false;
  MessagePrintf("図面に保存できない文字があるため、書き込みません。\n%s", missing.c_str());
  return true;
}

}  // namespace textcommand
