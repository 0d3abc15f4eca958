/*
 * Picks an entity for the quantity tools. The right button goes through the general attribute
 * pick, while the left reads a quantity text, splits it and writes name and size to the page that
 * belongs to `ReturnCommand`.
 */
#include "takeoff/CommandGetSunpouKosuuProperty.h"

#include <string>

#include "geometry/util/Messages.h"
#include "model/CDataMoji.h"
#include "model/QuantityText.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/CommandCatalogue.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"

CommandGetSunpouKosuuProperty::CommandGetSunpouKosuuProperty(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffPickCommand(view, canvas, kKind) {}

void CommandGetSunpouKosuuProperty::Pick(bool left, unsigned flags, int x, int y) {
  if (!left) {
    PickAttributesToTools(PickFirstHit(flags, x, y, 1));
    return;
  }
  auto* text = dynamic_cast<CDataMoji*>(PickFirstHit(flags, x, y, 1));
  if (!text || !IsQuantityTextFlags(text->flags)) return;
  // Reported before the checks below, so the message also appears when no page is filled
  // afterwards.
  StatusPrintf("文字[%s]を取得しました", text->text.c_str());
  // Name, size and calculation joined by "－", read as the quantity bar
  // reads them; a text without a dash gives the page nothing.
  if (text->text.find("－") == std::string::npos || !ReturnCommand || !ReturnCommand->CatalogueEntry()) return;
  const QuantityTextParts parts = SplitQuantityText(text->text);
  CToolDialogbar& pages = View->Tools()->Pages();
  QuantityPageBase* page = nullptr;
  // The command to return to decides the page: the two count kinds have one each, the five area
  // kinds share one, and any other kind leaves the pages alone.
  switch (ReturnCommand->CatalogueEntry()->kind) {
    case CommandKind::AddKosuu:
      page = &pages.Kosuu;
      break;
    case CommandKind::AddKosuu2:
      page = &pages.Kosuu2;
      break;
    case CommandKind::AddMensekiLine:
    case CommandKind::AddSunpouMenseki1:
    case CommandKind::AddSunpouMenseki2:
    case CommandKind::AddSunpouEn:
    case CommandKind::AddSunpouPolygon:
      page = &pages.SunpouMenseki;
      break;
    default:
      return;
  }
  page->SetName(parts.name);
  page->FillSpecs(parts.name);
  // Set last, after `FillSpecs` has run for the name, so that the picked size is what the page is
  // given in the end.
  page->SetSpec(parts.size);
}
