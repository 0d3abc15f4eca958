/*
 * Bounds where a placed block definition can reach, so that an insertion can be tested against the
 * window without copying its definition. An open scope enters itself in a per-thread list, and a
 * lookup takes the innermost one made for the same block list. That scope measures a definition on
 * first request and keeps the answer, which the caller then places with the insertion's offset,
 * factors and turn. Definitions must stay alive and unchanged while a scope is open, since results
 * are kept by address.
 */
#include "model/BlockReachScope.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "geometry/GeoPrimitives.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/EntityBoxes.h"

namespace entitydraw {

void PlacedReach(const DefinitionReach& reach, double offsetX, double offsetY, double factorX, double factorY,
                 double angleRad, GeoPoint2 square[4]) {
  // The centre is scaled, then turned about the origin, then shifted; another order would put it
  // elsewhere. The square itself needs no turning, as its half side comes from a radius. With
  // radius 5 and factors 2 and -1, half is 3.03 * 2 * 5 + 0.001 = 30.301.
  double x = reach.centreX * factorX, y = reach.centreY * factorY;
  if (angleRad != 0.0) RotatePointRad(&x, &y, 0.0, 0.0, angleRad);
  x += offsetX;
  y += offsetY;
  // Three radii hold re-laid texts; the rest covers the chords of sampled
  // arcs and rounding.
  const double half = 3.03 * std::max(std::fabs(factorX), std::fabs(factorY)) * reach.radius + 1e-3;
  square[0] = {x - half, y - half};
  square[1] = {x - half, y + half};
  square[2] = {x + half, y + half};
  square[3] = {x + half, y - half};
}

namespace {

std::vector<BlockReachScope*>& ReachScopes() {
  thread_local std::vector<BlockReachScope*> scopes;
  return scopes;
}

/// Plain members only: their placed extents follow the placement of the
/// definition's own extent.
bool HasPlainMembers(const CDataList& definition) {
  for (const auto& member : definition.members) {
    const CData& plain = *member;
    // Compares exact types, so a class derived from a listed one is refused too.
    const std::type_info& type = typeid(plain);
    if (type == typeid(CDataSen) || type == typeid(CDataEnko) || type == typeid(CDataTen) ||
        type == typeid(CDataSolid) || type == typeid(CDataSunpou))
      continue;
    if (type == typeid(CDataMoji) && static_cast<const CDataMoji&>(*member).isImageText != 1 &&
        !static_cast<const CDataMoji&>(*member).text.starts_with("^@BM"))
      continue;
    return false;
  }
  return true;
}

}  // namespace

BlockReachScope::BlockReachScope(const BlockList& blocks) : blocks_(&blocks) { ReachScopes().push_back(this); }

BlockReachScope::~BlockReachScope() {
  std::vector<BlockReachScope*>& scopes = ReachScopes();
  // Erases itself by search, so scopes on one thread may end in any order.
  scopes.erase(std::find(scopes.begin(), scopes.end(), this));
}

std::optional<DefinitionReach> BlockReachScope::Find(const BlockList& blocks, const CDataList& definition) {
  const std::vector<BlockReachScope*>& scopes = ReachScopes();
  BlockReachScope* scope = nullptr;
  for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
    if ((*it)->blocks_ == &blocks) {
      scope = *it;
      break;
    }
  }
  if (!scope) return std::nullopt;
  const auto known = scope->reaches_.find(&definition);
  if (known != scope->reaches_.end()) return known->second;

  std::optional<DefinitionReach> reach;
  if (!definition.members.empty() && HasPlainMembers(definition)) {
    // Measured on a copy: measuring lays texts out again, which must not
    // change the definition itself.
    CDataList copy(definition);
    copy.ComputeExtent(blocks, nullptr);
    const EntityBox& box = copy.extent;
    if (HasExtent(box) && std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.width) &&
        std::isfinite(box.height))
      reach = DefinitionReach{box.minX + box.width / 2, box.minY + box.height / 2,
                                    std::hypot(box.width, box.height) / 2};
  }
  // An empty result is kept too, so an unsuitable definition is not examined again.
  scope->reaches_.emplace(&definition, reach);
  return reach;
}

}  // namespace entitydraw
