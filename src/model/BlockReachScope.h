#pragma once
/// Culling of block insertions before their definition is copied.
///
/// Drawing an insertion copies and places its whole definition, then tests
/// the copy's extent against the window.  Within one drawing pass the
/// extent of each definition is measured once; an insertion whose placed
/// reach lies outside the window is skipped before anything is copied, and
/// one whose reach lies wholly inside needs no extent.  Internal to the
/// model.

#include <optional>
#include <unordered_map>

#include "geometry/GeoRecords.h"
#include "model/EntityTypes.h"

namespace entitydraw {

/// How far the drawing of a block definition reaches: every point of the
/// extent of any placed copy (scale, turn, offset) lies within the square
/// `PlacedReach` gives.  Only for definitions of plain members (no
/// insertions, no image texts), whose placed extents follow their placement.
struct DefinitionReach {
  double centreX = 0.0, centreY = 0.0;
  /// Half the diagonal of the definition's own extent.
  double radius = 0.0;
};

/// The square about the placed centre that holds the extent of a copy of
/// the definition placed by `CData::Transform` (base (0, 0), the offset,
/// the factors and the turn).  Texts laid out again after a non-uniform
/// scale may reach up to three times the radius from it.
void PlacedReach(const DefinitionReach& reach, double offsetX, double offsetY, double factorX, double factorY,
                 double angleRad, GeoPoint2 square[4]);

/// The reaches of the definitions of one block list, kept for one drawing
/// pass: the document's drawing operations open a scope, and insertions
/// drawn inside it skip their definition's copy when it is far outside the
/// window.  Kept per thread; scopes nest.
class BlockReachScope {
 public:
  explicit BlockReachScope(const BlockList& blocks);
  ~BlockReachScope();
  BlockReachScope(const BlockReachScope&) = delete;
  BlockReachScope& operator=(const BlockReachScope&) = delete;

  /// The reach of `definition` (of `blocks`), measured on first use; none
  /// without a scope for `blocks` or when the definition has no usable
  /// reach.
  static std::optional<DefinitionReach> Find(const BlockList& blocks, const CDataList& definition);

 private:
  const BlockList* blocks_;
  std::unordered_map<const CDataList*, std::optional<DefinitionReach>> reaches_;
};

}  // namespace entitydraw
