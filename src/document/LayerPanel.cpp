/*
 * Runs the layer panel's actions directly on the drawing. Each cell number is a group, or a layer
 * of the current write group; StateRef and ProtectRef make that choice for the labels and clicks.
 * The click and drag methods return a PanelResult that tells the window how much to redraw or
 * whether to close. The scale functions at the end work without the model and check a new scale
 * completely before they store it or move entities.
 */
#include "document/LayerPanel.h"

#include <algorithm>
#include <cmath>

#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/TextHelpers.h"
#include "model/BlockNumbers.h"
#include "model/CJwwDoc.h"
#include "model/GroupScales.h"
#include "model/PickIndex.h"

namespace {

// Wraps a number into 0 to 15 so that it can index the arrays: 17 becomes 1. The methods that
// change the drawing reject such numbers with ValidCell first, so a wrong cell is not silently
// mapped to another.
std::size_t Cell(int k) { return static_cast<std::size_t>(k) & 0x0F; }

bool ValidCell(int k) { return k >= 0 && k < LayerPanelModel::kCells; }

/// The farthest from the origin that a drawing coordinate may be scaled:
/// a distance squares the difference of two coordinates and adds two such
/// squares, which stays a finite number below sqrt(DBL_MAX / 8), 4.7e153.
constexpr double kMaxScaledCoordinate = 1e150;

/// Whether every entity of group g, scaled about the origin by `factor`,
/// keeps its coordinates within kMaxScaledCoordinate.  A factor of 1 or
/// less moves nothing farther out; an entity that already has a coordinate
/// that is no finite number gets no worse.
bool GroupScalesBy(const CJwwDoc& doc, std::size_t g, double factor) {
  // Refuses zero, subnormal, infinite and NaN factors, which also makes the division below
  // meaningful.
  if (!std::isnormal(factor)) return false;
  if (factor <= 1.0) return true;
  // The limit is divided instead of multiplying each coordinate, so the test itself cannot
  // overflow: with a factor of 100, coordinates up to 1e148 pass.
  const double reach = kMaxScaledCoordinate / factor;
  const BlockLookupScope lookup(doc.blocks);
  for (const auto& e : doc.entities) {
    if (e->layerGroup != g) continue;
    const EntityReach where = ReachOf(*e, doc.blocks);
    // Entities without a box as their reach have no extent to test and do not block the change.
    if (where.where != PickReach::InBox) continue;
    const PickBox& box = where.geometry;
    // The largest distance from either axis: a box from -30 to 10 in x counts as 30.
    if (std::max({-box.minX, box.maxX, -box.minY, box.maxY}) > reach) return false;
  }
  return true;
}

}  // namespace

LayerPanelModel::LayerPanelModel(CJwwDoc& doc, bool groups) : doc_(doc), groups_(groups) {}

// The write group is looked up on each call, so in the layer view the same k means another layer
// once the write group changes.
std::uint32_t& LayerPanelModel::StateRef(int k) {
  return groups_ ? doc_.GroupState[Cell(k)] : doc_.LayerState[doc_.WriteLayerGroup()][Cell(k)];
}

std::uint32_t& LayerPanelModel::ProtectRef(int k) {
  return groups_ ? doc_.GroupProtect[Cell(k)] : doc_.LayerProtect[doc_.WriteLayerGroup()][Cell(k)];
}

std::uint32_t LayerPanelModel::State(int k) const { return const_cast<LayerPanelModel*>(this)->StateRef(k); }

std::uint32_t LayerPanelModel::Protect(int k) const { return const_cast<LayerPanelModel*>(this)->ProtectRef(k); }

std::string LayerPanelModel::Name(int k) const {
  return groups_ ? doc_.GroupName[Cell(k)] : doc_.LayerName[doc_.WriteLayerGroup()][Cell(k)];
}

bool LayerPanelModel::IsWrite(int k) const {
  return Cell(k) == (groups_ ? doc_.WriteLayerGroup() : doc_.WriteLayer());
}

// The default branch covers states 2 and 3 alike. Cell 11 with protection 2 and state 3 gives "X[
// B ]" followed by the name.
std::string LayerPanelModel::Label(int k) const {
  const std::uint32_t protect = Protect(k);
  std::string label = protect == 2 ? "X" : protect == 1 ? "/" : "";
  switch (State(k)) {
    case 0:
      label += "     ";
      break;
    case 1:
      label += "[   ]";
      break;
    default:
      label += FormatString("[ %X ]", static_cast<unsigned>(Cell(k)));
      break;
  }
  return label + ShownName(Name(k));
}

std::string LayerPanelModel::LabelAreaText(int k) const { return "[WWW]" + ShownName(Name(k)); }

PanelResult LayerPanelModel::LeftClick(int k, bool shift, bool ctrl) {
  if (!ValidCell(k)) return PanelResult::None;
  std::uint32_t& state = StateRef(k);
  std::uint32_t& protect = ProtectRef(k);
  if (ctrl) {
    if (state == 3) return PanelResult::None;
    // Any protection is cleared whichever keys are held, so Shift matters only when setting:
    // Shift+Ctrl on an item with protection 1 gives 0, not 2.
    protect = protect == 0 ? (shift ? 2u : 1u) : 0u;
    return PanelResult::Labels;
  }
  // Tested before the write state, so a plain click on a write item with protection 2 does nothing
  // instead of closing the panel.
  if (protect >= 2) return PanelResult::None;
  if (state == 3) return PanelResult::Close;
  state = state >= 2 ? 0 : state + 1;
  return PanelResult::Labels;
}

PanelResult LayerPanelModel::RightClick(int k, bool shift) {
  if (!ValidCell(k)) return PanelResult::None;
  if (shift) {
    CycleOthers(k);
    return PanelResult::Labels;
  }
  const unsigned group = doc_.WriteLayerGroup();
  if (Protect(k) != 0) {
    if (groups_)
      ErrorPrintf("プロテクトレイヤグループ [ %X ]は、選択できません！", static_cast<unsigned>(k));
    else
      ErrorPrintf("プロテクトレイヤ [ %X ][ %X ]は、選択できません！", group, static_cast<unsigned>(k));
    return PanelResult::None;
  }
  // Without this return, a click on the current write item would report changed labels although
  // nothing had changed.
  if (IsWrite(k)) return PanelResult::None;
  if (groups_) {
    doc_.GroupState[group] = 2;
    doc_.WriteGroup = static_cast<std::uint32_t>(k);
  } else {
    // The old write layer drops to 2 while WriteLayer() still names it; after the next assignment
    // its number would be lost.
    doc_.LayerState[group][doc_.WriteLayer()] = 2;
    // The write layer is stored as a flat number over all groups: layer 4 of group 3 is 52.
    doc_.GroupWriteLayer[group] = 16 * group + static_cast<std::uint32_t>(k);
  }
  StateRef(k) = 3;
  return PanelResult::Labels;
}

// All items that take part get the same state, whatever each had before. The counter belongs to
// the panel and not to the cell, so clicking another cell continues the cycle.
void LayerPanelModel::CycleOthers(int k) {
  // The counter wraps from 3 to 0, so the states run 1, 2, 0, 1, ...
  cycle_ = (cycle_ + 1) % 3;
  for (int i = 0; i < kCells; ++i) {
    if (i == k || State(i) == 3 || Protect(i) >= 2) continue;
    StateRef(i) = static_cast<std::uint32_t>(cycle_);
  }
}

PanelResult LayerPanelModel::Drag(int from, int to) {
  if (!ValidCell(from) || !ValidCell(to) || from == to) return PanelResult::None;
  if (groups_)
    doc_.MoveGroup(from, to);
  else
    doc_.MoveLayer(from, to);
  return PanelResult::Render;
}

void LayerPanelModel::Rename(int k, const std::string& name) {
  if (!ValidCell(k)) return;
  (groups_ ? doc_.GroupName[Cell(k)] : doc_.LayerName[doc_.WriteLayerGroup()][Cell(k)]) = name;
}

ScaleChange ApplyScaleToGroup(CJwwDoc& doc, int group, double scale, bool keepPaperSize) {
  const std::size_t g = Cell(group);
  const double old = doc.GroupDrawScale[g];
  if (scale == old) return ScaleChange::Unchanged;
  // A stored scale that is no usable scale (one that is not positive, as
  // files may hold) counts as 1.
  const double factor = (IsUsableScale(old) ? old : 1.0) / scale;
  // Both checks come before the first write, so a refusal leaves scale and entities untouched.
  // Going from 100 to 50 with the paper size kept gives a factor of 2, and a point at x = 10 moves
  // to 20.
  if (!IsUsableScale(scale) || (keepPaperSize && !GroupScalesBy(doc, g, factor))) {
    MessagePrintf("%s", "縮尺が不正です。元の縮尺に戻します");
    return ScaleChange::Refused;
  }
  doc.GroupDrawScale[g] = scale;
  if (keepPaperSize) doc.TransformGroupOf(static_cast<int>(g), 0.0, 0.0, 0.0, 0.0, factor, factor, 0.0);
  return ScaleChange::Changed;
}

bool ApplyGroupNameAndScale(CJwwDoc& doc, int group, const std::string& name, const std::string& scaleText,
                            const std::string& shownScaleText, bool keepPaperSize) {
  const std::size_t g = Cell(group);
  const bool renamed = doc.GroupName[g] != name;
  // The name is stored before the scale is looked at, so it stays even when the scale is refused.
  doc.GroupName[g] = name;
  if (scaleText == shownScaleText) return renamed;
  // The scale call must stand left of the ||; with `renamed` first, a changed name would skip it
  // and the new scale would be lost.
  return ApplyScaleToGroup(doc, group, TypedNumber(scaleText), keepPaperSize) == ScaleChange::Changed ||
         renamed;
}
