#include "takeoff/TextPlacement.h"

#include <memory>

#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"

// --- the held item ---------------------------------------------------------------------------

PendingTakeoffText::Print PendingTakeoffText::PrintOf(const CData& entity) {
  Print p;
  p.curveNumber = entity.curveNumber;
  p.flags = entity.flags;
  if (const auto* dim = dynamic_cast<const CDataSunpou*>(&entity)) {
    p.isDimension = true;
    p.a = dim->line.startX;
    p.b = dim->line.startY;
    p.c = dim->line.endX;
    p.d = dim->line.endY;
  } else if (const auto* text = dynamic_cast<const CDataMoji*>(&entity)) {
    // The text itself may be moved or edited while it waits.
    p.textKind = text->textKind;
    p.a = text->sizeX;
    p.b = text->sizeY;
    p.c = text->angle;
  }
  return p;
}

void PendingTakeoffText::Hold(const CTORMELINDoc& doc, const CData& entity) {
  held_ = false;
  for (std::size_t i = doc.entities.size(); i-- > 0;) {
    if (doc.entities[i].get() != &entity) continue;
    held_ = true;
    index_ = i;
    address_ = reinterpret_cast<std::uintptr_t>(&entity);
    print_ = PrintOf(entity);
    return;
  }
}

void PendingTakeoffText::HoldDimension(const CTORMELINDoc& doc, const CDataSunpou& dimension) { Hold(doc, dimension); }

void PendingTakeoffText::HoldText(const CTORMELINDoc& doc, const CDataMoji& text) { Hold(doc, text); }

CData* PendingTakeoffText::Find(CTORMELINDoc* doc) {
  if (!held_) return nullptr;
  if (doc) {
    const auto matches = [this](const std::unique_ptr<CData>& e) {
      return reinterpret_cast<std::uintptr_t>(e.get()) == address_ && PrintOf(*e) == print_;
    };
    // Where it was appended, unless entities before it went or the order
    // changed.
    if (index_ < doc->entities.size() && matches(doc->entities[index_])) return doc->entities[index_].get();
    for (std::size_t i = doc->entities.size(); i-- > 0;) {
      if (!matches(doc->entities[i])) continue;
      index_ = i;
      return doc->entities[i].get();
    }
  }
  held_ = false;
  return nullptr;
}

CDataSunpou* PendingTakeoffText::Dimension(CTORMELINDoc* doc) {
  if (held_ && !print_.isDimension) return nullptr;
  return static_cast<CDataSunpou*>(Find(doc));
}

CDataMoji* PendingTakeoffText::Text(CTORMELINDoc* doc) {
  CData* found = Find(doc);
  if (!found) return nullptr;
  if (print_.isDimension) return &static_cast<CDataSunpou*>(found)->text;
  return static_cast<CDataMoji*>(found);
}

bool PendingTakeoffText::Finish(CTORMELINDoc* doc, ViewUpdate hint) {
  if (!Find(doc)) return false;
  held_ = false;
  doc->CommitHeldEdit(hint);
  return true;
}

// --- the placement ----------------------------------------------------------------------------

bool PlaceSunpouText(CTORMELINDoc& doc, PendingTakeoffText& pending, GeoPoint2 point, GeoPoint2 start, GeoPoint2 end,
                     bool spaceDown, const TextPlacementRules& rules) {
  CDataSunpou* dim = pending.Dimension(&doc);
  CDataMoji* text = pending.Text(&doc);
  if (!text || (rules.needsDimension && !dim)) return false;

  CTORMELINDoc::EditScope edit(doc, rules.update);
  text->SetText(text->text, 0, doc.BaseOffsetFlag != 0, doc.BaseOffsetX, doc.BaseOffsetY, point.x, point.y);
  if (dim) dim->ComputeExtent(doc.blocks, nullptr);
  edit.MarkChanged();

  if (!(rules.spaceMovesTextOnly && spaceDown)) {
    const std::uint32_t number = rules.companionsTakeDimensionNumber && dim ? dim->curveNumber : text->curveNumber;
    const GeoPoint2 middle{(start.x + end.x) * 0.5, (start.y + end.y) * 0.5};
    const GeoPoint2 first = text->corners[0];
    const GeoPoint2 fourth = text->corners[3];
    const auto add = [&doc, number](std::unique_ptr<CData> entity) {
      if (CData* added = doc.AddEntityWithCurrentPen(std::move(entity), 0.0, 0.0, 0.0)) {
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
