#pragma once
/// The contents of the copy buffer in memory: what copy wrote or paste
/// read, placed by the paste command through
/// `CTORMELINDoc::PlaceCopyBuffer`.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/EntityTypes.h"

/// Entities copied from a drawing, relative to that drawing's edit base
/// point, with the block definitions their insertions refer to (by the
/// numbers they had in that drawing).
struct CopyBufferContents {
  CopyBufferContents();
  ~CopyBufferContents();
  CopyBufferContents(CopyBufferContents&& other) noexcept;
  CopyBufferContents& operator=(CopyBufferContents&& other) noexcept;

  /// The id of the drawing the entities were copied from.
  std::string documentId;
  EntityList entities;
  BlockList blocks;

  /// A definition of the buffer that an earlier placement added to the
  /// drawing, with what identifies the copy there.  A later placement uses
  /// the copies again only while every one is still found under its number
  /// (an undo, a purge or another drawing makes them stale; the
  /// definitions are then added afresh).
  struct ImportedBlock {
    std::uint32_t bufferNumber = 0;
    std::uint32_t documentNumber = 0;
    std::string name;
    std::uint32_t timeStamp = 0;
    std::size_t memberCount = 0;
  };
  std::vector<ImportedBlock> imported;

  /// Deletes every entity and definition and forgets the placements.
  void Clear();
};

/// How the paste command places the buffer: the entities are scaled and
/// rotated about the base point and moved to the placement point; the
/// switches of the paste mode put them (and the definitions they bring) on
/// the write layer and give them the current pen.
struct PasteOptions {
  double scaleX = 1.0;
  double scaleY = 1.0;
  double angleRad = 0.0;
  bool toWriteGroup = false;
  bool toWriteLayer = false;
  /// Not negative: the pen colour and line type every entity takes.
  int penColour = -1;
  int penStyle = -1;
};
