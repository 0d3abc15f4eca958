/*
 * Copies and renumbers block definitions, which hold their members through owning pointers. Every
 * copy is deep: each member is cloned through its own class, so the two definitions share no
 * entity and can be changed separately.
 */
#include "model/CDataList.h"

namespace {

EntityList CloneMembers(const EntityList& members) {
  EntityList copies;
  copies.reserve(members.size());
  for (const auto& member : members) copies.push_back(member->Clone());
  return copies;
}

}  // namespace

CDataList::CDataList(const CDataList& other)
    : CData(other),
      blockNumber(other.blockNumber),
      drawnFlag(other.drawnFlag),
      timeStamp(other.timeStamp),
      name(other.name),
      members(CloneMembers(other.members)),
      drawCounter(other.drawCounter) {}

std::unique_ptr<CData> CDataList::Clone() const { return std::make_unique<CDataList>(*this); }

void CDataList::Assign(const CData& other) {
  if (&other == this) return;
  const auto* same = dynamic_cast<const CDataList*>(&other);
  CopyAttributes(other);
  // From another class only the header is taken; number, name and members stay.
  if (!same) return;
  // The clones are made before the own members go, so a definition assigned
  // from one of its own members (or from itself) loses nothing.
  EntityList copies = CloneMembers(same->members);
  blockNumber = same->blockNumber;
  drawnFlag = same->drawnFlag;
  timeStamp = same->timeStamp;
  name = same->name;
  drawCounter = same->drawCounter;
  members = std::move(copies);
  // The kept box was computed for the members just replaced.
  SetSelectionExtent(kUnsetSelectionBox);
}

void CDataList::RenumberBlocks(const std::vector<BlockRenumbering>& table, const BlockList& blocks) {
  for (const BlockRenumbering& pair : table) {
    if (pair.oldNumber == blockNumber) {
      blockNumber = pair.newNumber;
      break;
    }
  }
  // Members may be insertions of other definitions, so their numbers must follow the same table.
  for (const auto& member : members) member->RenumberBlocks(table, blocks);
}
