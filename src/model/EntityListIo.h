#pragma once
/// The object lists of the JWW archive: the entity list, the block-definition
/// list and the member list of a block definition.  A list is a count and
/// then every object with its class tag and its record; the class is named
/// the first time it occurs in the archive and referred to by number after
/// that (see `CArchive::WriteObjectTag`).
///
/// Reading builds every object by its class name and appends it.  An unknown
/// class, an object that is not an entity, a block-definition list holding
/// something other than block definitions, or block definitions nested
/// deeper than `kMaxBlockNesting` throw a `CArchiveException`.

#include <cstddef>

#include "model/EntityTypes.h"

class CArchive;

/// Block definitions inside block definitions: deeper nesting is refused,
/// so a hostile file cannot exhaust the stack.
inline constexpr int kMaxBlockNesting = 64;

/// The fewest bytes one object of a list takes in a file: a known-class tag
/// (2), an entity header without pen width (13) and the shortest record, a
/// block definition with an empty name and no members (15).
inline constexpr std::size_t kMinObjectBytes = 30;

/// Writes the count and every entity (the records may adjust the entities,
/// as the point and text records do).
void WriteEntityList(CArchive& ar, EntityList& list);
/// Reads a count and that many entities, appending them to `list`.
void ReadEntityList(CArchive& ar, EntityList& list);

void WriteBlockList(CArchive& ar, BlockList& list);
/// Reads a list of block definitions, appending them to `list`.
void ReadBlockList(CArchive& ar, BlockList& list);

/// Reads or writes an entity list depending on the archive's direction.
void SerializeEntityList(CArchive& ar, EntityList& list);
