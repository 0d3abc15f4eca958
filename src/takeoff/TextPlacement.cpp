/*
 * Keeps track of one item whose text still waits for its place, and finishes it either where it
 * stands or at a clicked point. The item is looked up through its handle at each use, and
 * isDimension_ tells which entity type to look for. Both endings clear the handle before they
 * commit, so a later Finish finds nothing and makes no second undo step.
 */
#include "takeoff/TextPlacement.h"

#include <memory>

#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"

// --- the held item ---------------------------------------------------------------------------

void PendingTakeoffText::HoldDimension(const CTORMELINDoc& doc, const CDataSunpou& dimension) {
  isDimension_ = true;
  held_.Hold(doc, dimension);
}

void PendingTakeoffText::HoldText(const CTORMELINDoc& doc, const CDataMoji& text) {
  isDimension_ = false;
  held_.Hold(doc, text);
}

CDataSunpou* PendingTakeoffText::Dimension(CTORMELINDoc* doc) {
  if (!isDimension_) return nullptr;
  return held_.Find<CDataSunpou>(doc);
}

CDataMoji* PendingTakeoffText::Text(CTORMELINDoc* doc) {
  if (isDimension_) {
    CDataSunpou* dimension = held_.Find<CDataSunpou>(doc);
    // The pointer leads into the dimension, so it is good only as long as that entity exists.
    return dimension ? &dimension->text : nullptr;
  }
  return held_.Find<CDataMoji>(doc);
}

bool PendingTakeoffText::Finish(CTORMELINDoc* doc, ViewUpdate hint) {
  if (!held_.Find(doc)) return false;
  held_.Clear();
  doc->CommitHeldEdit(hint);
  return true;
}

// --- the placement ----------------------------------------------------------------------------

bool PlaceSunpouText(CTORMELINDoc& doc, PendingTakeoffText& pending, GeoPoint2 point, GeoPoint2 start, GeoPoint2 end,
                     bool spaceDown, const TextPlacementRules& rules) {
  CDataSunpou* dim = pending.Dimension(&doc);
  CDataMoji* text = pending.Text(&doc);
  // With needsDimension off, a held quantity text gets through here with dim null, which is why
  // dim is tested again below.
  if (!text || (rules.needsDimension && !dim)) return false;

  CTORMELINDoc::EditScope edit(doc, rules.update);
  text->SetText(text->text, 0, doc.BaseOffsetFlag != 0, doc.BaseOffsetX, doc.BaseOffsetY, point.x, point.y);
  if (dim) dim->ComputeExtent(doc.blocks, nullptr);
  edit.MarkChanged();

  if (!(rules.spaceMovesTextOnly && spaceDown)) {
    // Without a dimension the text's own number is used, whatever the rule says. Number and
    // corners are copied before anything is added, and the corners are read after SetText so that
    // they belong to the new place.
    const std::uint32_t number = rules.companionsTakeDimensionNumber && dim ? dim->curveNumber : text->curveNumber;
    const GeoPoint2 middle{(start.x + end.x) * 0.5, (start.y + end.y) * 0.5};
    const GeoPoint2 first = text->corners[0];
    const GeoPoint2 fourth = text->corners[3];
    const auto add = [&doc, number](std::unique_ptr<CData> entity) {
      if (CData* added = doc.AddEntityWithCurrentPen(std::move(entity), 0.0, 0.0, 0.0)) {
        // These values replace what the current pen gave the new entity.
        added->curveNumber = number;
        added->penStyle = 1;
        added->penColour = 1;
      }
    };
    add(std::make_unique<CDataEnko>(middle.x, middle.y, rules.dotRadius));
    add(std::make_unique<CDataSen>(middle.x, middle.y, first.x, first.y));
    add(std::make_unique<CDataSen>(first.x, first.y, fourth.x, fourth.y));
  }
  pending.Clear();
  edit.Commit();
  return true;
}
