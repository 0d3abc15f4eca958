// Retyping the string of a picked text.
#include "commands/CommandEditText.h"

#include <cmath>

#include "commands/TextCommandSupport.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "model/HitList.h"
#include "shell/protocol/EscapeHandling.h"
#include "shell/protocol/ViewHost.h"

namespace {
/// The flag word of a dimension's text.
constexpr std::uint16_t kDimensionTextFlags = 16;
}  // namespace

CommandEditText::CommandEditText(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditText::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}

void CommandEditText::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  // This check is what allows EditTextAt to use the document, the canvas and the view without
  // testing them again.
  if (ReleaseBelongsToDrag() || !Canvas || !View || !ActiveDocument()) return;
  EditTextAt(x, y);
  InvalidateView();
  LastBand = ClientPoint{x, y};
}

void CommandEditText::EditTextAt(int x, int y) {
  CTORMELINDoc& doc = *ActiveDocument();
  // The absolute value is used because the scale may be negative when the y axis is flipped. It
  // divides the pick distance below, so a value near zero, or one that is not a number, ends the
  // edit.
  const double scale = std::fabs(Canvas->ScaleY());
  if (!(scale > 1e-6)) return;
  double wx = x, wy = y;
  Canvas->DeviceToWorld(wx, wy);
  // The first text hit on an editable, unprotected layer.
  CHitList hits;
  // The pick distance is given in pixels and divided by the scale, so it stays the same on screen
  // at any zoom; 6 pixels at a scale of 2 would be 3 drawing units.
  doc.CollectHitsAtPoint(0, hits, wx, wy, textcommand::kPickPixels / scale, false);
  CDataMoji* text = nullptr;
  // Hits of other kinds are passed over. If none is a text, the last cast leaves the pointer null.
  for (CData* hit : hits)
    if ((text = dynamic_cast<CDataMoji*>(hit)) != nullptr) break;
  if (!text) return;
  if (text->flags == kDimensionTextFlags && !View->AskYesNo("寸法文字ですが編集しますか？")) return;
  const std::optional<std::string> typed = View->AskText("編集", text->text, x, y);
  if (!typed || textcommand::RefuseUnwritable(*typed)) return;
  // Taken before LayOut, which gives the text its new string and position. A base line from (0, 0)
  // to (10, 0) gives (5, 0).
  const GeoPoint2 middle{(text->startX + text->endX) * 0.5, (text->startY + text->endY) * 0.5};
  // Opened only after every question has been answered, so a cancelled or refused edit starts no
  // change.
  CTORMELINDoc::EditScope edit(doc, ViewUpdate::ShowCached);
  textcommand::LayOut(*text, doc, *typed, 1, middle, true);
  edit.MarkChanged();
}
