/*
 * Edits layer or group states in a caller-owned snapshot, and separately gathers the entities'
 * pens into a tree. LayerListModel reaches the snapshot through StateRef and ProtectRef, which
 * choose the group or layer arrays, so Click, MakeWrite and the cell texts work the same in both
 * views. Entity counts are taken once in the constructor and do not follow later changes to the
 * drawing. BuildPenTree reads the drawing directly and shares nothing with the model.
 */
#include "document/LayerLists.h"

#include "geometry/util/TextHelpers.h"
#include "model/CData.h"
#include "model/CJwwDoc.h"

namespace {

// Steps 0 → 1 → 2 → 0. Codes above 2 also go to 0, so a click never produces the write state 3.
std::uint32_t Next(std::uint32_t code) { return code >= 2 ? 0 : code + 1; }

}  // namespace

std::string LayerStateText(std::uint32_t state) {
  switch (state) {
    case 0: return "非表示";
    case 1: return "表示のみ";
    case 2: return "編集可能";
    case 3: return "【書込】";
    default: return "";
  }
}

std::string LayerProtectText(std::uint32_t protect) {
  switch (protect) {
    case 0: return "無指定";
    case 1: return "変更可能";
    case 2: return "－固定－";
    default: return "";
  }
}

LayerListModel::LayerListModel(LayerStateSnapshot& snapshot, const CJwwDoc& doc, bool groups)
    : snapshot_(snapshot), groups_(groups) {
  const LayerEntityCounts counts = doc.CountEntitiesPerLayer();
  // In the layer view the counts belong to the group that is the write group now; the mask keeps
  // the index within the 16 groups.
  const std::size_t group = snapshot.writeGroup & 0x0F;
  for (std::size_t i = 0; i < kRows; ++i) counts_[i] = groups ? counts.group[i] : counts.layer[group][i];
}

std::array<std::string, 4> LayerListModel::Headings() const {
  if (groups_) return {"ｸﾞﾙｰﾌﾟ名", "表示状態", "ｸﾞﾙｰﾌﾟ状態", "ﾃﾞｰﾀ数"};
  return {"ﾚｲﾔ名", "編集状態", "ﾌﾟﾛﾃｸﾄ状態", "ﾃﾞｰﾀ数"};
}

// The snapshot keeps the layers of all groups in one flat array, 16 per group: row 5 of write
// group 2 is 16 * 2 + 5 = 37.
std::size_t LayerListModel::LayerIndex(int row) const {
  return 16 * (snapshot_.writeGroup & 0x0F) + static_cast<std::size_t>(row & 0x0F);
}

std::uint32_t& LayerListModel::StateRef(int row) {
  return groups_ ? snapshot_.groupState[static_cast<std::size_t>(row & 0x0F)] : snapshot_.layerState[LayerIndex(row)];
}

std::uint32_t& LayerListModel::ProtectRef(int row) {
  return groups_ ? snapshot_.groupProtect[static_cast<std::size_t>(row & 0x0F)]
                 : snapshot_.layerProtect[LayerIndex(row)];
}

std::string LayerListModel::Name(int row) const {
  return groups_ ? snapshot_.groupName[static_cast<std::size_t>(row & 0x0F)] : snapshot_.layerName[LayerIndex(row)];
}

// The cast lets the const getter share StateRef's choice of array; the value is only read and
// returned as a copy.
std::uint32_t LayerListModel::State(int row) const { return const_cast<LayerListModel*>(this)->StateRef(row); }

std::uint32_t LayerListModel::Protect(int row) const { return const_cast<LayerListModel*>(this)->ProtectRef(row); }

std::string LayerListModel::Text(int row, int column) const {
  switch (column) {
    case kName: return ShownName(Name(row));
    case kState: return LayerStateText(State(row));
    case kProtect: return LayerProtectText(Protect(row));
    case kCount: return std::to_string(Count(row));
    default: return "";
  }
}

bool LayerListModel::Click(int row, int column) {
  if (row < 0 || row >= kRows) return false;
  std::uint32_t& state = StateRef(row);
  std::uint32_t& protect = ProtectRef(row);
  // The row in state 3 refuses both kinds of click, so the write row can be neither hidden nor
  // protected from here.
  if (state == 3) return false;
  // Protection is handled before the fixed test below, so that a fixed row can still be released
  // by clicking this column.
  if (column == kProtect) {
    protect = Next(protect);
    return true;
  }
  if (column == kState && protect != 2) {
    state = Next(state);
    return true;
  }
  return false;
}

bool LayerListModel::MakeWrite(int row) {
  if (row < 0 || row >= kRows || Protect(row) != 0) return false;
  // The copy is compared at the end, because the steps below also run for a row that is already
  // the write row; that case ends with equal snapshots and returns false.
  const LayerStateSnapshot before = snapshot_;
  const auto r = static_cast<std::uint32_t>(row);
  if (groups_) {
    snapshot_.writeGroup = r;
    for (std::uint32_t& state : snapshot_.groupState)
      if (state == 3) state = 2;
  } else {
    const std::uint32_t group = snapshot_.writeGroup & 0x0F;
    // Stored as the flat layer number, not the row: row 5 of group 2 gives 37.
    snapshot_.groupWriteLayer[group] = 16 * group + r;
    for (std::size_t l = 0; l < 16; ++l)
      if (snapshot_.layerState[16 * group + l] == 3) snapshot_.layerState[16 * group + l] = 2;
  }
  // Set after the loops, which lower each 3 in the group list or in this group's layers to 2. One
  // row is then left in state 3, even when it was this row that held it before.
  StateRef(row) = 3;
  return !(snapshot_ == before);
}

void LayerListModel::SetName(int row, const std::string& name) {
  if (row < 0 || row >= kRows) return;
  (groups_ ? snapshot_.groupName[static_cast<std::size_t>(row)] : snapshot_.layerName[LayerIndex(row)]) = name;
}

std::array<PenTreeGroup, 16> BuildPenTree(const CJwwDoc& doc) {
  std::array<PenTreeGroup, 16> tree;
  for (std::size_t g = 0; g < 16; ++g) {
    // Names are filled in before the entities are read, so groups and layers without entities also
    // have their rows.
    tree[g].name = doc.GroupName[g];
    for (std::size_t l = 0; l < 16; ++l) tree[g].layers[l].name = doc.LayerName[g][l];
  }
  for (const auto& entity : doc.entities) {
    // Numbers of 16 or more would index past the arrays; such entities appear neither in the tree
    // nor in the group counts.
    if (entity->layerGroup >= 16 || entity->layer >= 16) continue;
    PenTreeGroup& group = tree[entity->layerGroup];
    ++group.count;
    group.layers[entity->layer].entities.push_back({entity->penStyle, entity->penColour, entity->penWidth});
  }
  return tree;
}
