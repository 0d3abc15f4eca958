// Takeoff attribute pastes, pen copies, re-measuring, conversion of lines
// and quantity texts, selection by kind and the entity counts.

#include <string>
#include <typeinfo>
#include <vector>

#include "geometry/util/TextHelpers.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CJwwDoc.h"
#include "model/PickLayerRules.h"
#include "model/QuantityText.h"

namespace {

// Calls op on each selected entity in list order and adds up what it returns. Layer rules are not
// consulted, unlike in the two helpers below. op may change the entities, but must not add to or
// remove from the list, which would break the running loop.
template <class Op>
int SumOverSelected(const EntityList& entities, Op op) {
  int sum = 0;
  for (const auto& entity : entities)
    if (entity->selected) sum += op(*entity);
  return sum;
}

// Narrower than SumOverSelected: a selected entity that the pick rules refuse is passed over and
// adds nothing.
template <class Op>
int SumOverSelectedPickable(const CJwwDoc& doc, Op op) {
  int sum = 0;
  for (const auto& entity : doc.entities)
    if (entity->selected && pickrules::IsPickable(doc, *entity)) sum += op(*entity);
  return sum;
}

/// Every entity on an editable, unprotected layer, selected or not.
template <class Op>
int SumOverPickable(const CJwwDoc& doc, Op op) {
  int sum = 0;
  for (const auto& entity : doc.entities)
    if (pickrules::IsPickable(doc, *entity)) sum += op(*entity);
  return sum;
}

// Compares the exact dynamic type, so an object of a class derived from T does not match, as it
// would with dynamic_cast.
template <class T>
bool Is(const CData& entity) {
  return typeid(entity) == typeid(T);
}

}  // namespace

// Selection plays no part here: every entity the editable rule admits is asked, and the result
// adds up what each one reports.
int CJwwDoc::ApplyCodePens(const CPenNameWidthNoKikai& penTable) {
  int sum = 0;
  for (const auto& entity : entities)
    if (pickrules::IsEditable(*this, *entity)) sum += entity->ApplyCodePens(penTable, blocks);
  return sum;
}

// Each selected entity counts as 1 whether or not its pen really changed, so the result is the
// number selected.
int CJwwDoc::CopyPenAttributes(int flagBits, const CData& source) {
  return SumOverSelected(entities, [&](CData& e) {
    e.CopyPenAttributes(flagBits, source, blocks);
    return 1;
  });
}

int CJwwDoc::CopyPenAttributesAlt(int flagBits, const CData& source) {
  return SumOverSelected(entities, [&](CData& e) {
    e.CopyPenAttributesAlt(flagBits, source, blocks);
    return 1;
  });
}

// Unlike the pen copies, this adds up what each entity returns, so the result need not equal the
// number selected.
int CJwwDoc::PasteDimensionAttributes(const CSunpouZokusei& record, int mode) {
  return SumOverSelected(entities, [&](CData& e) { return e.PasteDimensionAttributes(*this, record, mode, blocks); });
}

int CJwwDoc::PasteDimensionAttributesMode(const CSunpouZokusei& record, const std::string& name, int mode) {
  return SumOverSelected(entities,
                         [&](CData& e) { return e.PasteDimensionAttributesMode(*this, record, name, mode, blocks); });
}

int CJwwDoc::PasteDimensionTexts(const CSunpouZokusei& record, int mode, const TakeoffPenTables* tables) {
  return SumOverSelected(entities,
                         [&](CData& e) { return e.PasteDimensionText(*this, record, mode, tables, blocks); });
}

// Gives each selected text the template's name and size but keeps its own calculation. Selected
// entities of other kinds are left alone and not counted.
int CJwwDoc::ConvertDimensionTexts(const CDataMoji& quantityTemplate) {
  // The template's name and size, and each text's own calculation, read
  // as the quantity bar reads them: a dash of the size or of the count
  // stays where it belongs.  An empty text has neither.
  std::string name, size;
  if (!quantityTemplate.text.empty()) {
    // Name and size are held apart from the template, so if it is itself among the selected texts,
    // rewriting it does not alter what later texts receive.
    QuantityTextParts parts = SplitQuantityText(quantityTemplate.text);
    name = std::move(parts.name);
    size = std::move(parts.size);
  }
  return SumOverSelected(entities, [&](CData& e) {
    if (!Is<CDataMoji>(e)) return 0;
    auto& text = static_cast<CDataMoji&>(e);
    // Has to be read before text.text is overwritten below, because the calculation comes from the
    // old wording.
    const std::string value = text.text.empty() ? std::string() : SplitQuantityText(text.text).calculation;
    text.curveNumber = quantityTemplate.curveNumber;
    text.textKind = quantityTemplate.textKind;
    text.text = PastedQuantityText(name, size, value);
    // The box follows the new length from the same first corner.
    text.ComputeExtent(blocks, nullptr);
    return 1;
  });
}

// The new entities go to results, which must not be this document's own list, since that is being
// walked. The sum is dropped and the size of results returned, so anything already in it counts
// too: 2 on entry and 3 added give 5.
int CJwwDoc::ConvertLinesToDimensions(EntityList& results, const CSunpouZokusei& record) {
  SumOverSelectedPickable(*this, [&](CData& e) { return e.ConvertLineToDimension(results, *this, record); });
  return static_cast<int>(results.size());
}

// Walks and counts as ConvertLinesToDimensions does; only the conversion called on each entity
// differs.
int CJwwDoc::ConvertLinesToDimensionsAlt(EntityList& results, const CSunpouZokusei& record) {
  SumOverSelectedPickable(*this, [&](CData& e) { return e.ConvertLineToDimensionAlt(results, *this, record); });
  return static_cast<int>(results.size());
}

int CJwwDoc::ConvertLinesToDimensionsMode1(EntityList& results, const CSunpouZokusei& record) {
  SumOverSelectedPickable(*this, [&](CData& e) { return e.ConvertLineToDimensionMode1(results, *this, record); });
  return static_cast<int>(results.size());
}

// Works on all pickable entities, so the user's selection neither limits this nor the two variants
// below.
int CJwwDoc::ReapplyDimensionAttributes(const CSunpouZokusei& record, const TakeoffPenTables* tables) {
  return SumOverPickable(*this, [&](CData& e) { return e.ReapplyDimensionAttributes(*this, record, tables); });
}

int CJwwDoc::ReapplyDimensionAttributesAlt(const CSunpouZokusei& record, const TakeoffPenTables* tables) {
  return SumOverPickable(*this, [&](CData& e) { return e.ReapplyDimensionAttributesAlt(*this, record, tables); });
}

int CJwwDoc::ReapplyDimensionAttributesMode1(const CSunpouZokusei& record, const TakeoffPenTables* tables) {
  return SumOverPickable(*this, [&](CData& e) { return e.ReapplyDimensionAttributesMode1(*this, record, tables); });
}

// Narrows the present selection: it only deselects, and returns how many entities it dropped. The
// kinds are alternatives, while the group and layer switches must hold as well. With lines, arcs
// and writeGroup set, a selected line in the write group stays, and one in another group is
// dropped.
int CJwwDoc::SelectByKind(const KindSelection& kinds) {
  const bool anyKind = kinds.lines || kinds.arcs || kinds.points || kinds.solids || kinds.dimensions || kinds.texts;
  // With no switch set every entity would pass, so nothing needs to be visited.
  if (!anyKind && !kinds.writeGroup && !kinds.writeLayer) return 0;
  const int writeGroup = WriteGroup & 0x0F;
  return SumOverSelected(entities, [&](CData& e) {
    // The mask keeps the group within 0 to 15, as it also indexes GroupWriteLayer below.
    const int group = e.layerGroup & 0x0F;
    const bool ofKind = !anyKind || (kinds.lines && Is<CDataSen>(e)) || (kinds.arcs && Is<CDataEnko>(e)) ||
                        (kinds.points && Is<CDataTen>(e)) || (kinds.solids && Is<CDataSolid>(e)) ||
                        (kinds.dimensions && Is<CDataSunpou>(e)) || (kinds.texts && Is<CDataMoji>(e));
    const bool inGroup = !kinds.writeGroup || group == writeGroup;
    // The layer is compared with the write layer of the entity's own group, not of the write
    // group: an entity in group 3 is checked against GroupWriteLayer[3]. Set alone, writeLayer can
    // therefore keep entities in several groups.
    const bool onLayer =
        !kinds.writeLayer || (e.layer & 0x0F) == static_cast<int>(GroupWriteLayer[static_cast<std::size_t>(group)] & 0x0F);
    if (ofKind && inGroup && onLayer) return 0;
    e.SetSelected(0);
    return 1;
  });
}

// Counts every entity whatever its selection or layer state.
LayerEntityCounts CJwwDoc::CountEntitiesPerLayer() const {
  LayerEntityCounts counts;
  for (const auto& entity : entities) {
    // Numbers of 16 and above are skipped, not masked as in SelectByKind. Skipping before both
    // increments keeps each group's count in step with those of its layers.
    if (entity->layerGroup >= 16 || entity->layer >= 16) continue;
    ++counts.layer[entity->layerGroup][entity->layer];
    ++counts.group[entity->layerGroup];
  }
  return counts;
}
