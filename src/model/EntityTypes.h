#pragma once
/// Small shared types of the entity interface: the owning entity lists, the
/// box of an entity and the block renumbering pair, plus forward
/// declarations of the types that the entity operations only pass around.

#include <cfloat>
#include <cstdint>
#include <memory>
#include <vector>

class CData;
class CDataList;

/// An owning list of entities in drawing order (the document's entity list,
/// the members of a block definition, result lists of conversions).
using EntityList = std::vector<std::unique_ptr<CData>>;

/// The document's block definitions, in list order.  Insertions find their
/// definition by block number, never by position.
using BlockList = std::vector<std::unique_ptr<CDataList>>;

/// An axis-parallel box in paper millimetres: minimum corner and size.
struct EntityBox {
  double minX = 0.0;
  double minY = 0.0;
  double width = 0.0;
  double height = 0.0;
};

/// The selection extent of an entity before it is computed.
inline constexpr EntityBox kUnsetSelectionBox{DBL_MAX, DBL_MAX, 0.0, 0.0};

/// One entry of a block renumbering table: insertions and definitions whose
/// block number is `oldNumber` get `newNumber`.
struct BlockRenumbering {
  std::uint32_t newNumber = 0;
  std::uint32_t oldNumber = 0;
};

/// The schema that every entity record is written with.
inline constexpr std::uint16_t kEntitySchema = 700;
